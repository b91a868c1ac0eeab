/*
 * Sets up the anchor on top of the base bubble: once the base init succeeds, it sets the kind and
 * builds a looping body from slot 136.
 */
#include "game/bubbles/kinds/anchor_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 136;
constexpr KindTimelinePlay kBodyPlay{0, 60, KindTimelinePlay::Mode::Loop};
}  // namespace

AnchorBubble* AnchorBubble::create() { return engine::createAutoreleased<AnchorBubble>(); }

bool AnchorBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Anchor);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
