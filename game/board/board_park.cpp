// The park tibbo's area marks and target, and the board's depth-first path
// search over open cells.
#include "game/board/board_park.h"

#include <algorithm>
#include <cstdlib>

#include "game/bubbles/bubble.h"

namespace {

constexpr std::int32_t kUnvisited = -1;
constexpr std::int32_t kOutside = 0;
constexpr std::int32_t kJoined = 1;
// The tibbo aims at the middle column of its highest row.
constexpr std::int32_t kTargetColumn = 5;
// Longer than any path a board holds: no continuation found yet.
constexpr std::size_t kNoBestLength = 200;

bool isFree(const Bubble* bubble) { return bubble != nullptr && bubble->isPathTarget(); }

// A higher row wins, then the column nearer the middle; the first of equals stays.
void offerTarget(BoardState& board, PlateIdx cell) {
  const PlateIdx target = board.parkTarget;
  if (cell.row < target.row ||
      (cell.row == target.row && std::abs(cell.column - kTargetColumn) < std::abs(target.column - kTargetColumn)))
    board.parkTarget = cell;
}

}  // namespace

void markParkArea(BoardState& board, int startRow, std::optional<PlateIdx> tibboCell) {
  board.lowestRowCount = board.countRowsToLowestBubble();
  int b = board.lowestRowCount - 1;
  if (board.levelMode == BoardState::kModePark && board.parkTarget.column == -1)
    b = std::min(board.lowestRowCount + 4, board.rowCount - 1);
  const int c = std::max(b, startRow);
  board.parkTarget = PlateIdx{kTargetColumn, board.lowestRowCount};
  if (c < 0) return;

  std::vector<PlateIdx> starts;
  for (int r = std::min(c, board.rowCount - 1); r >= 0; --r)
    for (int column = 0; column < board.columnCount; ++column) {
      const PlateIdx cell{column, r};
      Bubble* bubble = board.bubbleAt(cell);
      if (bubble == nullptr) continue;
      if (!isFree(bubble) || !board.isValidCell(cell)) {
        bubble->connectState = kOutside;
      } else if (r == c) {
        bubble->connectState = kJoined;
        starts.push_back(cell);
        offerTarget(board, cell);
      } else if (tibboCell && *tibboCell == cell) {
        bubble->connectState = kJoined;
        starts.push_back(cell);
      } else {
        bubble->connectState = kUnvisited;
      }
    }
  for (const PlateIdx& cell : starts)
    if (board.bubbleAt(cell)->connectState == kJoined) spreadParkArea(board, cell);
}

void spreadParkArea(BoardState& board, PlateIdx cell) {
  // Recursive, so that the cells are reached in the order that settles equal targets;
  // each cell is entered once, so the depth stays within the board's cells.
  for (const PlateIdx& next : board.getNeighbours(cell)) {
    Bubble* bubble = board.bubbleAt(next);
    if (bubble == nullptr || bubble->connectState != kUnvisited) continue;
    if (!isFree(bubble)) {
      bubble->connectState = kOutside;
      continue;
    }
    bubble->connectState = kJoined;
    offerTarget(board, next);
    spreadParkArea(board, next);
  }
}

std::vector<PlateIdx> findBoardPath(const BoardState& board, PlateIdx from, PlateIdx to, int depth,
                                    std::int32_t Bubble::*open) {
  std::vector<PlateIdx> path{from};
  if (Bubble* start = board.bubbleAt(from)) start->markDelay = static_cast<float>(depth);
  std::vector<PlateIdx> best;
  std::size_t bestLength = kNoBestLength;
  const auto endsPath = [&to](PlateIdx cell) { return cell == to || cell.row == 0; };
  for (const PlateIdx& next : board.getNeighbours(from)) {
    Bubble* bubble = board.bubbleAt(next);
    if (bubble == nullptr || bubble->*open != kJoined) continue;
    if (endsPath(next)) {
      if (bestLength > 1) best = {next};
      break;
    }
    if (static_cast<float>(depth + 1) >= bubble->markDelay) continue;
    std::vector<PlateIdx> sub = findBoardPath(board, next, to, depth + 1, open);
    const std::size_t length = sub.size();
    if (length >= 1 && length < bestLength && endsPath(sub.back())) {
      best = std::move(sub);
      bestLength = length;
    }
    if (length > kLongPathCells) break;
  }
  path.insert(path.end(), best.begin(), best.end());
  return path;
}
