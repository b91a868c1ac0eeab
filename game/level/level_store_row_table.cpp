// The row-table JSON format of older levels: rows of cell strings built from
// named parts. Reading one converts it at once into compact level text.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "game/core/split_string.h"
#include "game/level/json_values.h"
#include "game/level/level_cells.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

constexpr int kRowTableColumns = 12;
// Rows are looked up by number from 0 up to and including this one, so 151 keys are tried and gaps
// between them do no harm.
constexpr int kLastRowNumber = 150;
// A row of fewer pieces is ignored as a whole. Rows of 11 and 12 pieces both fit the grid.
constexpr std::size_t kMinRowCells = 11;
constexpr int kFirstStarScore = 100;
constexpr int kSecondStarScore = 500;
constexpr int kDefaultMode = 2;
// Pairs of file code and stored mode: 2 gives mode 1, 3 stays 3, and any other code falls back to
// kDefaultMode.
constexpr std::pair<int, int> kModeCodes[] = {{2, 1}, {3, 3}};
// Shooter colour codes of the format; 3 and others are skipped.
constexpr std::pair<int, BubbleColors> kQueueColours[] = {
    {1, BubbleColors::Red}, {2, BubbleColors::Yellow}, {4, BubbleColors::Green}, {5, BubbleColors::Purple}};

// The named parts of a cell string.
struct CellParts {
  // Parts a string does not have stay empty, and an empty part matches no table entry.
  std::string main;
  std::string prefix;
  std::string argument;
  std::string top3;
  std::string top5;
  std::string top1;
};

// Table entries: a part value and the field value it gives.
struct PartValue {
  const char* text;
  int value;
};
constexpr PartValue kMainCodes[] = {{"0", 27}, {"1", 1},    {"2", 2},    {"3", 0},   {"4", 3},
                                    {"5", 69}, {"2001", 6}, {"2002", 5}, {"2003", 7}};
// A prefix found here replaces the code that the main part gave: "4_1" ends as 11, not 1.
constexpr PartValue kPrefixCodes[] = {{"2", 10},   {"3", 201},  {"4", 11},   {"6", 206},  {"7", 63},   {"9", 207},
                                      {"10", 156}, {"11", 208}, {"14", 225}, {"2001", 6}, {"2002", 5}, {"2003", 7}};
// These prefixes set subCode and leave the code of the main part alone. The keys with an
// underscore come from strings such as "1|0_0", where the whole right side becomes the prefix.
constexpr PartValue kPrefixSubCodes[] = {{"1", 200}, {"12", 209}, {"0_0", 87}, {"0_1", 86}, {"1001", 51}};
constexpr PartValue kSecondColourArguments[] = {{"0", 27}, {"1", 1}, {"2", 2}, {"3", 0}, {"4", 3}, {"5", 69}};
constexpr PartValue kTop3Codes[] = {{"0_0", 87}, {"0_1", 86}};
constexpr PartValue kTop5Codes[] = {{"1_2_0", 210}, {"1_2_1", 210}, {"1_1_0", 211}, {"1_0_0", 212}, {"1_1_3", 213},
                                    {"1_0_3", 214}, {"1_1_2", 215}, {"1_0_2", 216}, {"1_1_1", 217}, {"1_0_1", 218},
                                    {"1_1_5", 219}, {"1_0_5", 220}, {"1_1_4", 221}, {"1_0_4", 222}};
constexpr PartValue kTop1Codes[] = {{"2", 223}, {"3", 224}};

// Leaves value untouched when nothing matches. cellFromParts depends on this to keep its -1 marks
// and the code found earlier.
template <std::size_t N>
bool lookUp(const PartValue (&table)[N], const std::string& text, int& value) {
  for (const PartValue& entry : table) {
    if (text == entry.text) {
      value = entry.value;
      return true;
    }
  }
  return false;
}

// Cuts a string into parts without checking that they mean anything; text of no known shape stays
// whole in main. The lookups in cellFromParts then decide what counts.
CellParts cutCell(const std::string& text) {
  CellParts parts;
  parts.main = text;
  // Exactly one bar selects this form; with none or several the text is cut at underscores only.
  if (std::count(text.begin(), text.end(), '|') == 1) {
    const std::size_t bar = text.find('|');
    const std::string x = text.substr(0, bar);
    const std::string y = text.substr(bar + 1);
    const std::vector<std::string> a = splitString(x, "_", false);
    const bool yHasThree = splitString(y, "_", false).size() == 3;
    const bool yHasOne = splitString(y, "_", false).size() == 1;
    parts.main = x;
    // A single piece on the left leaves the right side to decide by its piece count: "1|1_2_0"
    // fills top5, "1|2" fills top1, and "1|0_0" fills prefix.
    if (a.size() == 1) {
      (yHasThree ? parts.top5 : yHasOne ? parts.top1 : parts.prefix) = y;
    } else if (a.size() == 3 || a.size() == 2) {
      // With two or three pieces on the left the prefix is already taken, so a right side not made
      // of three pieces goes to top3: "3_1|0_1" has prefix "3", main "1" and top3 "0_1".
      parts.prefix = a[0];
      if (a.size() == 3) parts.argument = a[1];
      parts.main = a.back();
      (yHasThree ? parts.top5 : parts.top3) = y;
    } else {
      parts.prefix = y;
    }
    return parts;
  }
  const std::vector<std::string> pieces = splitString(text, "_", false);
  if (pieces.size() == 3) {
    parts.prefix = pieces[0];
    // After prefix "13" the main code comes before the argument.
    const bool swapped = pieces[0] == "13";
    // "13_1_0" gives main "1" and argument "0", while "8_0_1" gives the same two from the opposite
    // order.
    parts.argument = swapped ? pieces[2] : pieces[1];
    parts.main = swapped ? pieces[1] : pieces[2];
  } else if (pieces.size() == 2) {
    parts.prefix = pieces[0];
    parts.main = pieces[1];
  }
  return parts;
}

// The cell of a string, and whether any part gave it a bubble code.
std::pair<BubbleData, bool> cellFromParts(const CellParts& parts) {
  BubbleData cell;
  // -1 marks a field that no part has set, since 0 is a real value in the code tables.
  cell.code2 = -1;
  cell.subCode = -1;
  cell.topCode = -1;
  cell.param = -1;
  // The main code is looked up first because the branches below may keep it, replace it or move it
  // to code2.
  bool hasCode = lookUp(kMainCodes, parts.main, cell.code);
  const std::string& prefix = parts.prefix;
  if (prefix == "5") {
    if (parts.main == "1" || parts.main == "0") {
      cell.code = parts.main == "1" ? 204 : 205;
      hasCode = true;
    }
  } else if (prefix == "8") {
    // "8_0_1" becomes code 1 with code2 27.
    lookUp(kSecondColourArguments, parts.argument, cell.code2);
  } else if (prefix == "13") {
    cell.subCode = parts.argument == "0" ? 130 : 131;
  } else if (prefix == "1004") {
    // The main code has to be saved before it is overwritten: "1004_1_2" has main code 2, which
    // moves to code2 while code becomes 203.
    cell.code2 = cell.code;
    if (parts.argument == "1" || parts.argument == "0") {
      cell.code = parts.argument == "1" ? 203 : 202;
      hasCode = true;
    }
  } else if (lookUp(kPrefixCodes, prefix, cell.code)) {
    hasCode = true;
  } else {
    lookUp(kPrefixSubCodes, prefix, cell.subCode);
  }
  // cutCell fills at most one of the three top parts, so these lookups cannot overwrite each
  // other.
  lookUp(kTop3Codes, parts.top3, cell.topCode);
  lookUp(kTop5Codes, parts.top5, cell.topCode);
  lookUp(kTop1Codes, parts.top1, cell.topCode);
  return {cell, hasCode};
}

std::string rowTableFileName(int level) { return "levels/level" + std::to_string(level) + ".data"; }
std::string starFileName(int level) { return "KingdomScore/level_" + std::to_string(level) + ".txt"; }

int modeFromCode(int code) {
  for (const auto& [fileCode, mode] : kModeCodes)
    if (fileCode == code) return mode;
  return kDefaultMode;
}

// Keeps each colour once, in the order in which the cells first bring it up.
void appendPaletteColour(BubbleColors colour) {
  auto& palette = LevelStore::randomColors;
  if (colour != BubbleColors::None && std::find(palette.begin(), palette.end(), colour) == palette.end())
    palette.push_back(colour);
}

// The cells of one row; strings that give no bubble and cells past the grid's
// columns are counted and left out.
void readRow(const std::string& rowText, int row, int& skipped) {
  const std::vector<std::string> cells = splitString(rowText, ",", false);
  if (cells.size() < kMinRowCells) return;
  for (std::size_t col = 0; col < cells.size(); ++col) {
    // An empty piece is a gap: it is not counted as skipped, and the cells after it keep their
    // columns because col is the position in the row.
    if (cells[col].empty()) continue;
    auto [cell, hasCode] = cellFromParts(cutCell(cells[col]));
    if (!hasCode || col >= static_cast<std::size_t>(kRowTableColumns)) {
      ++skipped;
      continue;
    }
    cell.col = static_cast<int>(col);
    cell.row = row;
    // Only stored cells raise the height, so rows at the end whose cells were all left out do not
    // count.
    LevelStore::cy = std::max(LevelStore::cy, row + 1);
    appendPaletteColour(LevelStore::colorFromLevelCode(cell.code));
    LevelStore::bubbleDatas.push_back(std::move(cell));
  }
}

// The third piece is the score taken: "100/500/900" gives 900, and the first two are not used.
int thirdStarScore(const std::string& starText, int level) {
  const std::vector<std::string> parts = splitString(starText, "/", false);
  if (parts.size() >= 3) return parseLevelInt(parts[2]);
  ENGINE_LOG_WARN("row-table level %d: star file gives no 3-star score; 0 taken", level);
  return 0;
}

}  // namespace

// Drops the flag that tells whether a bubble code was found, so a caller cannot tell from the
// result that readRow would have left the string out.
BubbleData LevelStore::parseRowTableCell(const std::string& text) { return cellFromParts(cutCell(text)).first; }

void LevelStore::readRowTableLevel(int level) {
  std::string& text = levelTextBuffer();
  if (!readLevelText(rowTableFileName(level), text)) return;
  const std::string starText = engine::FileUtils::getInstance()->getStringFromFile(starFileName(level));
  parseRowTableLevel(level, text, starText);
}

// Nothing in the store changes until the body is found. From there cells, height and queue must be
// complete before the compact text is written near the end.
bool LevelStore::parseRowTableLevel(int level, const std::string& text, const std::string& starText) {
  const JsonDocument document = parseJsonText(text);
  const cJSON* body = jsonObject(document.get(), "1");
  if (!body) {
    ENGINE_LOG_WARN("row-table level %d is no row-table JSON; the store keeps the level read before", level);
    return false;
  }
  // The mode is the "3" of the outer object; the "3" inside the body is the shooter queue read
  // further down.
  mode = modeFromCode(jsonInt(document.get(), "3", 0));
  cx = kRowTableColumns;
  cy = 0;
  bubbleDatas.clear();
  randomColors.clear();

  const cJSON* rows = jsonObject(body, "1");
  int skipped = 0;
  for (int row = 0; row <= kLastRowNumber; ++row) {
    const std::string rowText = jsonString(rows, std::to_string(row).c_str());
    if (!rowText.empty()) readRow(rowText, row, skipped);
  }
  if (skipped > 0)
    ENGINE_LOG_WARN("row-table level %d: %d cells of no bubble or past the grid left out", level, skipped);
  // Rows are stored from the bottom, as the compact format counts them.
  for (BubbleData& cell : bubbleDatas) cell.row = cy - 1 - cell.row;

  starScores = {kFirstStarScore, kSecondStarScore, thirdStarScore(starText, level)};
  bottomBubbleCounts = jsonInt(body, "2", 0);
  orderColors.clear();
  tmpColors.clear();
  // The queue "1,3,5" gives red and purple, as code 3 matches no entry and leaves no gap.
  for (const std::string& code : splitString(jsonString(body, "3"), ",", false)) {
    const int value = parseLevelInt(code);
    for (const auto& [fileCode, colour] : kQueueColours) {
      if (fileCode != value) continue;
      orderColors.push_back(colour);
      tmpColors.push_back(colour);
    }
  }
  writeCompactLevelText(level, false, tmpColors);
  boosterFills = keywordJarFills(level);
  return true;
}
