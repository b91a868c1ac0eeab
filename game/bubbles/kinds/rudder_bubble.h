// The rudder (kind 48): a wheel that the board turns by 60 degrees every turn
// while it moves the six bubbles around it on by one place. The class keeps the
// wheel's angle, animates the turn and mirrors the wheel's picture for the other
// turning sense. Owned by the board node it is added to; turnNode and innerSprite
// point into its body.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

class RudderBubble final : public Bubble {
 public:
  static RudderBubble* create();
  bool init() override;
  // The base look; then the wheel's picture is mirrored by the step.
  void refresh() override;
  const char* getTypeName() const override { return "RudderBubble"; }

  // One turn with the step: the angle is a remainder, so a step of -1 runs
  // -60, -120, ..., -300, 0; the wheel turns there in 0.33 s.
  void rotateStep();

  engine::RefPtr<engine::Node> innerSprite;
  engine::RefPtr<engine::Node> turnNode;
  // -1 or 1; the factories set it (a rudder made without one turns with step 1).
  std::int32_t step = 1;
  // The wheel's angle in degrees, -300 to 300.
  std::int32_t angle = 0;
};
