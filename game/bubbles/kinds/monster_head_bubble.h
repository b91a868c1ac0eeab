// The monster head (kind 59): it counts the turns and opens its mouth on every
// third one, when the board lets it act. Its body is a skeleton whose idle
// grows restless as the third turn nears. Owned by the board node it is added to.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

namespace engine {
class SkeletonAnimation;
}

class MonsterHeadBubble final : public Bubble {
 public:
  static MonsterHeadBubble* create();
  bool init() override;
  const char* getTypeName() const override { return "MonsterHeadBubble"; }

  // One turn: true on every third call, when the mouth opens.
  bool eatStep();

  engine::RefPtr<engine::SkeletonAnimation> skeleton;
  std::int32_t stepCounter = 0;
};
