// Feeds arbitrary text to the JSON level reader and checks that the cells lie in
// the grid and that the boss set-up holds no empty path and a weight per throw cell.
// Path points may lie outside the grid: the board refuses them where it walks a path.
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
  for (const auto& path : boss.throwPaths) require(!path.empty());
  return 0;
}
