// The skull at the head of a boss throw route (kind 54): a throbbing layout
// with a skull skeleton that opens while its route moves bubbles, drawing
// sparks in from the boss, and closes when the route stands still. The board
// opens and closes it. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class SkullBubble final : public Bubble {
 public:
  static SkullBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "SkullBubble"; }

  // Opens a closed skull, with two particle sparks flying in from `from` (in
  // the skull's node space); an open skull plays its "go" instead.
  void open(const engine::Vec2& from);
  // Closes an open skull; a closed one stays as it is.
  void close();

  engine::RefPtr<engine::SkeletonAnimation> skullSkeleton;
  // 1 while open, else 0.
  std::int32_t isOpen = 0;
};
