// The rotor (kind 38): a bar that the board turns by 60 degrees every turn;
// while a level has rotors, bubbles lying in line with a bar are shielded from
// removal. The class keeps the bar's angle and animates the turn; its look is the
// base look of its body, turned by its turns. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "game/bubbles/bubble.h"

class RotorBubble final : public Bubble {
 public:
  static RotorBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "RotorBubble"; }

  // One turn against the step: a step of 1 goes 0, 300, 240, ...; the body turns
  // there in 0.33 s, easing out.
  void rotateStep();

  // -1 or 1; the factories set it (a rotor made without one turns with step 1).
  std::int32_t step = 1;
  // The bar's angle in degrees: 0, 60, ..., 300.
  std::int32_t angle = 0;
};
