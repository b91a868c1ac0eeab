// What hangs from the top, for both boards: the local holds (start line, nets,
// floaters and the holding kinds), the flood from every held bubble, and the
// count of the loose ones. A board hands in its grid and the rule values where
// the boards differ.
#pragma once

#include <functional>

#include "engine/core/geometry.h"
#include "game/board/board_rules.h"

// Where the play board and the editor board decide differently what hangs.
struct HoldRule {
  // The boss, its parts, the skull and the mechanic villain hold on their own,
  // as the colour token does on any board.
  bool bossKindsHold = true;
  // A linked bubble holds by its neighbours only while it is unmarked itself.
  bool linkedHoldsOnlyUnmarked = true;
  // The flood makes an empty cell next to a held linked bubble held too.
  bool linkedHoldsEmptyCells = true;
  // A marked bubble the flood reaches is held and passes the hold on; else it
  // stays loose. A marked bubble that holds by itself spreads on either board.
  bool markedPassHold = true;
  // On the rotating board a bubble too far from the pivot falls, held or not.
  bool farFromPivotFalls = true;
  // The local holds and the count take the first row below the filled ones too.
  bool takesRowBelowFilled = true;
};
inline constexpr HoldRule kPlayHoldRule{};
inline constexpr HoldRule kEditorHoldRule{.bossKindsHold = false,
                                          .linkedHoldsOnlyUnmarked = false,
                                          .linkedHoldsEmptyCells = false,
                                          .markedPassHold = false,
                                          .farFromPivotFalls = false,
                                          .takesRowBelowFilled = false};

// A board's grid for the hanging flood: the rows from the top down to the lowest
// filled one and, on a rotating board, the cell centres and the pivot cell.
struct HoldBoard {
  GridView view;
  int filledRows = 0;
  bool rotating = false;
  float cellWidth = 0;
  PlateIdx pivot = kNoCell;
  std::function<engine::Vec2(PlateIdx)> cellCentre = nullptr;
};

// connectState 1 for every bubble that hangs from the top line, a net or a
// holding kind, directly or through neighbours, 0 for an empty cell the flood
// reached, -1 for the loose ones. Returns the number of loose non-empty bubbles.
int markConnectedToTop(const HoldBoard& board, const HoldRule& rule);
