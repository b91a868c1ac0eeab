// The gift box (kind 29) that opens into a random booster bubble; its body
// holds its first frame.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class GiftBubble final : public Bubble {
 public:
  static GiftBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "GiftBubble"; }
};
