/*
 * Sets only the kind and the still body. targets is empty after create, and no method of the class
 * touches it.
 */
#include "game/bubbles/kinds/missile_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 280;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
}  // namespace

MissileBubble* MissileBubble::create() { return engine::createAutoreleased<MissileBubble>(); }

bool MissileBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Missile);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
