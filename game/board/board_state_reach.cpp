// Shot reach: the bubbles a shot from the cannon can hit first, through side-wall
// bounces, that have a free cell next to them that a shot reaches too.
#include <algorithm>
#include <vector>

#include "game/board/board_state.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/core/game_flags.h"

namespace {

constexpr float kTopLimit = 1280.0f;
constexpr float kTallTopLimit = 1440.0f;

bool sameSweep(const ReachTargetsSweep& a, const ReachTargetsSweep& b) {
  return a.cannon.x == b.cannon.x && a.cannon.y == b.cannon.y && a.width == b.width && a.firstRowY == b.firstRowY &&
         a.topLimit == b.topLimit && a.belowGrid == b.belowGrid && a.aboveGrid == b.aboveGrid;
}

}  // namespace

float BoardState::turnedGridTop() const {
  // However the board turns, its cells stay within this distance of the pivot:
  // the farthest corner cell's centre, with room for the cell and half a cell's shift.
  const engine::Vec2 centre = cellToPositionRaw(rotationPivot);
  float farthest = 0;
  for (const PlateIdx corner : {PlateIdx{0, 0}, PlateIdx{columnCount - 1, 0}, PlateIdx{0, rowCount - 1},
                                PlateIdx{columnCount - 1, rowCount - 1}})
    farthest = std::max(farthest, cellToPositionRaw(corner).distance(centre));
  return centre.y + farthest + 2 * cellWidth + static_cast<float>(rowPitch());
}

std::vector<Bubble*> BoardState::findReachableBubbles() {
  // Below the last row no point maps to a cell: those steps need no look-up.
  const bool turned = levelMode == kModeRotating;
  ReachTargetsSweep sweep{cannonPosition, boardSize.width, cellToPosition(PlateIdx{0, 0}).y,
                          isTallScreen() ? kTallTopLimit : kTopLimit, turned ? -1.0e9f : lowestGridEdge() - 1.0f};
  if (turned) sweep.aboveGrid = turnedGridTop();
  const auto shielded = [this](const Bubble* bubble) { return isShieldedByRotor(bubble); };
  // The turned board maps points by its angle: its rays are traced anew each time.
  if (turned) return findReachableTargets(kPlayReachTargets, gridView(), ScreenCells(*this), sweep, shielded);
  const CellMapping mapping = cellMapping();
  if (!reachRays_ || !sameSweep(reachRays_->sweep(), sweep) || !(reachRaysMapping_ == mapping)) {
    if (reachRays_)
      reachRays_->reset(kPlayReachTargets, sweep);
    else
      reachRays_.emplace(kPlayReachTargets, sweep, true);
    reachRaysMapping_ = mapping;
  }
  return findReachableTargets(kPlayReachTargets, gridView(), ScreenCells(*this), *reachRays_, shielded);
}
