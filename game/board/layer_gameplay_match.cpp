// The shot's colour fish and the groups that formed where bubbles changed in
// the turn: both search again after the first marks and remove what they find.
#include <vector>

#include "game/board/area_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"

namespace {

// The second search around the fish starts from this wave, after the shot's own group.
constexpr int kFishGroupDepth = 5;
constexpr int kGroupMinimum = 3;

}  // namespace

bool LayerGameplay::recolourFishAround(PlateIdx cell, BubbleColors colour) {
  return recolourColourFishAround(
      gridView(), cell, colour, [this] { return randomLevelColour(); },
      [this, colour] { return findColourGroup(landingCell, colour, kGroupMinimum, kFishGroupDepth, false); });
}

bool LayerGameplay::popGroupsAtChangedCells() {
  if (changedCells.empty()) return false;
  // The removal empties the list itself; walk a copy.
  const std::vector<PlateIdx> cells = changedCells;
  bool removed = false;
  for (const PlateIdx& cell : cells) {
    clearAllMarks();
    Bubble* bubble = bubbleAt(cell);
    if (bubble != nullptr && bubble->color() != BubbleColors::None &&
        findGroupMatching(cell, bubble, kGroupMinimum, 0, false) >= kGroupMinimum) {
      removeMarkedBubbles(true);
      removed = true;
    }
    clearAllMarks();
  }
  changedCells.clear();
  return removed;
}
