/*
 * Builds the gift's body from its layout slot after the base init and pauses the layout's timeline
 * on frame 0, its resting picture.
 */
#include "game/bubbles/kinds/gift_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 184;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
}  // namespace

GiftBubble* GiftBubble::create() { return engine::createAutoreleased<GiftBubble>(); }

bool GiftBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Gift);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
