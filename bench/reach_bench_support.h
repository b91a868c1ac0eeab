// The bare baseline of the shot-reach sweep: the same 650 rays from the same
// cannon with the same steps and wall bounces, one cell look-up per step over a
// plain array of the board's cells, stopping where the board's sweep stops.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"

namespace quillow::bench {

inline constexpr int kReachRays = 650;
inline constexpr int kReachRaySteps = 100;

// What a step finds in a cell: nothing to do, a free cell to mark, or the end of the ray.
enum ReachCell : std::uint8_t { kPassCell = 0, kFreeCell = 1, kStopCell = 2 };

struct PlainReachBoard {
  BoardState::CellMapping mapping{};
  int columns = 0;
  int rows = 0;
  float firstRowY = 0;
  float width = 720;
  std::vector<std::uint8_t> cells;
  std::vector<std::uint8_t> reached;
  std::array<float, kReachRays> stepX{};
  std::array<float, kReachRays> stepY{};
};

// The plain copy of a board: invalid cells and holes pass, empty bubbles are free, the rest stop a ray.
inline PlainReachBoard plainReachBoard(const BoardState& board) {
  PlainReachBoard plain;
  plain.mapping = board.cellMapping();
  plain.columns = board.columnCount;
  plain.rows = board.rowCount;
  plain.firstRowY = board.cellToPosition(PlateIdx{0, 0}).y;
  plain.width = board.boardSize.width;
  plain.cells.assign(static_cast<std::size_t>(plain.columns * plain.rows), kPassCell);
  plain.reached.assign(plain.cells.size(), 0);
  for (int row = 0; row < plain.rows; ++row)
    for (int column = 0; column < plain.columns; ++column) {
      const PlateIdx cell{column, row};
      const Bubble* bubble = board.bubbleAt(cell);
      if (!board.isValidCell(cell) || bubble == nullptr) continue;
      plain.cells[static_cast<std::size_t>(row * plain.columns + column)] = bubble->isEmpty() ? kFreeCell : kStopCell;
    }
  for (int ray = 0; ray < kReachRays; ++ray) {
    const float angle = -65.0f + 0.2f * static_cast<float>(ray);
    float x = 20.0f / std::tan((angle - 90.0f) / 360.0f * 2.0f * 3.1415925f);
    float y = 20.0f;
    while (std::fabs(x) > 20.0f) {
      x *= 0.5f;
      y *= 0.5f;
    }
    plain.stepX[static_cast<std::size_t>(ray)] = x;
    plain.stepY[static_cast<std::size_t>(ray)] = y;
  }
  return plain;
}

// The sweep itself; returns the free cells reached, so that nothing is optimised away.
inline int plainReachSweep(PlainReachBoard& plain, engine::Vec2 cannon) {
  const BoardState::CellMapping& m = plain.mapping;
  int reached = 0;
  for (int ray = 0; ray < kReachRays; ++ray) {
    float x = cannon.x;
    float y = cannon.y;
    float dx = plain.stepX[static_cast<std::size_t>(ray)];
    const float dy = plain.stepY[static_cast<std::size_t>(ray)];
    for (int step = 0; step < kReachRaySteps; ++step) {
      x += dx;
      y += dy;
      if (x >= plain.width - 15 || x <= 15) {
        dx = -dx;
        continue;
      }
      if (y >= plain.firstRowY) break;
      const auto row = static_cast<int>((m.top - y) / m.pitch);
      const auto column = static_cast<int>((x - m.edge - ((row & 1) != 0 ? m.width * 0.5f : 0.0f)) / m.width);
      if (row < 0 || row >= plain.rows || column < 0 || column >= plain.columns) continue;
      const auto at = static_cast<std::size_t>(row * plain.columns + column);
      const std::uint8_t cell = plain.cells[at];
      if (cell == kStopCell) break;
      if (cell == kFreeCell && plain.reached[at] == 0) {
        plain.reached[at] = 1;
        ++reached;
      }
    }
  }
  for (std::uint8_t& flag : plain.reached) flag = 0;
  return reached;
}

}  // namespace quillow::bench
