#include "game/bubbles/kinds/surprise_bubble.h"

#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/system/random.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 138;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
// Idle windows of 720 frames starting at 0, 120, 240, 360 or 480.
constexpr int kIdleWindowCount = 5;
constexpr int kIdleWindowStep = 120;
constexpr int kIdleWindowLength = 720;
}  // namespace

SurpriseBubble* SurpriseBubble::create() { return engine::createAutoreleased<SurpriseBubble>(); }

bool SurpriseBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Surprise);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}

void SurpriseBubble::refresh() {
  Bubble::refresh();
  // Only the body still resting on frame 0 as init left it starts a window: a window
  // that itself starts at frame 0 (or loops back to it) is not drawn again.
  if (!kindTimeline || kindTimeline->isPlaying() || kindTimeline->getCurrentFrame() != 0) return;
  const int start = (engine::Random::next() % kIdleWindowCount) * kIdleWindowStep;
  kindTimeline->play(start, start + kIdleWindowLength, true);
}
