// The fragile bubble (kind 15): the aim path runs through it and a shot flying
// close past it bursts it.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class FragileBubble final : public Bubble {
 public:
  static FragileBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "FragileBubble"; }
};
