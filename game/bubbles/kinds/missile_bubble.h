// The missile launcher (kind 55): when it pops the board flies a missile from it
// to each bubble of its target list. Its body rests on its first frame.
// Owned by the board node it is added to; the target list does not own its bubbles.
#pragma once

#include <vector>

#include "game/bubbles/bubble.h"

class MissileBubble final : public Bubble {
 public:
  static MissileBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "MissileBubble"; }

  // The bubbles the missiles fly to, in order; the board fills and reads it.
  std::vector<Bubble*> targets;
};
