/*
 * Gives the shot a looping body and leaves the rest of the look to the base class. colour stays
 * None after create until the caller sets it.
 */
#include "game/bubbles/kinds/magic_ball_bubble.h"

#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 129;
constexpr KindTimelinePlay kBodyPlay{0, 35, KindTimelinePlay::Mode::Loop};
}  // namespace

MagicBallBubble* MagicBallBubble::create() { return engine::createAutoreleased<MagicBallBubble>(); }

bool MagicBallBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::MagicBall);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}

void MagicBallBubble::refresh() { Bubble::refresh(); }
