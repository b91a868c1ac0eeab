// Shot reach: the bubbles a shot from the cannon can hit first, through side-wall
// bounces, that have a free cell next to them that a shot reaches too.
#include <cmath>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/core/game_flags.h"

namespace {

// 650 rays from -65 degrees in steps of 0.2, each of up to 100 steps 20 points high.
constexpr int kRayCount = 650;
constexpr float kFirstRayAngle = -65.0f;
constexpr float kRayAngleStep = 0.2f;
constexpr int kRaySteps = 100;
constexpr float kRayStepHeight = 20.0f;
// A step never moves further sideways than this; steeper rays take shorter steps.
constexpr float kRayStepWidthLimit = 20.0f;
constexpr float kRayWallMargin = 15.0f;
constexpr float kRayPi = 3.1415925f;
constexpr float kTopLimit = 1280.0f;
constexpr float kTallTopLimit = 1440.0f;
constexpr float kReachedMark = 0.0f;

}  // namespace

std::vector<Bubble*> BoardState::findReachableBubbles() {
  clearAllMarks();
  std::vector<Bubble*> hits;
  const float width = boardSize.width;
  const float topLimit = isTallScreen() ? kTallTopLimit : kTopLimit;
  const float firstRowY = cellToPosition(PlateIdx{0, 0}).y;
  // Below the last row no point maps to a cell: those steps need no look-up.
  const bool turned = levelMode == kModeRotating;
  const float belowGrid = turned ? -1.0e9f : lowestGridEdge() - 1.0f;
  const CellMapping mapping = cellMapping();
  for (int ray = 0; ray < kRayCount; ++ray) {
    const float angle = kFirstRayAngle + kRayAngleStep * static_cast<float>(ray);
    const float t = std::tan((angle - 90.0f) / 360.0f * 2.0f * kRayPi);
    // Halved by the size of the sideways part, so rays to either side step alike;
    // a bounce only turns the sign, so the halving holds for the whole ray.
    float stepX = kRayStepHeight / t;
    float stepY = kRayStepHeight;
    while (std::fabs(stepX) > kRayStepWidthLimit) {
      stepX *= 0.5f;
      stepY *= 0.5f;
    }
    float side = 1.0f;
    engine::Vec2 offset{0, 0};
    for (int step = 0; step < kRaySteps; ++step) {
      offset.x += stepX * side;
      offset.y += stepY;
      const engine::Vec2 point{cannonPosition.x + offset.x, cannonPosition.y + offset.y};
      if (point.x >= width - kRayWallMargin || point.x <= kRayWallMargin) {
        side = -side;
        continue;
      }
      if (point.y < belowGrid) continue;
      const PlateIdx cell = turned ? positionToCell(point) : mapping.cellAt(point);
      if (cell.column < 0 || cell.row < startLine || cell.row >= rowCount ||
          cell.column >= ((cell.row & 1) != 0 ? columnCount - 1 : columnCount))
        continue;
      if (point.y >= firstRowY || point.y >= topLimit) break;
      Bubble* bubble = bubbleAt(cell);
      if (bubble == nullptr) continue;
      if (bubble->isEmpty()) {
        if (bubble->markDelay == kUnmarked) {
          bubble->markDelay = kReachedMark;
          bubble->column = cell.column;
          bubble->row = cell.row;
        }
        continue;
      }
      if (bubble->isRemovableByEffect() && bubble->markDelay == kUnmarked && bubble->color() != BubbleColors::None &&
          !isShieldedByRotor(bubble)) {
        bubble->markDelay = kReachedMark;
        bubble->column = cell.column;
        bubble->row = cell.row;
        hits.push_back(bubble);
      }
      break;
    }
  }
  std::vector<Bubble*> reachable;
  for (Bubble* hit : hits)
    for (const Bubble* neighbour : getNeighbourBubbles(PlateIdx{hit->column, hit->row}))
      if (neighbour->isEmpty() && neighbour->markDelay == kReachedMark) {
        reachable.push_back(hit);
        break;
      }
  return reachable;
}
