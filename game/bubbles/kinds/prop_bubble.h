// The prop (kind 8): a booster bubble of the levels and of the random booster
// choice; its body loops and a propeller skeleton spins on it at a speed drawn
// per bubble. Owned by the board node it is added to.
#pragma once

#include "game/bubbles/bubble.h"

class PropBubble final : public Bubble {
 public:
  static PropBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "PropBubble"; }

  // Name of the propeller skeleton under overlayNode.
  static constexpr const char* kSkeletonName = "SkeletonAnimation";
};
