// The bird-ball shot (kind 9) that the board makes when the cannon fires its
// bird ball.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class BirdBallBubble final : public Bubble {
 public:
  static BirdBallBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "BirdBallBubble"; }
};
