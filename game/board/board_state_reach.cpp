// Shot reach: the bubbles a shot from the cannon can hit first, through side-wall
// bounces, that have a free cell next to them that a shot reaches too.
#include <vector>

#include "game/board/board_state.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/core/game_flags.h"

namespace {

constexpr float kTopLimit = 1280.0f;
constexpr float kTallTopLimit = 1440.0f;

}  // namespace

std::vector<Bubble*> BoardState::findReachableBubbles() {
  // Below the last row no point maps to a cell: those steps need no look-up.
  const bool turned = levelMode == kModeRotating;
  const ReachTargetsSweep sweep{cannonPosition, boardSize.width, cellToPosition(PlateIdx{0, 0}).y,
                                isTallScreen() ? kTallTopLimit : kTopLimit, turned ? -1.0e9f : lowestGridEdge() - 1.0f};
  return findReachableTargets(kPlayReachTargets, gridView(), ScreenCells(*this), sweep,
                              [this](const Bubble* bubble) { return isShieldedByRotor(bubble); });
}
