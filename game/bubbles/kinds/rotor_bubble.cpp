/*
 * Holds the body still on frame 0 and leaves all movement to rotateStep, which updates the angle
 * at once and lets the picture follow.
 */
#include "game/bubbles/kinds/rotor_bubble.h"

#include "engine/actions/actions.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 232;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kTurnDegrees = 60;
constexpr int kFullTurn = 360;
constexpr float kTurnSeconds = 0.33f;
}  // namespace

RotorBubble* RotorBubble::create() { return engine::createAutoreleased<RotorBubble>(); }

bool RotorBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Rotor);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  angle = 0;
  return true;
}

// From 0 with step 1 the remainder is -60, and adding 360 before the second remainder gives 300.
// With step -1, 300 becomes 360 and wraps to 0.
void RotorBubble::rotateStep() {
  // A modulo, not a remainder: the angle always stays within 0..300.
  angle = ((angle - step * kTurnDegrees) % kFullTurn + kFullTurn) % kFullTurn;
  engine::RotateTo* turn = engine::RotateTo::create(kTurnSeconds, static_cast<float>(angle));
  overlayNode->runAction(engine::EaseSineOut::create(turn));
}
