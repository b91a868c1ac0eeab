/*
 * Holds a number and an armed flag and derives the look from the two in refresh. tryCountDown
 * changes them, refreshes and reports when the count is used up. init leaves the count at its
 * default of 0, so it has to be written before the first tryCountDown, which would otherwise give
 * true at once.
 */
#include "game/bubbles/kinds/counter_bubble.h"

#include <string>

#include "engine/layout/timeline.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 178;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kHolderSlot = 96;
constexpr int kCountLabelSlot = 181;
constexpr int kArmedMarkerSlot = 183;

// Below this count an armed counter warns: red number and a shaking body.
constexpr std::int32_t kWarningBelow = 4;
constexpr int kRestFrame = 0;
constexpr int kWarningFrom = 30;
constexpr int kWarningTo = 48;
const engine::Color4B kUnarmedColour(128, 128, 128, 255);
const engine::Color4B kWarningColour(255, 0, 0, 255);
const engine::Color4B kArmedColour(255, 255, 255, 255);
}  // namespace

CounterBubble* CounterBubble::create() { return engine::createAutoreleased<CounterBubble>(); }

bool CounterBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Counter);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  armed = false;
  engine::Node* holder = childBySlot(overlayNode.get(), kHolderSlot);
  countLabel = dynamic_cast<engine::ui::Text*>(childBySlot(holder, kCountLabelSlot));
  armedMarker = childBySlot(holder, kArmedMarkerSlot);
  return true;
}

void CounterBubble::refresh() {
  Bubble::refresh();
  engine::Color4B colour = kArmedColour;
  if (!armed) {
    if (kindTimeline) kindTimeline->gotoFrameAndPause(kRestFrame);
    colour = kUnarmedColour;
  } else if (count < kWarningBelow) {
    colour = kWarningColour;
    // A warning loop already running is left to run.
    if (kindTimeline && kindTimeline->getCurrentFrame() == kRestFrame)
      kindTimeline->play(kWarningFrom, kWarningTo, true);
  } else if (kindTimeline) {
    // Reached with an armed count of 4 or more, so a count that has been raised again ends the
    // warning loop.
    kindTimeline->gotoFrameAndPause(kRestFrame);
  }
  if (countLabel) {
    countLabel->setTextColor(colour);
    countLabel->setString(std::to_string(count));
  }
  if (armedMarker) armedMarker->setVisible(armed);
}

bool CounterBubble::tryCountDown(bool armNow) {
  // The old armed state decides, as the flag is replaced only afterwards: an unarmed 5 called with
  // true stays 5, and the next call makes it 4.
  if (armed && count >= 1) --count;
  armed = armNow;
  refresh();
  // The armed state is not asked, so an unarmed counter at 0 gives true as well.
  return count == 0;
}
