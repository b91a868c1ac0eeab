// The parts an event's row on the level-win popup takes from its layout: the
// layout with its opening frames running, and in its box the title (737), the
// count (739), the bar (741), the badge (743) with its count (181) and the
// bar's pointer (183 under 746). Missing parts stay null.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

struct WinRowNodes {
  engine::RefPtr<engine::Node> layout;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Text* title = nullptr;
  engine::ui::Text* count = nullptr;
  engine::ui::LoadingBar* bar = nullptr;
  engine::Node* badge = nullptr;
  engine::ui::Text* badgeCount = nullptr;
  engine::Node* pointer = nullptr;
};

// The last frame of a row's short show animation.
constexpr int kWinRowShowEndFrame = 35;

// Adds the layout of `layoutSlot` to `row`, plays its opening frames and finds
// the parts under its child `boxSlot`.
WinRowNodes loadWinRow(engine::Node* row, int layoutSlot, int boxSlot);

// How far a row's pointer travels along the full bar.
constexpr float kWinRowPointerTravel = 222;

// Sets the bar to `percent` and the pointer beside its end.
void placeWinRowBar(engine::ui::LoadingBar* bar, engine::Node* pointer, float percent);

// A row's count text, "shown/of".
std::string winRowCount(int shown, int of);

// Runs the bar and the pointer from `from` to `to` percent in `seconds`; where
// `to` is below `from` a stage was completed, and both run to the end, start
// again from empty and run on to `to`, in one second together. Returns how
// long the run takes.
float runWinRowBar(engine::ui::LoadingBar* bar, engine::Node* pointer, float from, float to, float seconds);
