// Feeds arbitrary text to the JSON level reader and checks that the cells lie in
// the grid and that the boss set-up is one the board can walk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/config_level_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int level = size > 0 ? data[0] % 24 : 1;
  if (!LevelStore::parseJsonLevel(level, std::string(reinterpret_cast<const char*>(data), size))) return 0;
  checkGridAndLists();
  checkConfigCells();
  const DefeatData& boss = LevelStore::defeatData;
  require(boss.throwWeights.size() == boss.throwBubbles.size());
  for (int weight : boss.throwWeights) require(weight >= 1 && weight <= 100);
  for (const auto& path : boss.throwPaths) {
    require(!path.empty());
    for (const GridPoint& p : path) require(p.x >= 0 && p.x < LevelStore::cx && p.y >= 0 && p.y < kMaxLevelRows);
  }
  return 0;
}
