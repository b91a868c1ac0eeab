/*
 * Builds the fragile bubble's body from its layout slot after the base init, without creating or
 * starting a timeline for it.
 */
#include "game/bubbles/kinds/fragile_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 171;
}  // namespace

FragileBubble* FragileBubble::create() { return engine::createAutoreleased<FragileBubble>(); }

bool FragileBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Fragile);
  buildKindBody(*this, kBodySlot);
  return true;
}
