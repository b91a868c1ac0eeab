/*
 * Sets the kind and builds the body; the colour matching is not done here, and the look needs no
 * refresh of its own.
 */
#include "game/bubbles/kinds/rainbow_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 167;
}  // namespace

RainbowBubble* RainbowBubble::create() { return engine::createAutoreleased<RainbowBubble>(); }

bool RainbowBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Rainbow);
  buildKindBody(*this, kBodySlot);
  return true;
}
