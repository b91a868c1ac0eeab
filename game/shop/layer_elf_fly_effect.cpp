/*
 * Sends elves flying along a curve from a point in the layout to given targets, each with a streak
 * behind it. init attaches the layout, finds the start node and schedules a chime. Each flyElfTo
 * call then creates its own elf and streak, so several flights can run at once. The flying nodes
 * remove themselves at the end, but the layer stays until its owner removes it.
 */
#include "game/shop/layer_elf_fly_effect.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/shop/booster_flight.h"

namespace {

// Name-table slots: the layout and the elves' start.
constexpr int kSlotLayout = 2442;
constexpr int kSlotSource = 2445;
constexpr int kLayoutLastFrame = 87;
constexpr float kChimeDelay = 1.0f;
constexpr float kStartScale = 0.6f;
constexpr float kEndScale = 0.2f;

constexpr const char* kElfSkeleton = "att_online/att_software/elves.skel";
constexpr const char* kElfAtlas = "att_online/att_software/elves.atlas";
constexpr const char* kElfAnimation = "animation";
constexpr const char* kElfName = "elves";
constexpr const char* kChimeSound = "bd_chi_expensive";
constexpr const char* kLaunchSound = "bd_cle_fourth";

}  // namespace

LayerElfFlyEffect* LayerElfFlyEffect::create() { return engine::createAutoreleased<LayerElfFlyEffect>(); }

bool LayerElfFlyEffect::init() {
  if (!engine::Layer::init()) return false;
  engine::Timeline* timeline = nullptr;
  root_ = addFlyLayout(this, kSlotLayout, kLayoutLastFrame, &timeline);
  timeline_ = timeline;
  // The start node is looked up once and may be null; flyElfTo then starts from the layer's own
  // position.
  source_ = root_ ? root_->getChildByName(getNameById(kSlotSource)) : nullptr;
  runAfterDelay(this, engine::CallFunc::create([] { playSound(kChimeSound, false); }), kChimeDelay);
  return true;
}

void LayerElfFlyEffect::flyElfTo(const engine::Vec2& target) {
  // The start is a world position but is used as a position inside this layer, so the two spaces
  // must coincide: the layer has to stay unmoved and unscaled.
  const engine::Vec2 start = source_ ? source_->convertToWorldSpaceAR(engine::Vec2(0, 0)) : getPosition();
  engine::MotionStreak* streak = addBoosterStreak(this);
  engine::SkeletonAnimation* elf = engine::SkeletonAnimation::createWithFile(kElfSkeleton, kElfAtlas, 1);
  // If the skeleton cannot be created, the streak still flies alone, and no landing effect plays
  // because the elf's sequence triggers it.
  if (elf) {
    addChild(elf, 0, kElfName);
    elf->setPosition(start);
    elf->setScale(kStartScale);
    elf->setAnimation(0, kElfAnimation, true);
  }
  playSound(kLaunchSound, false);
  // Streak and elf each get their own curve from the same two points, since one action object can
  // run on only one node. Equal curves started together keep the streak on the elf's path.
  if (streak) {
    streak->setPosition(start);
    streak->runAction(
        engine::Sequence::create(engine::Show::create(), boosterCurve(start, target), engine::RemoveSelf::create()));
  }
  if (elf) {
    // The elf shrinks from 0.6 to 0.2 while it flies. The landing runs after both the curve and
    // the scaling have ended, and it is given the layer because the elf is removed right after.
    elf->runAction(engine::Sequence::create(
        engine::Spawn::create(boosterCurve(start, target), engine::ScaleTo::create(kBoosterFlightSeconds, kEndScale)),
        engine::CallFunc::create([this, target] { playBoosterLanding(this, target); }), engine::RemoveSelf::create()));
  }
}
