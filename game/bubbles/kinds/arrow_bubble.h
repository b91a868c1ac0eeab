// The arrow (kind 12): it points up-left, up-right, left or right; a shot landing
// next to it sets off a line of removals along its angle, and at every turn end
// the board swings it to the mirrored angle. Owned by the board node it is added to;
// arrowSprite points into its body.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

class ArrowBubble final : public Bubble {
 public:
  static ArrowBubble* create();
  bool init() override;
  // The base look; then the pointer shows the angle.
  void refresh() override;
  const char* getTypeName() const override { return "ArrowBubble"; }

  // The pointer swings to the mirrored angle in 0.2 s; the angle takes the new
  // value only when the swing has ended.
  void rotateToDirection();

  engine::RefPtr<engine::Node> arrowSprite;
  // Degrees from straight up, positive to the right: -90, -30, 30 or 90; the factories set it.
  std::int32_t angle = 0;
};
