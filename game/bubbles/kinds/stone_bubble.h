// The stone (kind 2): an obstacle with a pop effect of its own; the board
// decides what happens to it.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class StoneBubble final : public Bubble {
 public:
  static StoneBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "StoneBubble"; }
};
