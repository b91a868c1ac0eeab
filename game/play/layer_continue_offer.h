// The offer to continue a level whose shots are used up. For now a plain layer
// that the board adds to the play scene under its name, so the scene shows it once.
#pragma once

#include "engine/core/layer.h"

class LayerContinueOffer final : public engine::Layer {
 public:
  static LayerContinueOffer* create();
  const char* getTypeName() const override { return "LayerContinueOffer"; }
};
