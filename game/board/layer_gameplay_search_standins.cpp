// Least forms of the match feature's searches, so the aim preview and the
// shooter's colour choice run until that feature lands.
#include <deque>
#include <set>
#include <vector>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"

// Resets every bubble to unmarked. The unmarked delay is -1 because 0 is a valid depth, and
// markGroup takes any delay of 0 or more as already visited. Marks left from an earlier search
// would therefore block the next one.
void LayerGameplay::clearAllMarks() {
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) {
        bubble->markDelay = -1;
        bubble->markType = 0;
      }
}

// Answers false for every bubble, so no caller sees one as shielded.
bool LayerGameplay::isShieldedByRotor(Bubble* /*bubble*/) { return false; }

namespace {

// Breadth-first search from start through neighbours that pass the test. The start bubble is
// counted without being tested itself. A group that reaches the minimum keeps its marks for the
// caller, who must clear them; a smaller one is unmarked again and gives 0.
template <typename Matches>
int markGroup(LayerGameplay& board, PlateIdx start, int minimum, int depth, Matches matches) {
  Bubble* first = board.bubbleAt(start);
  if (first == nullptr) return 0;
  std::vector<Bubble*> marked{first};
  first->markDelay = static_cast<float>(depth);
  std::deque<PlateIdx> open{start};
  while (!open.empty()) {
    const PlateIdx cell = open.front();
    open.pop_front();
    for (const PlateIdx& next : board.getNeighbours(cell)) {
      Bubble* bubble = board.bubbleAt(next);
      if (bubble == nullptr || bubble->markDelay >= 0 || !matches(*bubble)) continue;
      // Every bubble after the first gets depth + 1, however far it lies from the start. With
      // depth 0 the start holds 0 and all the others hold 1.
      bubble->markDelay = static_cast<float>(depth + 1);
      bubble->markType = 1;
      marked.push_back(bubble);
      open.push_back(next);
    }
  }
  // With a minimum of 3, a group of two falls through to the loop below, loses its marks and
  // returns 0.
  if (static_cast<int>(marked.size()) >= minimum) return static_cast<int>(marked.size());
  for (Bubble* bubble : marked) {
    bubble->markDelay = -1;
    bubble->markType = 0;
  }
  return 0;
}

}  // namespace

int LayerGameplay::findColourGroup(PlateIdx start, BubbleColors colour, int minimum, int depth, bool cloudFlag) {
  return markGroup(*this, start, minimum, depth,
                   [&](const Bubble& b) { return b.matchesColour(colour, cloudFlag, true); });
}

// Besides sharing the reference's colour, a neighbour must be removable by an effect. The start
// cell is not put to either test.
int LayerGameplay::findGroupMatching(PlateIdx start, Bubble* reference, int minimum, int depth, bool cloudFlag) {
  return markGroup(*this, start, minimum, depth, [&](const Bubble& b) {
    return b.isRemovableByEffect() && b.hasSameColour(reference, cloudFlag);
  });
}

// Resets connectState, spreads 1 from the filled cells of the start line, and returns how many
// filled bubbles were not reached. It only counts them and takes nothing off the board.
std::int32_t LayerGameplay::markConnectedToTop() {
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) bubble->connectState = -1;
  // When startLine lies past the last row nothing is seeded, and every filled bubble counts as
  // falling.
  if (startLine < rowCount)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, startLine});
      if (bubble == nullptr || bubble->isEmpty()) continue;
      bubble->connectState = 1;
      markConnectedFrom(PlateIdx{column, startLine});
    }
  std::int32_t falling = 0;
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble && !bubble->isEmpty() && bubble->connectState != 1) ++falling;
  return falling;
}

// Lists the reachable bubbles from the bottom row up, left to right within a row. It wipes all
// marks first, so group marks still needed must be used before this call. The returned pointers
// own nothing.
std::vector<Bubble*> LayerGameplay::findReachableBubbles() {
  clearAllMarks();
  markReachableBubbles();
  std::vector<Bubble*> found;
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble != nullptr && !bubble->isEmpty() && bubble->reachState == 1 && isValidCell(PlateIdx{column, row}))
        found.push_back(bubble);
    }
  return found;
}
