/*
 * Sets up a bubble with a fixed body from slot 132; if the base init fails, neither kind nor body
 * is set.
 */
#include "game/bubbles/kinds/thorn_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 132;
}  // namespace

ThornBubble* ThornBubble::create() { return engine::createAutoreleased<ThornBubble>(); }

bool ThornBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Thorn);
  buildKindBody(*this, kBodySlot);
  return true;
}
