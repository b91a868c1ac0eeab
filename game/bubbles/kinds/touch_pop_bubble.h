// The touch-pop obstacle (kind 18): a shot landing next to it pops it.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class TouchPopBubble final : public Bubble {
 public:
  static TouchPopBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "TouchPopBubble"; }
};
