// The merge orders. For now only the reset of their keys for a new run; the
// orders panel comes with the orders' own work.
#pragma once

class LayerMergeOrder final {
 public:
  LayerMergeOrder() = delete;
  // "merge_order_datas" empty, "merge_order_end" 0.
  static void resetEvent();
};
