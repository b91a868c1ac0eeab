// The offer to continue a level whose shots are used up. For now a plain layer
// that the board adds to the play scene under its name, so the scene shows it
// once, and the per-level state that the play scene resets; the offer comes with
// the loss road's own work.
#pragma once

#include "engine/core/layer.h"

class LayerContinueOffer final : public engine::Layer {
 public:
  static LayerContinueOffer* create();
  const char* getTypeName() const override { return "LayerContinueOffer"; }

  // The price step of the offer in the running level.
  static inline int index = 0;
  // The offer may open again after its first close.
  static inline bool showReopen = false;
};
