// The pop-assist bubble (kind 26): a shot landing next to it pops it and then
// pops with its colour group whatever the group's size. Owned by the board node
// it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class PopAssistBubble final : public Bubble {
 public:
  static PopAssistBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "PopAssistBubble"; }

  // The bubble's own pop effect is still to play; the board clears it for sweeps and cone blasts.
  bool popEffect = true;
};
