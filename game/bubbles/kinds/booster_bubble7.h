// The water ball (kind 7): a booster bubble of the levels and of the random
// booster choice, and the shot of the cannon's water ball; its body loops.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class BoosterBubble7 final : public Bubble {
 public:
  static BoosterBubble7* create();
  bool init() override;
  const char* getTypeName() const override { return "BoosterBubble7"; }
};
