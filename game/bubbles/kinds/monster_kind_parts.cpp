/*
 * Adds and plays skeletons for the monster kinds, tolerating null ones, and chains the actions
 * that swallow a bubble. The add functions return a plain pointer to a node held by its parent, so
 * a caller that keeps it takes its own reference. Both play functions work on track 0, so a later
 * call replaces what an earlier one started.
 */
#include "game/bubbles/kinds/monster_kind_parts.h"

#include "engine/actions/actions.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"

engine::SkeletonAnimation* addKindSkeleton(engine::Node* parent, const std::string& base, const engine::Vec2& position,
                                           const std::string& name) {
  if (parent == nullptr) return nullptr;
  engine::SkeletonAnimation* skeleton = createBubbleSkeleton(base);
  if (skeleton == nullptr) return nullptr;
  if (name.empty())
    parent->addChild(skeleton);
  else
    parent->addChild(skeleton, 0, name);
  skeleton->setPosition(position);
  return skeleton;
}

engine::SkeletonAnimation* addIdlingSkeleton(engine::Node* parent, const std::string& base, const std::string& name,
                                             const char* idle) {
  engine::SkeletonAnimation* skeleton = addKindSkeleton(parent, base, engine::Vec2(0, 0), name);
  if (skeleton == nullptr) return nullptr;
  // The scale stays on the skeleton, so it also changes the pace of animations played later.
  skeleton->setTimeScale(drawOverlayTimeScale());
  playLooping(skeleton, idle);
  return skeleton;
}

void playOnceThen(engine::SkeletonAnimation* skeleton, const char* once, const char* next, bool nextLoops,
                  float delay) {
  if (skeleton == nullptr) return;
  skeleton->setAnimation(0, once, false);
  skeleton->addAnimation(0, next, nextLoops, delay);
}

void playLooping(engine::SkeletonAnimation* skeleton, const char* name) {
  if (skeleton != nullptr) skeleton->setAnimation(0, name, true);
}

void swallowBubble(Bubble& prey, engine::Node& into, const engine::Vec2& to, float seconds,
                   std::function<void()> then) {
  // The prey may be held by nothing but its parent while it changes parents.
  const engine::RefPtr<Bubble> hold(&prey);
  const engine::Node* from = prey.getParent();
  // The place on screen has to be read before the removal, while the old parent's transform still
  // applies. A prey without a parent counts its own position as the screen position.
  const engine::Vec2 onScreen = from != nullptr ? from->convertToWorldSpace(prey.getPosition()) : prey.getPosition();
  if (from != nullptr) prey.removeFromParent();
  into.addChild(&prey);
  // With an unscaled, unrotated target whose origin is at (100, 40) on screen, a prey seen at
  // (130, 90) gets position (30, 50).
  prey.setPosition(into.convertToNodeSpace(onScreen));
  prey.setScale(1.0f);
  // Moving and shrinking run side by side, so both end after the same seconds. The callback comes
  // before RemoveSelf because removing the prey first could end its actions before the callback
  // ran.
  prey.runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveTo::create(seconds, to), engine::ScaleTo::create(seconds, 0.0f)),
      engine::CallFunc::create(std::move(then)), engine::RemoveSelf::create()));
}
