/*
 * Shows a beam emitter from its on, angle and beamLength fields. init() looks up the base and
 * segment nodes once, and refresh() applies the fields to them, so a change to a field shows only
 * after the next refresh. toggle() does its own refresh.
 */
#include "game/bubbles/kinds/toggle_bubble.h"

#include <string>

#include "engine/layout/timeline.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/core/name_table.h"

namespace {
constexpr int kBodySlot = 244;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kSegmentNameSlot = 246;
constexpr int kBeamBaseSlot = 247;
constexpr int kOffFrame = 0;
constexpr int kOnFrom = 10;
constexpr int kOnTo = 70;
constexpr std::int32_t kFlippedAngle = 180;
}  // namespace

ToggleBubble* ToggleBubble::create() { return engine::createAutoreleased<ToggleBubble>(); }

bool ToggleBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Toggle);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // Without a name the segment pointers stay null, and refresh() skips null segments.
  const std::string segmentName = getNameById(kSegmentNameSlot);
  if (!segmentName.empty())
    for (int i = 0; i < kBeamSegmentCount; ++i)
      beamSegments[static_cast<std::size_t>(i)] = overlayNode->getChildByName(segmentName + std::to_string(i));
  beamBase = childBySlot(overlayNode.get(), kBeamBaseSlot);
  return true;
}

void ToggleBubble::refresh() {
  Bubble::refresh();
  if (kindTimeline) {
    if (on)
      kindTimeline->play(kOnFrom, kOnTo, true);
    else
      kindTimeline->gotoFrameAndPause(kOffFrame);
  }
  overlayNode->setRotation(static_cast<float>(angle));
  // A half turn of the body would leave the base upside down; the negative vertical scale sets it
  // upright again.
  if (beamBase) beamBase->setScaleY(angle == kFlippedAngle ? -1.0f : 1.0f);
  // The board's length is trusted only within the segments the body has.
  const int shown = on ? beamLength : 0;
  // With length 3, segments 0 to 2 show and the rest hide. A length of 25 just shows all 20, and
  // zero or less shows none.
  for (int i = 0; i < kBeamSegmentCount; ++i)
    if (engine::Node* segment = beamSegments[static_cast<std::size_t>(i)].get()) segment->setVisible(i < shown);
}

void ToggleBubble::toggle() {
  // Fixed emitters return here, and so does one whose mode is still the initial 0.
  if (mode != kSwitchingMode) return;
  on = !on;
  refresh();
}
