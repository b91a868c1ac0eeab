/*
 * Hangs an enlarged, idling skeleton on the bubble's body. The skeleton is optional: when it can't
 * be made, init still succeeds and villainSkeleton stays null.
 */
#include "game/bubbles/kinds/mechanic_villain_bubble.h"

#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr const char* kVillainSkeleton = "att_online/att_mechanic/villain";
constexpr float kVillainScale = 1.5f;
}  // namespace

MechanicVillainBubble* MechanicVillainBubble::create() { return engine::createAutoreleased<MechanicVillainBubble>(); }

bool MechanicVillainBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::MechanicVillain);
  // With null the body is a plain empty node; it has to exist before overlayNode can receive the
  // skeleton.
  setKindBodyNode(*this, nullptr);
  villainSkeleton = createBubbleSkeleton(kVillainSkeleton);
  if (villainSkeleton) {
    overlayNode->addChild(villainSkeleton.get());
    villainSkeleton->setAnimation(0, "idle", true);
    villainSkeleton->setScale(kVillainScale);
  }
  return true;
}
