// Feeds arbitrary bytes to the keyword level reader, as plain text and as a file
// decoded with the level key, and checks that the grid is one the board can index.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/level_fuzz_support.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

void checkGrid() {
  checkColoursAndJars();
  if (LevelStore::bubbles.size() != LevelStore::bubbleExtras.size()) std::abort();
  if (LevelStore::bubbles.size() > static_cast<std::size_t>(kMaxLevelRows)) std::abort();
  if (LevelStore::bubbles.empty()) return;
  const std::size_t width = LevelStore::bubbles.front().size();
  if (width == 0 || width > static_cast<std::size_t>(kMaxLevelColumns)) std::abort();
  for (std::size_t i = 0; i < LevelStore::bubbles.size(); ++i)
    if (LevelStore::bubbles[i].size() != width || LevelStore::bubbleExtras[i].size() != width) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int level = size > 0 ? data[0] * 4 : 1;
  LevelStore::parseKeywordLevel(level, std::string(reinterpret_cast<const char*>(data), size));
  checkGrid();
  std::vector<std::uint8_t> bytes(data, data + size);
  decodeLevelBytes(bytes);
  LevelStore::parseKeywordLevel(level, levelTextFromBytes(bytes));
  checkGrid();
  LevelStore::levelSet = kLevelSetKeyword;
  LevelStore::hasLevelCells();
  return 0;
}
