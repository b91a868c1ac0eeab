// Feeds arbitrary bytes to the merge game's stored-text readers, the plate
// ("merge_plate") and the bubble timers ("merge_bubbles"). Nothing may crash;
// a read plate holds 63 cells, each empty or a valid item on a valid cell, and
// writes back to a text that reads as the same cells; timers lie on the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/merge/layer_merge_board.h"
#include "game/merge/node_merge_item.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::vector<MergePlateCell> cells;
  const bool found = LayerMergeBoard::parsePlate(text, cells);
  if (cells.size() != static_cast<std::size_t>(LayerMergeBoard::kCells)) std::abort();
  for (int k = 0; k < LayerMergeBoard::kCells; ++k) {
    const MergePlateCell& cell = cells[k];
    if (cell.family == kMergeNoItem) continue;
    if (!NodeMergeItem::isValidItem(cell.family, cell.level)) std::abort();
    if (!LayerMergeBoard::isValidCell(k % LayerMergeBoard::kColumns, k / LayerMergeBoard::kColumns)) std::abort();
  }
  if (found) {
    std::vector<MergePlateCell> again;
    if (!LayerMergeBoard::parsePlate(LayerMergeBoard::formatPlate(cells), again)) std::abort();
    for (int k = 0; k < LayerMergeBoard::kCells; ++k)
      if (again[k].family != cells[k].family || (cells[k].family != kMergeNoItem && again[k].level != cells[k].level))
        std::abort();
  }

  for (const MergeBubbleRecord& r : NodeMergeItem::parseMergeBubbles(text))
    if (!LayerMergeBoard::isOnGrid(r.column, r.row)) std::abort();
  return 0;
}
