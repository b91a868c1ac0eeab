/*
 * Builds a static obstacle: the base init must succeed before the kind is set and the body of slot
 * 131 attached.
 */
#include "game/bubbles/kinds/stone_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 131;
}  // namespace

StoneBubble* StoneBubble::create() { return engine::createAutoreleased<StoneBubble>(); }

bool StoneBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Stone);
  buildKindBody(*this, kBodySlot);
  return true;
}
