// A filler cell of the boss's area (kind 53): it shows nothing itself, the
// boss's look covers it; a plain empty node is its body so that the base
// decorations still have a parent. Never removed by area effects.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class BossPartBubble final : public Bubble {
 public:
  static BossPartBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BossPartBubble"; }
};
