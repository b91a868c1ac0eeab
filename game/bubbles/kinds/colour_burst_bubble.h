// The colour burst (kind 17): a shot landing next to it pops it and turns the
// bubbles around it into one colour; its body loops.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class ColourBurstBubble final : public Bubble {
 public:
  static ColourBurstBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "ColourBurstBubble"; }
};
