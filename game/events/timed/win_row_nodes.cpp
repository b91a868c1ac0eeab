#include "game/events/timed/win_row_nodes.h"

#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"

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
  if (pointer) pointer->setPositionX(percent / 100 * kWinRowPointerTravel);
}

std::string winRowCount(int shown, int of) { return std::to_string(shown) + "/" + std::to_string(of); }
