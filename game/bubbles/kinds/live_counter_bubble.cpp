/*
 * Builds the body in its sleeping pose and keeps one signed counter, which setLive moves between
 * asleep and awake.
 */
#include "game/bubbles/kinds/live_counter_bubble.h"

#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 220;
constexpr KindTimelinePlay kBodyPlay{85, 85, KindTimelinePlay::Mode::Hold};  // the sleeping pose
constexpr std::int32_t kAsleep = -2;
}  // namespace

LiveCounterBubble* LiveCounterBubble::create() { return engine::createAutoreleased<LiveCounterBubble>(); }

bool LiveCounterBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::LiveCounter);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // From 0 a single setLive(true) is enough to wake it.
  live = 0;
  return true;
}

void LiveCounterBubble::refresh() { Bubble::refresh(); }

void LiveCounterBubble::setLive(bool liveNow) {
  // After a false the counter is -2, so three true calls (-1, 0, 1) wake it.
  if (!liveNow)
    live = kAsleep;
  else if (live <= 0)
    ++live;
}
