// The rainbow (kind 6): it reports colour 11 and spreads through same-coloured
// neighbours.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class RainbowBubble final : public Bubble {
 public:
  static RainbowBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "RainbowBubble"; }
};
