// The offer to double a reward by watching a video. For now it holds what the
// home popup chooser asks of it: every ask is counted, and the offer never
// applies until the shop builds it (tests switch it on through offerStandIn).
// Owned by the home scene that shows it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerDoubleByVideo final : public engine::Layer {
 public:
  static LayerDoubleByVideo* create() { return engine::createAutoreleased<LayerDoubleByVideo>(); }
  const char* getTypeName() const override { return "LayerDoubleByVideo"; }

  // Counts every ask, whatever it answers.
  static bool shouldAutoShow() {
    ++askCount;
    return offerStandIn;
  }
  static inline int askCount = 0;
  static inline bool offerStandIn = false;
};
