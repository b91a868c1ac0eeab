// The thorn toggle (kind 32): puts its thorns out and in at every turn end; with
// the thorns out it destroys a shot that lands next to it without a match. Now and
// then it stirs. Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class ThornToggleBubble final : public Bubble {
 public:
  static ThornToggleBubble* create();
  // The body and its idle loop.
  bool init() override;
  // The base look; then the body rests on its thorns-out or thorns-in pose.
  void refresh() override;
  const char* getTypeName() const override { return "ThornToggleBubble"; }

  // The turn: the body loops its switching animation, then the thorns go the other way.
  void toggle();

  // The factories set it.
  bool thornsOut = false;
};
