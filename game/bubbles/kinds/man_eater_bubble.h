// The man-eater (kind 63): it eats up to three normal bubbles that land next to
// it; when full the board blows it up with two rings of neighbours. Its body
// is a skeleton that opens its mouth for every meal. Owned by the board node
// it is added to.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}

class ManEaterBubble final : public Bubble {
 public:
  // What tryAbsorb answers.
  static constexpr int kRefused = 0;
  static constexpr int kEaten = 1;
  static constexpr int kFull = 2;
  static constexpr int kCapacity = 3;
  // Name of the skeleton inside overlayNode.
  static constexpr const char* kSkeletonName = "ManEater";

  static ManEaterBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "ManEaterBubble"; }

  // Offers a bubble (may be null): a normal bubble is eaten while fewer than three
  // were; kFull whenever three have been eaten, else kEaten or kRefused.
  int tryAbsorb(Bubble* bubble);

  engine::RefPtr<engine::SkeletonAnimation> skeleton;
  std::int32_t eatenCount = 0;
};
