// Compact level text written from the store: the settings header of the level
// editor's save, and the two converters' texts, saved plain (not enciphered)
// into the writable folder under a fixed name.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "game/level/level_store.h"

namespace {

constexpr int kCompactColumns = 12;
constexpr int kGridTextColumns = 10;
constexpr int kGridFirstColumn = 1;
constexpr int kSavedMode = 2;
constexpr const char* kCompactTextFolder = "levelsKingdomUn/level";
constexpr const char* kGridTextFolder = "BubbleLevelsPopNew10/level";

template <typename Container>
void appendJoined(std::string& out, const std::string& keyword, const Container& values) {
  out += keyword;
  out += ' ';
  bool first = true;
  for (const auto& v : values) {
    if (!first) out += '/';
    out += std::to_string(static_cast<int>(v));
    first = false;
  }
  out += '\n';
}

// What differs between the three headers of compact text: the editor's save,
// the row-table conversion and the grid XML conversion.
struct HeaderForm {
  int mode;
  int columns;
  bool startLineZero;  // an "SL 0" line, so that reading it back keeps every row
  bool secondJar;
  const std::vector<BubbleColors>& queue;
  bool groups;  // the group palettes and their flags
};

// The header lines in the order the formats write them. A store no level was
// read into has fewer stars: the missing ones are written as 0.
std::string headerText(const HeaderForm& form) {
  const auto starAt = [](std::size_t i) { return i < LevelStore::starScores.size() ? LevelStore::starScores[i] : 0; };
  std::string out = "M " + std::to_string(form.mode) + "\n";
  out += "S " + std::to_string(form.columns) + "/" + std::to_string(LevelStore::cy) + "\n";
  out += "L 0/" + std::to_string(LevelStore::bottomBubbleCounts) + "\n";
  out += "ST " + std::to_string(starAt(0)) + "/" + std::to_string(starAt(1)) + "/" + std::to_string(starAt(2)) + "\n";
  if (form.startLineZero) out += "SL 0\n";
  if (!LevelStore::randomColors.empty()) appendJoined(out, "RC", LevelStore::randomColors);
  out += form.secondJar ? "W 1\n" : "W 0\n";
  if (!form.queue.empty()) appendJoined(out, "OC", form.queue);
  if (!form.groups) return out;
  for (std::size_t k = 0; k < LevelStore::tibboPopRandomColors.size(); ++k) {
    const auto& group = LevelStore::tibboPopRandomColors[k];
    if (!group.empty()) appendJoined(out, "R" + std::to_string(k), group);
  }
  appendJoined(out, "RG", LevelStore::tibboPopRandomIsGlobal);
  return out;
}

bool secondJarActive() { return LevelStore::boosterFills.size() > 1 && LevelStore::boosterFills[1] > 0.0f; }

std::string cellLine(const BubbleData& cell, int col) {
  return "B " + std::to_string(col) + "/" + std::to_string(cell.row) + "/" + std::to_string(cell.code) + "/" +
         std::to_string(cell.subCode) + "/" + std::to_string(cell.code2) + "/" + std::to_string(cell.topCode) + "/" +
         std::to_string(cell.param) + "\n";
}

// Grid-format columns count from 1 and 10 fit a row; the tenth column exists only on
// the rows whose parity from the top matches the start line.
bool isGridTextCell(const BubbleData& cell) {
  if (cell.col < kGridFirstColumn || cell.col > kGridTextColumns) return false;
  if (cell.col < kGridTextColumns) return true;
  const std::int64_t fromTop = static_cast<std::int64_t>(LevelStore::cy) - 1 - cell.row;
  return ((fromTop % 2) + 2) % 2 == LevelStore::startLine;
}

// The converted files are named by the level number alone, so they stay inside
// the writable folder whatever the level file held.
void writeLevelText(const char* folder, int level, const std::string& text) {
  const std::string path = folder + std::to_string(level);
  if (!engine::FileUtils::getInstance()->writeStringToFile(text, path))
    ENGINE_LOG_WARN("converted level %d could not be written to %s", level, path.c_str());
}

}  // namespace

std::string LevelStore::buildLevelSettingsText() {
  // Always mode 2 and 12 columns, whatever the store holds; the editor adds the cells.
  return headerText({kSavedMode, kCompactColumns, false, secondJarActive(), tmpColors, true});
}

std::string LevelStore::buildCompactLevelText(bool jarFlag, const std::vector<BubbleColors>& queue) {
  std::string out = headerText({mode, cx, true, jarFlag, queue, false});
  for (const BubbleData& cell : bubbleDatas) out += cellLine(cell, cell.col);
  return out;
}

std::string LevelStore::buildGridLevelText() {
  // The editor's header with the grid format's ten columns; the columns move down by one.
  std::string out = headerText({kSavedMode, kGridTextColumns, false, secondJarActive(), tmpColors, true});
  for (const BubbleData& cell : bubbleDatas)
    if (isGridTextCell(cell)) out += cellLine(cell, cell.col - 1);
  return out;
}

void LevelStore::writeCompactLevelText(int level, bool jarFlag, const std::vector<BubbleColors>& queue) {
  writeLevelText(kCompactTextFolder, level, buildCompactLevelText(jarFlag, queue));
}

void LevelStore::writeGridLevelText(int level) { writeLevelText(kGridTextFolder, level, buildGridLevelText()); }
