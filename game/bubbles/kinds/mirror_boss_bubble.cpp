/*
 * Stacks the boss's look on an empty body and derives what it shows from a few fields. refresh
 * reads the element holder, the colour and the hit points anew, so a change to one of them shows
 * only after another call. refreshMarker swaps the removal marker for the badge according to
 * markDelay. Either skeleton or the badge may be missing, and the code checks each before using
 * it.
 */
#include "game/bubbles/kinds/mirror_boss_bubble.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr const char* kElementSkeleton = "att_online/att_theunitedstates/BossElementEffect";
constexpr const char* kMirrorSkeleton = "att_online/att_theunitedstates/BossMirrorEffect";
constexpr const char* kBadgeFrame = "begin/moscow/mouse/sick_coffee.png";
constexpr float kElementHolderScale = 1.3f;
constexpr const char* kInactiveSkin = "UnActive";
constexpr int kElementNameSlot = 260;
constexpr int kMarkerNameSlot = 35;

// The element's skin: the colour's digit while an element is held, else inactive.
std::string elementSkin(BubbleColors colour, bool holdsElement) {
  const int c = static_cast<int>(colour);
  // Holding an element is not enough: a colour that is not a paint colour also gets the inactive
  // skin.
  if (!holdsElement || !isPaintColour(c)) return kInactiveSkin;
  return std::to_string(c);
}
}  // namespace

MirrorBossBubble* MirrorBossBubble::create(BubbleColors colour) {
  MirrorBossBubble* boss = engine::createAutoreleased<MirrorBossBubble>();
  if (boss == nullptr) return nullptr;
  // The colour must be set before the refresh, which picks the element's skin from it.
  boss->colour = colour;
  boss->refresh();
  return boss;
}

bool MirrorBossBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::MirrorBoss);
  setKindBodyNode(*this, nullptr);
  kindTimeline = nullptr;

  elementSkeleton = createBubbleSkeleton(kElementSkeleton);
  // The parts are added from back to front, so the mirror lies over the element.
  if (elementSkeleton) overlayNode->addChild(elementSkeleton.get());
  elementHolder = engine::Node::create();
  elementHolder->setScale(kElementHolderScale);
  overlayNode->addChild(elementHolder.get());
  mirrorSkeleton = createBubbleSkeleton(kMirrorSkeleton);
  if (mirrorSkeleton) {
    overlayNode->addChild(mirrorSkeleton.get());
    // The light is a second copy of the mirror skeleton, so a crack animation set on the mirror's
    // track 0 does not stop its loop.
    if (engine::SkeletonAnimation* light = createBubbleSkeleton(kMirrorSkeleton)) {
      mirrorSkeleton->addChild(light);
      light->setAnimation(0, "Light", true);
    }
  }
  badgeSprite = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
  if (badgeSprite)
    overlayNode->addChild(badgeSprite.get());
  else
    ENGINE_LOG_WARN("mirror boss: no sprite frame %s", kBadgeFrame);
  hitPoints = kStartHitPoints;
  return true;
}

void MirrorBossBubble::refresh() {
  Bubble::refresh();
  // No flag records the element: a child of this name in the holder is the only sign of it.
  const bool holdsElement = childBySlot(elementHolder.get(), kElementNameSlot) != nullptr;
  if (elementSkeleton) {
    elementSkeleton->setSkin(elementSkin(colour, holdsElement));
    elementSkeleton->setAnimation(0, "Wait", true);
  }
  // One crack more for every hit point lost: "Wait1" at three points, "Wait3" at one.
  if (mirrorSkeleton && hitPoints >= 1 && hitPoints <= kStartHitPoints)
    mirrorSkeleton->setAnimation(0, "Wait" + std::to_string(kStartHitPoints + 1 - hitPoints), false);
}

void MirrorBossBubble::refreshMarker() {
  Bubble::refreshMarker();
  // A delay of 0 already counts as marked; only a negative one means unmarked.
  const bool marked = markDelay >= 0.0f;
  if (marked) {
    if (engine::Node* marker = childBySlot(overlayNode.get(), kMarkerNameSlot)) marker->setVisible(false);
  }
  if (badgeSprite) badgeSprite->setVisible(marked);
}
