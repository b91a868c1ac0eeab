/*
 * Builds a looping body and lets the cloud rule decide after a refresh what of it shows.
 */
#include "game/bubbles/kinds/colour_bottle_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/cloud_cover.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 169;
constexpr KindTimelinePlay kBodyPlay{0, 850, KindTimelinePlay::Mode::Loop};
}  // namespace

ColourBottleBubble* ColourBottleBubble::create() { return engine::createAutoreleased<ColourBottleBubble>(); }

bool ColourBottleBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ColourBottle);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  colour = BubbleColors::None;
  return true;
}

void ColourBottleBubble::refresh() {
  Bubble::refresh();
  // Comes after the base refresh so that the cloud rule has the last word on visibility.
  applyCloudCover(*this);
}
