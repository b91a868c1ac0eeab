// A filler cell of the boss's area (kind 53): no look of its own, a plain empty
// node as its body, so that the base decorations still have a parent.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class BossPartBubble final : public Bubble {
 public:
  static BossPartBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BossPartBubble"; }
};
