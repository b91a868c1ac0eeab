// The board's searches over the grid: the open-cell flood, the dominant colour,
// the shot rays' reach, the free cells next to a colour and the connection pass.
// They read the grid and write only the bubbles' connectState and reachState.
#include <array>
#include <cmath>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"

namespace {

constexpr int kConnected = 1;
constexpr int kNotConnected = 0;
constexpr int kUnvisited = -1;
constexpr int kReached = 1;
constexpr int kNotReached = -1;

// The shot rays: 650 angles from -65 degrees in steps of 0.2, each of up to 300 steps 10 points high.
constexpr int kRayCount = 650;
constexpr float kFirstRayAngle = -65.0f;
constexpr float kRayAngleStep = 0.2f;
constexpr int kRaySteps = 300;
constexpr float kRayStepHeight = 10.0f;
constexpr float kRayWallMargin = 15.0f;
constexpr float kRayPi = 3.1415925f;

// The horizontal step of each ray for a vertical step of 10, worked out once.
const std::array<float, kRayCount>& rayStepsX() {
  static const std::array<float, kRayCount> steps = [] {
    std::array<float, kRayCount> dx{};
    for (int ray = 0; ray < kRayCount; ++ray) {
      const float angle = kFirstRayAngle + kRayAngleStep * static_cast<float>(ray);
      dx[static_cast<std::size_t>(ray)] = kRayStepHeight / std::tan((angle - 90.0f) / 360.0f * 2.0f * kRayPi);
    }
    return dx;
  }();
  return steps;
}

// The free-cell search goes on until it has this many cells and has scanned the visible rows.
constexpr std::size_t kEnoughFreeCells = 6;

bool isOpenCell(const Bubble& bubble) {
  return bubble.isEmpty() || bubble.hasAttachment(BubbleAttachment::GoldenBeetles);
}

// A depth-first walk that keeps the order of a recursive one: each frame scans
// its cell's neighbours in order and descends at once where visit says so.
// Every cell is entered at most once, since visit marks it before descending.
template <typename Visit>
void walkDepthFirst(const BoardState& board, PlateIdx start, Visit visit) {
  struct Frame {
    std::vector<PlateIdx> neighbours;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back({board.getNeighbours(start), 0});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next >= frame.neighbours.size()) {
      stack.pop_back();
      continue;
    }
    const PlateIdx cell = frame.neighbours[frame.next++];
    if (visit(cell)) stack.push_back({board.getNeighbours(cell), 0});
  }
}

}  // namespace

void BoardState::floodOpenCells(PlateIdx start) {
  walkDepthFirst(*this, start, [this](PlateIdx cell) {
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
  std::array<int, kLastPaintColour + 2> counts{};
  for (const PlateIdx& cell : cells) {
    const Bubble* bubble = bubbleAt(cell);
    if (bubble == nullptr || bubble->isEmpty()) continue;
    const auto colour = static_cast<int>(bubble->color());
    if (colour <= 0 || colour == static_cast<int>(BubbleColors::Crown) || colour >= static_cast<int>(counts.size()))
      continue;
    ++counts[static_cast<std::size_t>(colour)];
  }
  int best = 0;
  for (int colour = 1; colour < static_cast<int>(counts.size()); ++colour)
    if (counts[static_cast<std::size_t>(colour)] > counts[static_cast<std::size_t>(best)]) best = colour;
  return counts[static_cast<std::size_t>(best)] > 0 ? static_cast<BubbleColors>(best) : BubbleColors::None;
}

void BoardState::markReachableBubbles() {
  for (BubbleRow& row : grid)
    for (engine::RefPtr<Bubble>& bubble : row)
      if (bubble) bubble->reachState = kNotReached;
  const float width = boardSize.width;
  const float topLimit = topLinePosition().y;
  // Below the last row no point maps to a cell, so those steps need no look-up;
  // a point one unit inside that zone stays clear of the rounding at its edge.
  const bool turned = levelMode == kModeRotating;
  const float belowGrid = turned ? -1.0e9f : lowestGridEdge() - 1.0f;
  const CellMapping mapping = cellMapping();
  for (const float dx : rayStepsX()) {
    float side = 1.0f;
    float offset = 0;
    float height = 0;
    for (int step = 0; step < kRaySteps; ++step) {
      offset += dx * side;
      height += kRayStepHeight;
      const engine::Vec2 point{cannonPosition.x + offset, cannonPosition.y + height};
      // The step that touches a side wall is lost; the ray goes on mirrored.
      if (point.x >= width - kRayWallMargin || point.x <= kRayWallMargin) {
        side = -side;
        continue;
      }
      if (point.y < belowGrid) continue;
      const PlateIdx cell = turned ? positionToCell(point) : mapping.cellAt(point);
      if (!isValidCell(cell)) continue;
      if (point.y >= topLimit) break;
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr) continue;
      if (bubble->kind == static_cast<int>(BubbleTypes::Empty) || bubble->phantomState == kPhantomFaded ||
          bubble->kind == static_cast<int>(BubbleTypes::ColourToken)) {
        bubble->reachState = kReached;
        continue;
      }
      if (bubble->reachState == kNotReached) {
        bubble->reachState = kReached;
        bubble->column = cell.column;
        bubble->row = cell.row;
      }
      break;
    }
  }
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
  walkDepthFirst(*this, start, [this](PlateIdx cell) {
    Bubble* bubble = bubbleAt(cell);
    if (bubble == nullptr || bubble->connectState != kUnvisited) return false;
    if (!bubble->isEmpty()) {
      bubble->connectState = kConnected;
      return true;
    }
    // An empty cell counts as hanging only through a connected linked bubble, and passes nothing on.
    bubble->connectState = kNotConnected;
    for (const Bubble* neighbour : getNeighbourBubbles(cell))
      if (neighbour->kind == static_cast<int>(BubbleTypes::Linked) && neighbour->connectState == kConnected) {
        bubble->connectState = kConnected;
        break;
      }
    return false;
  });
}
