// Feeds arbitrary text to the XML level reader, and its cell codes to the cell-code
// parser, and checks that every cell lies in the grid.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/config_level_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  LevelStore::parseXmlBubbleCode(text.substr(0, 3));
  if (!LevelStore::parseXmlLevel(2001 + (size > 0 ? data[0] : 0), text)) return 0;
  checkGridAndLists();
  if (!isUsableGridSize(LevelStore::cx, LevelStore::cy)) {
    require(LevelStore::bubbleCoinfigDatas.empty());
    return 0;
  }
  checkConfigCells();
  return 0;
}
