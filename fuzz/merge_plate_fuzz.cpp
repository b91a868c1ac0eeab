// Feeds arbitrary bytes to the merge game's stored-text readers, the plate
// ("merge_plate"), the bubble timers ("merge_bubbles"), the album's bits
// ("merge_item_unlock", "merge_item_claim") and the orders
// ("merge_order_datas"). Nothing may crash; a read plate holds 63 cells, each
// empty or a valid item on a valid cell, and writes back to a text that reads
// as the same cells; timers lie on the grid; album bits number at least 272 and
// write back to the same bits; read orders write back to the same orders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_order.h"
#include "game/merge/layer_merge_set.h"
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

  const std::vector<bool> bits = LayerMergeSet::parseBits(text);
  if (bits.size() < static_cast<std::size_t>(LayerMergeSet::kBits)) std::abort();
  if (LayerMergeSet::parseBits(LayerMergeSet::formatBits(bits)) != bits) std::abort();

  std::vector<MergeOrderData> orders;
  if (LayerMergeOrder::parseOrders(text, orders)) {
    const std::string written = LayerMergeOrder::formatOrders(orders);
    std::vector<MergeOrderData> again;
    if (!LayerMergeOrder::parseOrders(written, again) || LayerMergeOrder::formatOrders(again) != written) std::abort();
  }
  return 0;
}
