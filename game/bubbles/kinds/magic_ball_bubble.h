// The magic ball (kind 5): the shot of the cannon's magic ball; the board makes it
// when the ball is fired and gives it its colour. Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class MagicBallBubble final : public Bubble {
 public:
  static MagicBallBubble* create();
  bool init() override;
  // The base look only.
  void refresh() override;
  const char* getTypeName() const override { return "MagicBallBubble"; }

  BubbleColors colour = BubbleColors::None;

 protected:
  BubbleColors keptColour() const override { return colour; }
};
