// The level pass. For now it holds what the home popup chooser asks of it; no
// season runs until the pass comes with its own work.
#pragma once

class LayerLevelPass final {
 public:
  LayerLevelPass() = delete;
  // The current level is past the season's last level.
  static bool isSeasonOver() { return false; }
};
