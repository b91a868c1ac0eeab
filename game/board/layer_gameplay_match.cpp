// The shot's colour fish and the groups that formed where bubbles changed in
// the turn: both search again after the first marks and remove what they find.
#include <vector>

#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_fish_bubble.h"

namespace {

constexpr int kPercent = 100;
// Above this draw a fish takes a random colour of the level instead of the shot's.
constexpr int kRandomFishColourAbove = 89;
constexpr const char* kFishChangeEffect = "begin/sql_hundred.csb";
constexpr int kFishChangeFrames = 48;
// The second search around the fish starts from this wave, after the shot's own group.
constexpr int kFishGroupDepth = 5;
constexpr int kGroupMinimum = 3;

}  // namespace

bool LayerGameplay::recolourFishAround(PlateIdx cell, BubbleColors colour) {
  const std::vector<PlateIdx> neighbours = getNeighbours(cell);
  for (const PlateIdx& next : neighbours) {
    auto* fish = dynamic_cast<ColourFishBubble*>(bubbleAt(next));
    if (fish == nullptr || fish->color() == colour) continue;
    if (engine::Random::next() % kPercent > kRandomFishColourAbove) {
      fish->changeColour(randomLevelColour());
    } else {
      fish->changeColour(colour);
      playLayoutEffect(fish->overlayNode.get(), kFishChangeEffect, engine::Vec2{0, 0}, kFishChangeFrames);
    }
  }
  bool formed = false;
  for (const PlateIdx& next : neighbours)
    if (dynamic_cast<ColourFishBubble*>(bubbleAt(next)) != nullptr &&
        findColourGroup(landingCell, colour, kGroupMinimum, kFishGroupDepth, false) > 0)
      formed = true;
  return formed;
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
