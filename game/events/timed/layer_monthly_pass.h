// The monthly pass. For now it counts the won levels that its rewards are
// measured in; the pass itself comes with the timed events' own work.
#pragma once

class LayerMonthlyPass final {
 public:
  LayerMonthlyPass() = delete;

  // One more won level ("monthly_finished_level"), counted from level 67 on.
  static void addWonLevel();
};
