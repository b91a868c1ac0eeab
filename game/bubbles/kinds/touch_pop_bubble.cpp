/*
 * Builds an obstacle whose look is the body of slot 191, attached after the base init succeeds and
 * the kind is set.
 */
#include "game/bubbles/kinds/touch_pop_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 191;
}  // namespace

TouchPopBubble* TouchPopBubble::create() { return engine::createAutoreleased<TouchPopBubble>(); }

bool TouchPopBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::TouchPop);
  buildKindBody(*this, kBodySlot);
  return true;
}
