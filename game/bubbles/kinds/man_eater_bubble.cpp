/*
 * Takes in normal bubbles offered through tryAbsorb. Each meal is counted at once, while the mouth
 * and the swallow play out afterwards, so eatenCount runs ahead of what is on screen.
 */
#include "game/bubbles/kinds/man_eater_bubble.h"

#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/monster_kind_parts.h"
#include "game/core/sound.h"

namespace {
constexpr const char* kSkeleton = "att_online/att_loud/ManEater";
constexpr float kMouthOpenSeconds = 0.833333f;
constexpr float kEatSeconds = 0.5f;
const engine::Vec2 kMouth{0, 50};
}  // namespace

ManEaterBubble* ManEaterBubble::create() { return engine::createAutoreleased<ManEaterBubble>(); }

bool ManEaterBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ManEater);
  setKindBodyNode(*this, nullptr);
  skeleton = addIdlingSkeleton(overlayNode.get(), kSkeleton, kSkeletonName, "idle");
  eatenCount = 0;
  return true;
}

int ManEaterBubble::tryAbsorb(Bubble* bubble) {
  bool eaten = false;
  if (bubble != nullptr && bubble != this && eatenCount < kCapacity &&
      bubble->kind == static_cast<std::int32_t>(BubbleTypes::Normal)) {
    ++eatenCount;
    eaten = true;
    playSound("bd_wor_candle", false);
    playOnceThen(skeleton.get(), "open_mouth", "idle", false, kMouthOpenSeconds);
    // The callback uses this and runs on the prey, by then a child of overlayNode, so a body that
    // goes takes the pending callback with it.
    swallowBubble(*bubble, *overlayNode, kMouth, kEatSeconds, [this] {
      if (eatenCount >= kCapacity) overlayNode->setVisible(false);
      refresh();
    });
  }
  // The third meal itself answers kFull, not kEaten, because the count is already 3 here.
  if (eatenCount >= kCapacity) return kFull;
  return eaten ? kEaten : kRefused;
}
