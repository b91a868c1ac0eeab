/*
 * Computes the cells and headings that area effects work on, and recolours the fish beside a
 * landed shot. The geometry functions are pure and leave bounds to their callers, while the fish
 * rule reads bubbles through the GridView and changes them in place. Odd rows sit half a cell to
 * the right, so column steps depend on the row's parity.
 */
#include "game/board/area_rules.h"

#include <cmath>
#include <vector>

#include "engine/system/random.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_fish_bubble.h"
#include "game/core/node_effects.h"

namespace {

constexpr float kTwoPi = 6.283185f;
constexpr int kPercent = 100;
// Above this draw a fish takes a random colour of the level instead of the
// shot's.
constexpr int kRandomFishColourAbove = 89;
constexpr const char* kFishChangeEffect = "begin/sql_hundred.csb";
constexpr int kFishChangeFrames = 48;

}  // namespace

// A point to the right has an angle of 0 and gives 90; one straight down gives 180. Results run
// from -90 up to 270, as the left side jumps there from -90 to nearly 270.
int headingFrom(engine::Vec2 centre, engine::Vec2 point) {
  return static_cast<int>(90.0f - std::atan2(point.y - centre.y, point.x - centre.x) * 360.0f / kTwoPi);
}

PlateIdx beamStep(PlateIdx cell, int heading) {
  const int p = cell.row & 1;
  switch (heading) {
    case 0: return {cell.column + 1, cell.row};
    case 60: return {cell.column + p, cell.row + 1};
    case 120: return {cell.column + p - 1, cell.row + 1};
    case 180: return {cell.column - 1, cell.row};
    case 240: return {cell.column + p - 1, cell.row - 1};
    case 300: return {cell.column + p, cell.row - 1};
    default: return cell;
  }
}

// From tip {4, 6} with two rows: columns 3 to 4 in row 5, then 3 to 5 in row 4.
std::vector<ConeCell> coneCells(PlateIdx tip, int rows) {
  std::vector<ConeCell> cells;
  int from = tip.column;
  int to = tip.column;
  int row = tip.row;
  for (int i = 1; i <= rows; ++i) {
    // Each row up widens the span by one slot a side, following the row offset.
    const int p = row & 1;
    from += p - 1;
    to += p;
    --row;
    for (int column = from; column <= to; ++column) cells.push_back(ConeCell{PlateIdx{column, row}, i});
  }
  return cells;
}

bool recolourColourFishAround(const GridView& view, PlateIdx cell, BubbleColors colour,
                              const std::function<BubbleColors()>& levelColour,
                              const std::function<int()>& groupSearch) {
  const std::vector<PlateIdx> neighbours = neighbourCells(view, cell);
  for (const PlateIdx& next : neighbours) {
    auto* fish = dynamic_cast<ColourFishBubble*>(view.bubbleAt(next));
    if (fish == nullptr || fish->color() == colour) continue;
    if (engine::Random::next() % kPercent > kRandomFishColourAbove) {
      fish->changeColour(levelColour());
    } else {
      fish->changeColour(colour);
      playLayoutEffectOnce(fish->overlayNode.get(), kFishChangeEffect, engine::Vec2{0, 0}, kFishChangeFrames);
    }
  }
  // A second pass, so that the searches see the fish in their new colours.
  bool formed = false;
  for (const PlateIdx& next : neighbours)
    if (dynamic_cast<ColourFishBubble*>(view.bubbleAt(next)) != nullptr && groupSearch() > 0) formed = true;
  return formed;
}
