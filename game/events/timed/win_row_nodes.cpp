/*
 * Builds an event's row from a slot layout and moves its progress bar and pointer together.
 * loadWinRow gives the parts, and the bar functions take two of them, each of which may be null.
 * Both bar functions turn a percentage into a pointer position by the same travel constant, so a
 * placed row and an animated one line up.
 */
#include "game/events/timed/win_row_nodes.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/bar_to.h"

namespace {

constexpr int kSlotTitle = 737;
constexpr int kSlotCount = 739;
constexpr int kSlotBar = 741;
constexpr int kSlotBadge = 743;
constexpr int kSlotBadgeCount = 181;
constexpr int kSlotPointerHolder = 746;
constexpr int kSlotPointer = 183;
constexpr int kOpenEndFrame = 275;

}  // namespace

WinRowNodes loadWinRow(engine::Node* row, int layoutSlot, int boxSlot) {
  WinRowNodes nodes;
  nodes.layout = createSlotLayout(layoutSlot);
  // Without a layout the row is left untouched and every field of the result stays null.
  if (!nodes.layout) return nodes;
  row->addChild(nodes.layout.get());
  nodes.timeline = runSlotLayoutTimeline(layoutSlot, nodes.layout.get());
  if (nodes.timeline) nodes.timeline->gotoFrameAndPlay(0, kOpenEndFrame, false);
  engine::Node* box = childBySlot(nodes.layout.get(), boxSlot);
  nodes.title = dynamic_cast<engine::ui::Text*>(childBySlot(box, kSlotTitle));
  nodes.count = dynamic_cast<engine::ui::Text*>(childBySlot(box, kSlotCount));
  nodes.bar = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(box, kSlotBar));
  nodes.badge = childBySlot(box, kSlotBadge);
  nodes.badgeCount = dynamic_cast<engine::ui::Text*>(childBySlot(nodes.badge, kSlotBadgeCount));
  nodes.pointer = childBySlot(childBySlot(box, kSlotPointerHolder), kSlotPointer);
  return nodes;
}

void placeWinRowBar(engine::ui::LoadingBar* bar, engine::Node* pointer, float percent) {
  if (bar) bar->setPercent(percent);
  // At 50 percent the pointer stands at x = 111, half of the 222 travel.
  if (pointer) pointer->setPositionX(percent / 100 * kWinRowPointerTravel);
}

std::string winRowCount(int shown, int of) { return std::to_string(shown) + "/" + std::to_string(of); }

float runWinRowBar(engine::ui::LoadingBar* bar, engine::Node* pointer, float from, float to, float seconds) {
  // MoveTo takes a whole position, so the current height is kept to make the pointer slide
  // sideways only.
  const float y = pointer ? pointer->getPositionY() : 0.0f;
  const float toX = to / 100.0f * kWinRowPointerTravel;
  if (from < to) {
    if (bar) bar->runAction(BarTo::create(seconds, to));
    if (pointer) pointer->runAction(engine::MoveTo::create(seconds, engine::Vec2(toX, y)));
    return seconds;
  }
  // The lap through the full bar ignores `seconds` and shares one second out by distance. From 80
  // to 30 the span is 50, so the first leg takes 20 / 50 = 0.4 s and the second 30 / 50 = 0.6 s.
  const float span = 100.0f - from + to;
  const float first = (100.0f - from) / span;
  const float second = to / span;
  if (bar)
    bar->runAction(
        engine::Sequence::create(BarTo::create(first, 100.0f), BarTo::create(0.0f, 0.0f), BarTo::create(second, to)));
  // The pointer uses the same two durations as the bar, and its jump back to 0 falls where the bar
  // empties.
  if (pointer)
    pointer->runAction(engine::Sequence::create(engine::MoveTo::create(first, engine::Vec2(kWinRowPointerTravel, y)),
                                                engine::CallFunc::create([pointer] { pointer->setPositionX(0); }),
                                                engine::MoveTo::create(second, engine::Vec2(toX, y))));
  return first + second;
}
