// The mechanic villain (kind 57): the figure at the pivot of a rotating board,
// a skeleton that idles until the board plays its "win" when the remaining
// bubbles drop. Owned by the board node it is added to.
#pragma once

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class MechanicVillainBubble final : public Bubble {
 public:
  static MechanicVillainBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "MechanicVillainBubble"; }

  engine::RefPtr<engine::SkeletonAnimation> villainSkeleton;
};
