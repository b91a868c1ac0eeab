// The level-lost popup. For now its class holds the level's bubble total, which
// the board counts when it lays a keyword level.
#pragma once

class LayerLevelLostPopup final {
 public:
  LayerLevelLostPopup() = delete;
  // Non-empty cells of the level as it was laid.
  static int totalBubbleCount;
};
