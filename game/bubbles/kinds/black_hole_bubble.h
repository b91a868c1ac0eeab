// The black hole (kind 58): it engulfs up to three normal bubbles that land next
// to it and fades as it fills; once it has no room left the board removes it.
// Its body is a looping layout with a swirl skeleton and the node the engulfed
// bubbles fly into. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}

class BlackHoleBubble final : public Bubble {
 public:
  static constexpr int kStartCapacity = 3;

  static BlackHoleBubble* create();
  bool init() override;
  // The base look; the swirl calms at capacity 2 and the body fades at 1 and 0.
  void refresh() override;
  const char* getTypeName() const override { return "BlackHoleBubble"; }

  // Offers a bubble (may be null); true when it was a normal bubble and room was left.
  bool tryEngulf(Bubble* bubble);

  // Where the engulfed bubbles go: the body's child named by slot 88 (the body itself when missing).
  engine::RefPtr<engine::Node> targetNode;
  engine::RefPtr<engine::SkeletonAnimation> skeleton;
  // Bubbles it can still take: 3 down to 0.
  std::int32_t capacity = kStartCapacity;
};
