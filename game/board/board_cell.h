// One cell of the board grid and a row of the grid's bubbles: the types both
// boards and their shared rules speak in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "game/bubbles/bubble.h"

// One cell of the hexagonal grid. Rows count from the top; odd rows sit half a
// cell to the right. Passed packed in one 64-bit word: column low, row high.
struct PlateIdx {
  std::int32_t column = 0;
  std::int32_t row = 0;

  static PlateIdx unpack(std::uint64_t word);
  std::uint64_t pack() const;
  bool operator==(const PlateIdx& other) const;
  PlateIdx operator+(const PlateIdx& other) const;
};

// The cell that stands for no cell.
inline constexpr PlateIdx kNoCell{-1, -1};

using BubbleRow = std::vector<engine::RefPtr<Bubble>>;
