/*
 * Plays the stir and the falling item as two separate effects on the body. The skeleton idles from
 * init on. dropItem reads dropRows once, when called, so a later change does not alter an item
 * already falling.
 */
#include "game/bubbles/kinds/cauldron_bubble.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/monster_kind_parts.h"

namespace {
constexpr const char* kSkeleton = "att_online/att_thick/cauldron";
constexpr float kStirSeconds = 0.83333f;
constexpr float kItemShowsAfter = 0.33333f;
constexpr float kFallPerRow = 120.0f;
constexpr float kSecondsPerRow = 7.0f / 60.0f;
}  // namespace

CauldronBubble* CauldronBubble::create() { return engine::createAutoreleased<CauldronBubble>(); }

bool CauldronBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Cauldron);
  setKindBodyNode(*this, nullptr);
  skeleton = addIdlingSkeleton(overlayNode.get(), kSkeleton, kSkeletonName, "idle");
  return true;
}

void CauldronBubble::dropItem() {
  // Started before the item is made, so the stir plays even when no item sprite can be created.
  playOnceThen(skeleton.get(), "move", "idle", true, kStirSeconds);
  engine::Sprite* item = engine::Sprite::createWithSpriteFrameName(kItemFrame);
  if (item == nullptr) return;
  item->setVisible(false);
  overlayNode->addChild(item);
  // A negative row count from the board would throw the item upwards; it falls no rows instead.
  const float rows = static_cast<float>(std::max(0, dropRows));
  // The fall time grows with the distance, so the speed does not depend on the row count: 3 rows
  // are 360 units in 0.35 seconds.
  item->runAction(
      engine::Sequence::create(engine::DelayTime::create(kItemShowsAfter), engine::Show::create(),
                               engine::MoveBy::create(rows * kSecondsPerRow, engine::Vec2(0, -kFallPerRow * rows)),
                               engine::RemoveSelf::create()));
}
