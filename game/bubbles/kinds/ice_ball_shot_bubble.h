// The ice-ball shot (kind 65): the board puts it where an ice ball pops, moves
// it to the shooter and fires it like a normal shot. Its body is one sprite.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class IceBallShotBubble final : public Bubble {
 public:
  static IceBallShotBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "IceBallShotBubble"; }
};
