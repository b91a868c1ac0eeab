// Reading level files: every level file is stored with the level key applied by
// position, and every reader decodes it the same way. Also the cutting of level
// text into pieces, the lenient number reading and the bounded store updates
// the text formats share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bounds that keep a damaged level file from giving a board a grid it cannot build.
inline constexpr int kMaxLevelColumns = 64;
inline constexpr int kMaxLevelRows = 2000;

// XORs byte i with key byte (offset + i) mod 28; offset is where the bytes start in the file.
void decodeLevelBytes(std::vector<std::uint8_t>& bytes, std::size_t offset = 0);
// The level text of decoded bytes: up to the first NUL, or all of them.
std::string levelTextFromBytes(const std::vector<std::uint8_t>& decoded);
// Reads a level file through the engine's search paths and decodes it. A missing
// file gives an empty text, a log line and false: the text formats then read an
// empty level, the configuration formats keep the level read before.
bool readLevelText(const std::string& fileName, std::string& text);
// The text buffer the level readers read their files into, one per thread and
// reused from read to read. A reader holds it only until its parse returns.
std::string& levelTextBuffer();

// Calls `visit` with every piece of the text cut at `separator`, empty pieces
// included (the empty text is one empty piece), as splitString cuts it, but
// without building a list: the readers walk long cell lists this way.
template <typename Visit>
void forEachPiece(std::string_view text, char separator, Visit&& visit) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != separator) continue;
    visit(text.substr(start, i - start));
    start = i + 1;
  }
}

// The pieces between single separator characters, empty pieces kept, as views into
// the text: what splitString(text, {separator}, false) gives, without a copy per piece.
std::vector<std::string_view> splitLevelText(std::string_view text, char separator);
// The same into a vector the caller keeps, so that a loop over lines reuses it.
void splitLevelText(std::string_view text, char separator, std::vector<std::string_view>& pieces);

// Optional leading blanks and sign, then decimal digits up to the first other
// character; no digits read as 0, values beyond int saturate.
int parseLevelInt(std::string_view token);
// The integers of a "/"-separated list value, empty parts read as 0.
std::vector<int> parseLevelIntList(std::string_view value);
// The first `capacity` integers of such a list into `out`; returns how many parts the list has.
std::size_t parseLevelInts(std::string_view value, int* out, std::size_t capacity);
// The three star scores from the 3-star score: third / 3, 2 x third / 3, third.
std::vector<int> starScoresFromThird(int third);
// A grid size a board can be built with: 1 to kMaxLevelColumns columns, 0 to kMaxLevelRows rows.
bool isUsableGridSize(int columns, int rows);

// Store updates of the list values both text formats carry; a value with too few
// parts changes nothing, a size no board can take is logged and ignored.
void applyGridSizeValue(std::string_view value);
void applyShotLimitValue(std::string_view value);
void applyStarScoresValue(std::string_view value);
