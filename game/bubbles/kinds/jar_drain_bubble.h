// The jar-drain bubble (kind 28): a shot landing next to it pops it, and its own
// pop empties the colour-charge jars. Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class JarDrainBubble final : public Bubble {
 public:
  static JarDrainBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "JarDrainBubble"; }

  // The bubble's own pop (and the jar drain) is still to play; the board clears it for sweeps and cone blasts.
  bool popEffect = true;
};
