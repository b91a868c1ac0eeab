// The laser (kind 13), one of the random booster bubbles; the board decides
// what it does.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class LaserBubble final : public Bubble {
 public:
  static LaserBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "LaserBubble"; }
};
