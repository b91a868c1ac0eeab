/*
 * Sends special bubbles along a curve from places in a layout to points on the board, each with a
 * streak behind it. init looks up the three source nodes once, and every flySpecialBubble call
 * then starts from the one its index names. The bubble and its streak are separate children that
 * fly the same curve and remove themselves, so flights can overlap and the layer itself stays
 * until its owner removes it.
 */
#include "game/shop/layer_special_bubble_fly.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/booster_bubble7.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/shop/booster_flight.h"

namespace {

// Name-table slots: the layout, the sources' holder and the sources' name stem.
constexpr int kSlotLayout = 1672;
constexpr int kSlotSourceHolder = 1675;
constexpr int kSlotSourceStem = 1131;
constexpr int kLayoutLastFrame = 110;
constexpr float kChimeDelay = 1.0f;
constexpr float kStartScale = 0.6f;
constexpr float kEndScale = 0.5f;

constexpr const char* kChimeSound = "bd_chi_expensive";
constexpr const char* kLaunchSound = "bd_cle_fourth";

}  // namespace

// The default case is index 2, since flySpecialBubble turns away indexes outside 0 to 2 before
// calling.
Bubble* LayerSpecialBubbleFly::createSpecialBubble(int index) {
  switch (index) {
    case 0: return BigBombBubble::create();
    case 1: return BoosterBubble7::create();
    default: return PropBubble::create();
  }
}

LayerSpecialBubbleFly* LayerSpecialBubbleFly::create() { return engine::createAutoreleased<LayerSpecialBubbleFly>(); }

bool LayerSpecialBubbleFly::init() {
  if (!engine::Layer::init()) return false;
  engine::Timeline* timeline = nullptr;
  root_ = addFlyLayout(this, kSlotLayout, kLayoutLastFrame, &timeline);
  timeline_ = timeline;
  engine::Node* holder = root_ ? root_->getChildByName(getNameById(kSlotSourceHolder)) : nullptr;
  // The sources are named by the stem plus 0, 1 or 2. Without the holder all three stay null, and
  // flights start from the layer's own position.
  for (int i = 0; i < kSpecialBubbles; ++i)
    sources_[static_cast<std::size_t>(i)] =
        holder ? holder->getChildByName(getNameById(kSlotSourceStem) + std::to_string(i)) : nullptr;
  runAfterDelay(this, engine::CallFunc::create([] { playSound(kChimeSound, false); }), kChimeDelay);
  return true;
}

void LayerSpecialBubbleFly::flySpecialBubble(int index, const engine::Vec2& target) {
  if (index < 0 || index >= kSpecialBubbles) return;
  playSound(kLaunchSound, false);
  engine::MotionStreak* streak = addBoosterStreak(this);
  engine::Node* source = sources_[static_cast<std::size_t>(index)].get();
  // This is a world position, yet it is used below as a position inside this layer. The two agree
  // while the layer sits unscaled at the world origin.
  const engine::Vec2 start = source ? source->convertToWorldSpaceAR(engine::Vec2(0, 0)) : getPosition();

  Bubble* bubble = createSpecialBubble(index);
  if (bubble) {
    addChild(bubble);
    bubble->setScale(kStartScale);
    bubble->setPosition(start);
  }
  // The streak and the bubble each get a curve of their own, because an action instance drives one
  // node at a time.
  if (streak) {
    streak->setPosition(start);
    streak->runAction(
        engine::Sequence::create(engine::Show::create(), boosterCurve(start, target), engine::RemoveSelf::create()));
  }
  if (bubble) {
    // The bubble shrinks from 0.6 to 0.5 over the flight time. The landing is played on the layer,
    // so it does not depend on the bubble, which is removed right after. RemoveSelf must come
    // last: removing a node stops its actions, and the landing would not run.
    bubble->runAction(engine::Sequence::create(
        engine::Spawn::create(boosterCurve(start, target), engine::ScaleTo::create(kBoosterFlightSeconds, kEndScale)),
        engine::CallFunc::create([this, target] { playBoosterLanding(this, target); }), engine::RemoveSelf::create()));
  }
}
