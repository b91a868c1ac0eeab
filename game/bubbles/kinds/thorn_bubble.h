// The thorn (kind 23): it destroys a shot that lands next to it without a
// match, and area effects never remove it.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class ThornBubble final : public Bubble {
 public:
  static ThornBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "ThornBubble"; }
};
