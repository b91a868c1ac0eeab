/*
 * Sets up the bird ball: after the base init it sets the kind and builds the body without a
 * timeline play.
 */
#include "game/bubbles/kinds/bird_ball_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 168;
}  // namespace

BirdBallBubble* BirdBallBubble::create() { return engine::createAutoreleased<BirdBallBubble>(); }

bool BirdBallBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::BirdBall);
  buildKindBody(*this, kBodySlot);
  return true;
}
