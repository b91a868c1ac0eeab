// Feeds arbitrary text to the readers of the older level formats (the first byte
// picks one) and to the row-table cell parser, and checks what the board would read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/config_level_fuzz_support.h"

namespace {

// Looks at rows alone and says nothing of columns. The cells are LevelStore's shared list, so it
// is called after a reader has returned true.
void checkCompactCells() {
  for (const BubbleData& cell : LevelStore::bubbleDatas) require(cell.row >= 0 && cell.row < kMaxLevelRows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The empty input has returned above, so size - 1 cannot wrap.
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Gives levels 0 to 31. The same byte picks the format: 42 reads level 5 with the grid JSON
  // reader.
  const int level = data[0] / 8;
  LevelStore::parseRowTableCell(text.substr(0, 24));
  switch (data[0] % 5) {
    case 0: {
      const std::size_t cut = text.find('\n');
      // Without a newline, cut is npos: the star text is empty and substr(0, cut) passes the whole
      // text as rows.
      const std::string stars = cut == std::string::npos ? std::string() : text.substr(cut + 1);
      if (LevelStore::parseRowTableLevel(level, text.substr(0, cut), stars)) {
        checkCompactCells();
        require(LevelStore::starScores.size() == 3);
      }
      break;
    }
    case 1:
      if (LevelStore::parseGridXmlLevel(level, text)) {
        checkCompactCells();
        checkGridAndLists();
      }
      break;
    case 2:
      if (LevelStore::parseGridJsonLevel(level, text)) {
        checkCompactCells();
        checkGridAndLists();
      }
      break;
    case 3:
      if (LevelStore::parseCardLevel(text)) require(LevelStore::starScores.size() >= 3);
      break;
    default:
      // LevelStore is static, so known sizes are set first; the checks below then don't depend on
      // an earlier input.
      LevelStore::boosterFills.assign(4, 0.0f);
      LevelStore::starScores.assign(3, 0);
      if (LevelStore::parsePlistLevelSettings(text)) {
        require(LevelStore::boosterFills.size() == 4);
        require(LevelStore::starScores.size() >= 3);
      }
      break;
  }
  return 0;
}
