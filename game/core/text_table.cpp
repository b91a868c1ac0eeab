/*
 * Loads a table file, XORs each byte with one mask and splits the result in a single pass, handing
 * cells and row ends to callbacks as they are met.
 */
#include "game/core/text_table.h"

#include <vector>

#include "engine/system/file_utils.h"
#include "game/core/asset_ciphers.h"

namespace {

constexpr std::size_t kByteOrderMarkSize = 3;

}  // namespace

std::string readTextTableFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  engine::FileUtils::getInstance()->getDataFromFile(path, bytes);
  std::string text(bytes.size(), '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<char>(bytes[i] ^ kTextTableMask);
  return text;
}

void parseTextTable(std::string_view unmasked,
                    const std::function<void(std::size_t row, std::size_t cell, std::string&& text)>& onCell,
                    const std::function<void(std::size_t row)>& onRowEnd) {
  if (unmasked.size() <= kByteOrderMarkSize) return;
  std::size_t row = 0;
  std::size_t cell = 0;
  std::string text;
  for (std::size_t i = kByteOrderMarkSize; i < unmasked.size(); ++i) {
    const char c = unmasked[i];
    if (c == '\t') {
      // After the mark, "a", TAB, "b", LF gives onCell(0, 0, "a"), onCell(0, 1, "b"), onRowEnd(0).
      onCell(row, cell++, std::move(text));
      // A moved-from string has unspecified content, so it is emptied before it collects the next
      // cell.
      text.clear();
    } else if (c == '\n') {
      onCell(row, cell, std::move(text));
      text.clear();
      onRowEnd(row);
      ++row;
      cell = 0;
    } else {
      text.push_back(c == '#' ? '\n' : c);
    }
  }
}
