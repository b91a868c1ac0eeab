// The monthly pass. For now it counts the won levels that its rewards are
// measured in; the pass itself comes with the timed events' own work.
#pragma once

#include "engine/core/layer.h"

class LayerMonthlyPass final : public engine::Layer {
 public:
  const char* getTypeName() const override { return "LayerMonthlyPass"; }
  // The VIP track bought for this month ("monthly_vip" = 1).
  static void setVip();
  static bool isVip();
  // Redraws the open pass screen; noted until the pass is built.
  void refresh();

  // One more won level ("monthly_finished_level"), counted from level 67 on.
  static void addWonLevel();
  // The pass opens by itself above level 66.
  static bool shouldAutoShow();
};
