/*
 * Turns the board's calls into a firing rhythm and lets the barrel skeleton mirror it. After init
 * has built the body, create sets the period, and fireAt moves shotCounter from 0 towards the
 * period and back to 0. The result of fireAt rests on the counter alone, so a cannon without a
 * skeleton keeps the same rhythm.
 */
#include "game/bubbles/kinds/cannon_bubble.h"

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/monster_kind_parts.h"

namespace {
constexpr int kBodySlot = 186;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr const char* kSkeleton = "att_online/att_scientist/cannon_effect";
constexpr int kStartTurns = 4;
constexpr float kQuarterTurn = 90.0f;
constexpr float kAimSeconds = 0.3f;
constexpr float kFireSeconds = 0.8f;
constexpr double kFullTurn = 6.283185;

// A period below 1 would never be reached by the counter; such a cannon fires every call.
int usablePeriod(int period) { return period < 1 ? 1 : period; }
}  // namespace

CannonBubble* CannonBubble::create(int period) {
  CannonBubble* cannon = engine::createAutoreleased<CannonBubble>();
  if (cannon == nullptr) return nullptr;
  cannon->period = usablePeriod(period);
  if (cannon->skeleton) cannon->skeleton->setAnimation(0, "fire_off", false);
  return cannon;
}

bool CannonBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Cannon);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  skeleton = addKindSkeleton(overlayNode.get(), kSkeleton, engine::Vec2(0, 0));
  if (skeleton) skeleton->setRotation(kQuarterTurn * static_cast<float>(engine::Random::next() % kStartTurns));
  shotCounter = 0;
  shotColour = BubbleColors::None;
  return true;
}

bool CannonBubble::fireAt(const engine::Vec2& target) {
  period = usablePeriod(period);
  ++shotCounter;
  // With period 3 the first call leaves 1 and shows fire_off, the second leaves 2 and loops
  // fire_on, and the third fires and resets to 0.
  const bool armedNext = shotCounter == period - 1;
  if (shotCounter < period) {
    if (skeleton) skeleton->setAnimation(0, armedNext ? "fire_on" : "fire_off", armedNext);
    return false;
  }
  shotCounter = 0;
  if (!skeleton) return true;
  const engine::Vec2 at = getPosition();
  const double angle = std::atan2(static_cast<double>(target.y - at.y), static_cast<double>(target.x - at.x));
  // The angle is negated and turned from radians into degrees: a target straight above gives about
  // 1.571, so the barrel turns to about -90.
  skeleton->runAction(engine::RotateTo::create(kAimSeconds, static_cast<float>(-angle * 360.0 / kFullTurn)));
  // The counter is 0 here, so this holds only for period 1, where the next call fires again.
  const bool armedAgain = shotCounter == period - 1;
  playOnceThen(skeleton.get(), "fire", armedAgain ? "fire_on" : "fire_off", armedAgain, kFireSeconds);
  return true;
}
