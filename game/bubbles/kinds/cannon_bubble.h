// The cannon (kind 31): the board asks it once a turn and it fires on every N-th
// time, turning to the cell the board aims it at; the board then puts a bubble of
// the cannon's shot colour there. Its body is a layout with a barrel skeleton
// that glows ("fire_on") while the next call will fire. Owned by the board node
// it is added to.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}

class CannonBubble final : public Bubble {
 public:
  static constexpr int kDefaultPeriod = 3;

  // The cannon that fires on every period-th call (the factories pass 3 or 2).
  static CannonBubble* create(int period = kDefaultPeriod);
  bool init() override;
  const char* getTypeName() const override { return "CannonBubble"; }

  // One call of the turn, aimed at a point in the board's space: true when it fires.
  bool fireAt(const engine::Vec2& target);

  engine::RefPtr<engine::SkeletonAnimation> skeleton;
  std::int32_t shotCounter = 0;
  std::int32_t period = kDefaultPeriod;
  // Drawn by the board at the first shot and kept; None until then.
  BubbleColors shotColour = BubbleColors::None;
};
