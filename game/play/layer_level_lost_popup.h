// The level-lost popup. For now it is an empty layer, and its class holds the
// level's bubble total, which the board counts when it lays a keyword level.
// The popup comes with the loss road's own work. Owned by the play scene that shows it.
#pragma once

#include "engine/core/layer.h"

class LayerLevelLostPopup final : public engine::Layer {
 public:
  static LayerLevelLostPopup* create();
  const char* getTypeName() const override { return "LayerLevelLostPopup"; }

  // Non-empty cells of the level as it was laid.
  static int totalBubbleCount;
};
