// The compact text format of the middle level sets ("B" lines, one per cell, under
// a header of short keywords) and its reader; the writers of it are beside it.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/log.h"
#include "game/level/level_cells.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"

namespace {

constexpr int kDefaultColumns = 12;
constexpr int kNoStartLine = -1;
constexpr std::size_t kCellParts = 7;

constexpr const char* kGroupKeywords[kRandomGroupCount] = {"R0", "R1", "R2", "R3",  "R4",  "R5", "R6",
                                                           "R7", "R8", "R9", "R10", "R11", "R12"};

// What a file says beyond the store members: the jar flag and the start line.
struct CompactLevelState {
  bool secondJar = false;
  int startLineValue = kNoStartLine;
};

// Colours outside 1 to 8 cannot be drawn or shot; they are left out.
template <typename Container>
void appendColours(std::string_view value, Container& a, std::vector<BubbleColors>* b = nullptr) {
  for (int colour : parseLevelIntList(value)) {
    if (!isPaintColour(colour)) {
      ENGINE_LOG_WARN("compact level: colour %d is no bubble colour; ignored", colour);
      continue;
    }
    a.push_back(static_cast<BubbleColors>(colour));
    if (b) b->push_back(static_cast<BubbleColors>(colour));
  }
}

void applyCell(std::string_view value) {
  int p[kCellParts];
  if (parseLevelInts(value, p, kCellParts) < kCellParts) return;
  BubbleData cell;
  cell.col = p[0];
  cell.row = p[1];
  cell.code = p[2];
  cell.subCode = p[3];
  cell.code2 = p[4];
  cell.topCode = p[5];
  cell.param = p[6];
  // A row that no grid can hold is kept as one below the grid: it is dropped with
  // the other cells outside the grid once the whole file is read, and moving the
  // rows for the start line cannot overflow on it.
  if (cell.row < 0 || cell.row > kMaxLevelRows) cell.row = -1;
  LevelStore::bubbleDatas.push_back(std::move(cell));
}

void applyLine(const std::vector<std::string_view>& tokens, CompactLevelState& state) {
  const std::string_view keyword = tokens[0];
  const std::string_view value = tokens[1];
  if (keyword == "B") {
    applyCell(value);
  } else if (keyword == "M") {
    LevelStore::mode = parseLevelInt(value);
  } else if (keyword == "S") {
    applyGridSizeValue(value);
  } else if (keyword == "L") {
    applyShotLimitValue(value);
  } else if (keyword == "W") {
    if (parseLevelInt(value) == 1) state.secondJar = true;
  } else if (keyword == "SL") {
    state.startLineValue = parseLevelInt(value);
  } else if (keyword == "ST") {
    applyStarScoresValue(value);
  } else if (keyword == "OC") {
    appendColours(value, LevelStore::orderColors, &LevelStore::tmpColors);
  } else if (keyword == "RC") {
    appendColours(value, LevelStore::randomColors);
  } else if (keyword == "RG") {
    const std::vector<int> parts = parseLevelIntList(value);
    for (std::size_t k = 0; k < parts.size() && k < LevelStore::tibboPopRandomIsGlobal.size(); ++k)
      LevelStore::tibboPopRandomIsGlobal[k] = parts[k] == 1;
  } else {
    for (int k = 0; k < kRandomGroupCount; ++k) {
      if (keyword == kGroupKeywords[k]) {
        appendColours(value, LevelStore::tibboPopRandomColors[static_cast<std::size_t>(k)]);
        return;
      }
    }
  }
}

// Start line: the file's value, else 1 on an even row count and 0 on an odd one.
// A value below 0 or past the row bound counts as no value.
int startLineFor(int value, int rows) {
  if (value != kNoStartLine && (value < 0 || value > kMaxLevelRows)) {
    ENGINE_LOG_WARN("compact level: start line %d ignored", value);
    value = kNoStartLine;
  }
  if (value == kNoStartLine) return rows % 2 != 0 ? 0 : 1;
  return value;
}

// The grid has a row for every cell in its columns. A cell outside them, or past
// the row bound, is dropped once the whole file is read, so it grows nothing.
void growRowsToCells() {
  for (const BubbleData& c : LevelStore::bubbleDatas)
    if (c.col >= 0 && c.col < LevelStore::cx && c.row >= 0 && c.row < kMaxLevelRows)
      LevelStore::cy = std::max(LevelStore::cy, c.row + 1);
}

// Drops every cell that does not lie in the grid of cx columns and cy rows.
void dropCellsOutsideGrid(int level) {
  auto& cells = LevelStore::bubbleDatas;
  const auto outside = [](const BubbleData& c) {
    return c.col < 0 || c.col >= LevelStore::cx || c.row < 0 || c.row >= LevelStore::cy;
  };
  const auto kept = std::remove_if(cells.begin(), cells.end(), outside);
  const auto dropped = static_cast<std::size_t>(cells.end() - kept);
  cells.erase(kept, cells.end());
  if (dropped > 0) ENGINE_LOG_WARN("compact level %d: %zu cells outside the grid dropped", level, dropped);
}

std::string compactFileName(const char* folder, int level) { return folder + std::to_string(level); }

}  // namespace

void LevelStore::readCompactLevel(int level) {
  std::string& text = levelTextBuffer();
  readLevelText(compactFileName("boating/translate", level), text);
  parseCompactLevel(level, text);
}

void LevelStore::readCompactLevelAlt(int level) {
  std::string& text = levelTextBuffer();
  readLevelText(compactFileName("race/put", level), text);
  parseCompactLevel(level, text);
}

void LevelStore::parseCompactLevel(int level, const std::string& text) {
  orderColors.clear();
  randomColors.clear();
  tmpColors.clear();
  for (auto& group : tibboPopRandomColors) group.clear();
  tibboPopRandomIsGlobal.fill(false);
  bubbleDatas.clear();
  randomIds.clear();
  difficulty = 0;
  cx = kDefaultColumns;
  cy = 0;
  startLine = 0;

  CompactLevelState state;
  std::vector<std::string_view> tokens;
  for (std::string_view line : splitLevelText(text, '\n')) {
    splitLevelText(line, ' ', tokens);
    if (tokens.size() >= 2) applyLine(tokens, state);
  }

  growRowsToCells();
  startLine = startLineFor(state.startLineValue, cy);
  if (startLine == 1)
    for (BubbleData& cell : bubbleDatas) --cell.row;
  dropCellsOutsideGrid(level);
  if (bubbleDatas.empty()) ENGINE_LOG_WARN("compact level %d has no cells", level);

  boosterFills = compactJarFills(level, state.secondJar);
}
