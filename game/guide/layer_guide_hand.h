// The pointing hand of the guides; hidden until a guide points somewhere.
// Owned by the layer it is added to.
#pragma once

#include "engine/core/layer.h"

class LayerGuideHand final : public engine::Layer {
 public:
  static LayerGuideHand* create();
  const char* getTypeName() const override { return "LayerGuideHand"; }
  bool init() override;
};
