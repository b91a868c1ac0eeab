/*
 * Keeps the body on a still frame and turns only one inner node of it. The angle changes at once
 * and the picture follows; the step sets both the turning sense and the mirroring.
 */
#include "game/bubbles/kinds/rudder_bubble.h"

#include "engine/actions/actions.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 263;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kTurnNodeNameSlot = 96;
constexpr int kInnerSpriteNameSlot = 88;
constexpr int kTurnDegrees = 60;
constexpr int kFullTurn = 360;
constexpr float kTurnSeconds = 0.33f;
}  // namespace

RudderBubble* RudderBubble::create() { return engine::createAutoreleased<RudderBubble>(); }

bool RudderBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Rudder);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  turnNode = childBySlot(overlayNode.get(), kTurnNodeNameSlot);
  innerSprite = childBySlot(turnNode.get(), kInnerSpriteNameSlot);
  angle = 0;
  return true;
}

void RudderBubble::refresh() {
  Bubble::refresh();
  // Done here and not in init, because the step is set after creation. A step of -1 flips the
  // picture, 1 leaves it.
  if (innerSprite) innerSprite->setScaleX(static_cast<float>(step));
}

// With step -1, -300 becomes -360, whose remainder is 0; with step 1, 300 wraps to 0 in the same
// way.
void RudderBubble::rotateStep() {
  // C++'s % is the remainder whose sign follows the dividend, as the wheel's angles need.
  angle = (angle + step * kTurnDegrees) % kFullTurn;
  if (turnNode) turnNode->runAction(engine::RotateTo::create(kTurnSeconds, static_cast<float>(angle)));
}
