/*
 * Supplies only the kind and the looping body, frames 0 to 200; the base refresh is used
 * unchanged, and the effect of a hit is not decided here.
 */
#include "game/bubbles/kinds/colour_burst_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 172;
constexpr KindTimelinePlay kBodyPlay{0, 200, KindTimelinePlay::Mode::Loop};
}  // namespace

ColourBurstBubble* ColourBurstBubble::create() { return engine::createAutoreleased<ColourBurstBubble>(); }

bool ColourBurstBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ColourBurst);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
