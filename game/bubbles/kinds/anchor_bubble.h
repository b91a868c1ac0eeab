// The floating anchor (kind 27): it holds up what hangs from it while it touches
// a bubble of another kind; its body loops.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class AnchorBubble final : public Bubble {
 public:
  static AnchorBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "AnchorBubble"; }
};
