// The park tibbo's area and path on the board state: which free cells join the
// bottom rows or the tibbo, the highest of them as the tibbo's target, and the
// depth-first path search over open cells that the winged flight shares. No
// scene graph needed, so tests drive them on small boards.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/board/board_state.h"

class Bubble;

// Paths longer than this end the search of the other branches.
inline constexpr std::size_t kLongPathCells = 30;
// The depth field's "not reached yet", set on every bubble before a search.
inline constexpr float kPathFarDepth = 100000;

// Marks connectState over rows startRow..0: 1 for free cells joined to the
// start row or to the tibbo's cell, 0 for the rest, and sets parkTarget to the
// highest joined cell, nearest column 5 on a tie. lowestRowCount is recounted first.
void markParkArea(BoardState& board, int startRow, std::optional<PlateIdx> tibboCell);
// Spreads the area from a joined cell to its unvisited neighbours.
void spreadParkArea(BoardState& board, PlateIdx cell);
// The shortest path found from `from` to `to` (or to any row-0 cell) over cells
// whose `open` field is 1; each bubble's markDelay keeps the best depth that
// reached it. Starts with `from`; just `from` when no path was found.
std::vector<PlateIdx> findBoardPath(const BoardState& board, PlateIdx from, PlateIdx to, int depth,
                                    std::int32_t Bubble::*open);
