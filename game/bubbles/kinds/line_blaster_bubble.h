// The line blaster (kind 43): it removes the bubbles along its direction, one
// cell at a time, and keeps where and when its blast ends. Its body is drawn
// turned to the direction. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "game/bubbles/bubble.h"

class LineBlasterBubble final : public Bubble {
 public:
  static LineBlasterBubble* create();
  bool init() override;
  // The base look; then the body turns to the angle, flipped upside down for the leftward angles.
  void refresh() override;
  const char* getTypeName() const override { return "LineBlasterBubble"; }

  // Direction in degrees: 0, 60, 120, 180, 240 or 300; the factories set it.
  std::int32_t angle = 0;
  // Where and when (seconds) the running blast ends; the board writes them.
  float blastEndTime = 0.0f;
  engine::Vec2 blastEndPoint;
};
