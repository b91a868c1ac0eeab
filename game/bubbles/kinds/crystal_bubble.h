// The crystal (kind 40): connected crystals break together; its body holds its
// first frame.
// Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class CrystalBubble final : public Bubble {
 public:
  static CrystalBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "CrystalBubble"; }
};
