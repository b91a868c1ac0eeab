/*
 * Builds the laser's body from its layout slot after the base init, without creating or starting a
 * timeline for it.
 */
#include "game/bubbles/kinds/laser_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 160;
}  // namespace

LaserBubble* LaserBubble::create() { return engine::createAutoreleased<LaserBubble>(); }

bool LaserBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Laser);
  buildKindBody(*this, kBodySlot);
  return true;
}
