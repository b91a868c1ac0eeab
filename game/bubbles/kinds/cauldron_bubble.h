// The cauldron (kind 61): when the board says so it stirs and drops an item that
// falls the number of rows the board has written. Its body is a skeleton.
// Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}

class CauldronBubble final : public Bubble {
 public:
  static constexpr const char* kSkeletonName = "cauldron";
  static constexpr const char* kItemFrame = "begin/moscow/poss_everything.png";

  static CauldronBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "CauldronBubble"; }

  // Stirs and lets an item fall dropRows rows below the cauldron, then the item goes.
  void dropItem();

  engine::RefPtr<engine::SkeletonAnimation> skeleton;
  // Written by the board before dropItem.
  std::int32_t dropRows = 0;
};
