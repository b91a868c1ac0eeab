// The board's searches over the grid: the open-cell flood, the dominant colour,
// the shot rays' reach, the free cells next to a colour and the connection pass.
// They read the grid and write only the bubbles' connectState and reachState.
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"

namespace {

constexpr int kConnected = 1;
constexpr int kNotConnected = 0;
constexpr int kUnvisited = -1;
constexpr int kReached = 1;

// The free-cell search goes on until it has this many cells and has scanned the visible rows.
constexpr std::size_t kEnoughFreeCells = 6;

bool isOpenCell(const Bubble& bubble) {
  return bubble.isEmpty() || bubble.hasAttachment(BubbleAttachment::GoldenBeetles);
}

}  // namespace

void BoardState::floodOpenCells(PlateIdx start) {
  walkDepthFirst(gridView(), start, [this](PlateIdx cell) {
    Bubble* bubble = bubbleAt(cell);
    if (bubble == nullptr || bubble->connectState != kUnvisited || bubble->markDelay >= 0) return false;
    if (!isValidCell(cell)) {
      bubble->connectState = kNotConnected;
      return false;
    }
    bubble->connectState = isOpenCell(*bubble) ? kConnected : kNotConnected;
    return bubble->connectState == kConnected;
  });
}

BubbleColors BoardState::getMostFrequentColour(const std::vector<PlateIdx>& cells) const {
  return mostFrequentColour(gridView(), cells);
}

void BoardState::markReachableBubbles() {
  // Below the last row no point maps to a cell, so those steps need no look-up;
  // a point one unit inside that zone stays clear of the rounding at its edge.
  const bool turned = levelMode == kModeRotating;
  const ReachSweep sweep{cannonPosition, boardSize.width, topLinePosition().y,
                         turned ? -1.0e9f : lowestGridEdge() - 1.0f};
  computeReachability(gridView(), ScreenCells(*this), sweep);
}

std::vector<Bubble*> BoardState::findEmptyCellsNextToColour(BubbleColors colour) {
  markReachableBubbles();
  std::vector<Bubble*> found;
  int scanned = 0;
  for (int row = lowestRowCount; row >= 0; --row) {
    if (found.size() >= kEnoughFreeCells && scanned >= visibleRowLimit) break;
    if (row >= rowCount) continue;
    ++scanned;
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr || !bubble->isEmpty() || bubble->reachState != kReached) continue;
      for (const Bubble* neighbour : getNeighbourBubbles(cell)) {
        if (neighbour->connectState != kConnected) continue;
        const bool shows = colour == BubbleColors::None
                               ? !(neighbour->isEmpty() && neighbour->color() == BubbleColors::None)
                               : neighbour->color() == colour;
        if (!shows) continue;
        if (!(cell == parkTarget)) found.push_back(bubble);
        break;
      }
    }
  }
  return found;
}

void BoardState::markConnectedFrom(PlateIdx start) {
  // Marked bubbles pass the hold on this board.
  spreadHoldThroughLinks(gridView(), start, true);
}
