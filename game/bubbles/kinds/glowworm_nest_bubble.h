// The glowworm nest (kind 50): its pop releases three glowworms; its body loops.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class GlowwormNestBubble final : public Bubble {
 public:
  static GlowwormNestBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "GlowwormNestBubble"; }
};
