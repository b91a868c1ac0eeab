// Feeds arbitrary bytes to the compact level reader and checks that every cell it
// keeps lies in its grid and that the saved header reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/level_fuzz_support.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

void checkCells() {
  if (LevelStore::cx < 1 || LevelStore::cx > kMaxLevelColumns) std::abort();
  if (LevelStore::cy < 0 || LevelStore::cy > kMaxLevelRows) std::abort();
  if (LevelStore::startLine < 0 || LevelStore::startLine > kMaxLevelRows) std::abort();
  for (const BubbleData& cell : LevelStore::bubbleDatas)
    if (cell.col < 0 || cell.col >= LevelStore::cx || cell.row < 0 || cell.row >= LevelStore::cy) std::abort();
  checkColoursAndJars();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int level = 851 + (size > 0 ? data[0] : 0);
  LevelStore::parseCompactLevel(level, std::string(reinterpret_cast<const char*>(data), size));
  checkCells();
  const int cy = LevelStore::cy;
  LevelStore::parseCompactLevel(level, LevelStore::buildLevelSettingsText());
  checkCells();
  if (LevelStore::cy != cy || LevelStore::mode != 2 || LevelStore::cx != 12) std::abort();
  std::vector<std::uint8_t> bytes(data, data + size);
  decodeLevelBytes(bytes);
  LevelStore::parseCompactLevel(level, levelTextFromBytes(bytes));
  checkCells();
  return 0;
}
