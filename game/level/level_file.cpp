#include "game/level/level_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "game/level/level_key.h"
#include "game/level/level_store.h"

namespace {

// The key repeated over a block of whole key lengths, so that decoding is a plain
// XOR of two arrays, which the compiler vectorises.
constexpr std::size_t kKeyStreamLength = kLevelKeyLength * 64;
const std::array<std::uint8_t, kKeyStreamLength>& keyStream() {
  static const std::array<std::uint8_t, kKeyStreamLength> stream = [] {
    std::array<std::uint8_t, kKeyStreamLength> s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::uint8_t>(kLevelKey[i % kLevelKeyLength]);
    return s;
  }();
  return stream;
}

// XORs byte i with the key byte of file position offset + i.
template <typename Byte>
void applyLevelKey(Byte* bytes, std::size_t size, std::size_t offset) {
  const std::uint8_t* stream = keyStream().data();
  std::size_t start = offset % kLevelKeyLength;
  for (std::size_t done = 0; done < size;) {
    const std::size_t n = std::min(size - done, kKeyStreamLength - start);
    Byte* block = bytes + done;
    const std::uint8_t* key = stream + start;
    for (std::size_t i = 0; i < n; ++i) block[i] = static_cast<Byte>(static_cast<std::uint8_t>(block[i]) ^ key[i]);
    done += n;
    start = 0;
  }
}

}  // namespace

void decodeLevelBytes(std::vector<std::uint8_t>& bytes, std::size_t offset) {
  applyLevelKey(bytes.data(), bytes.size(), offset);
}

std::string levelTextFromBytes(const std::vector<std::uint8_t>& decoded) {
  const auto end = std::find(decoded.begin(), decoded.end(), std::uint8_t{0});
  return std::string(decoded.begin(), end);
}

bool readLevelText(const std::string& fileName, std::string& text) {
  // The file is read straight into the text and decoded in place there. Level
  // files ship with the game, so a level read again comes from memory.
  if (!engine::FileUtils::getInstance()->getPackagedStringFromFile(fileName, text)) {
    ENGINE_LOG_WARN("level file %s is missing", fileName.c_str());
    return false;
  }
  if (text.empty()) ENGINE_LOG_WARN("level file %s is empty", fileName.c_str());
  applyLevelKey(text.data(), text.size(), 0);
  const std::size_t end = text.find('\0');
  if (end != std::string::npos) text.resize(end);
  return true;
}

std::string& levelTextBuffer() {
  // Kept for the thread's life: once it has grown to the largest level, a read
  // allocates nothing, which spares the allocator a large request per level.
  thread_local std::string buffer;
  return buffer;
}

int parseLevelInt(std::string_view token) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  while (i < n && (token[i] == ' ' || (token[i] >= '\t' && token[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < n && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  long long value = 0;
  for (; i < n && token[i] >= '0' && token[i] <= '9'; ++i) {
    value = value * 10 + (token[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::vector<int> starScoresFromThird(int third) {
  // The doubled score is taken in 64 bits so that a huge file value cannot overflow.
  const long long doubled = 2LL * third / 3;
  return {third / 3, static_cast<int>(doubled), third};
}

bool isUsableGridSize(int columns, int rows) {
  return columns >= 1 && columns <= kMaxLevelColumns && rows >= 0 && rows <= kMaxLevelRows;
}

void splitLevelText(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  pieces.clear();
  forEachPiece(text, separator, [&pieces](std::string_view piece) { pieces.push_back(piece); });
}

std::vector<std::string_view> splitLevelText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  splitLevelText(text, separator, pieces);
  return pieces;
}

std::size_t parseLevelInts(std::string_view value, int* out, std::size_t capacity) {
  std::size_t count = 0;
  forEachPiece(value, '/', [&](std::string_view part) {
    if (count < capacity) out[count] = parseLevelInt(part);
    ++count;
  });
  return count;
}

std::vector<int> parseLevelIntList(std::string_view value) {
  std::vector<int> numbers;
  forEachPiece(value, '/', [&numbers](std::string_view part) { numbers.push_back(parseLevelInt(part)); });
  return numbers;
}

void applyGridSizeValue(std::string_view value) {
  int parts[2];
  if (parseLevelInts(value, parts, 2) < 2) return;
  if (!isUsableGridSize(parts[0], parts[1])) {
    ENGINE_LOG_WARN("level size %d/%d ignored: no board can have it", parts[0], parts[1]);
    return;
  }
  LevelStore::cx = parts[0];
  LevelStore::cy = parts[1];
}

void applyShotLimitValue(std::string_view value) {
  int parts[2];
  if (parseLevelInts(value, parts, 2) >= 2) LevelStore::bottomBubbleCounts = parts[1];
}

void applyStarScoresValue(std::string_view value) {
  int parts[3];
  if (parseLevelInts(value, parts, 3) >= 3) LevelStore::starScores = starScoresFromThird(parts[2]);
}
