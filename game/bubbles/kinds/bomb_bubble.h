// The bomb (kind 3): it sets off its six neighbours; its body loops.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class BombBubble final : public Bubble {
 public:
  static BombBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BombBubble"; }
};
