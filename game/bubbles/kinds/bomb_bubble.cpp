/*
 * Sets up the bomb: after a successful base init it sets the kind and builds a looping body from
 * slot 161.
 */
#include "game/bubbles/kinds/bomb_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 161;
constexpr KindTimelinePlay kBodyPlay{0, 25, KindTimelinePlay::Mode::Loop};
}  // namespace

BombBubble* BombBubble::create() { return engine::createAutoreleased<BombBubble>(); }

bool BombBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Bomb);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
