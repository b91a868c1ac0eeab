// The two writers that end a level conversion: the store saved as compact level
// text, plain (not enciphered), into the writable folder under a fixed name.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "game/level/level_store.h"

namespace {

constexpr int kGridTextColumns = 10;
constexpr int kGridFirstColumn = 1;
constexpr const char* kCompactTextFolder = "levelsKingdomUn/level";
constexpr const char* kGridTextFolder = "BubbleLevelsPopNew10/level";

template <typename Container>
std::string joinValues(const Container& values) {
  std::string out;
  for (const auto& v : values) {
    if (!out.empty()) out += '/';
    out += std::to_string(static_cast<int>(v));
  }
  return out;
}

int starAt(std::size_t i) { return i < LevelStore::starScores.size() ? LevelStore::starScores[i] : 0; }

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

std::string LevelStore::buildCompactLevelText(bool jarFlag, const std::vector<BubbleColors>& queue) {
  std::string out = "M " + std::to_string(mode) + "\n";
  out += "S " + std::to_string(cx) + "/" + std::to_string(cy) + "\n";
  out += "L 0/" + std::to_string(bottomBubbleCounts) + "\n";
  out += "ST " + std::to_string(starAt(0)) + "/" + std::to_string(starAt(1)) + "/" + std::to_string(starAt(2)) + "\n";
  out += "SL 0\n";
  if (!randomColors.empty()) out += "RC " + joinValues(randomColors) + "\n";
  out += jarFlag ? "W 1\n" : "W 0\n";
  if (!queue.empty()) out += "OC " + joinValues(queue) + "\n";
  for (const BubbleData& cell : bubbleDatas) out += cellLine(cell, cell.col);
  return out;
}

std::string LevelStore::buildGridLevelText() {
  // The editor's settings header with the grid format's ten columns.
  std::string out = buildLevelSettingsText();
  const std::size_t sizeLine = out.find("\nS ");
  if (sizeLine != std::string::npos) {
    const std::size_t end = out.find('\n', sizeLine + 1);
    out.replace(sizeLine + 1, end - sizeLine - 1, "S " + std::to_string(kGridTextColumns) + "/" + std::to_string(cy));
  }
  for (const BubbleData& cell : bubbleDatas)
    if (isGridTextCell(cell)) out += cellLine(cell, cell.col - 1);
  return out;
}

void LevelStore::writeCompactLevelText(int level, bool jarFlag, const std::vector<BubbleColors>& queue) {
  writeLevelText(kCompactTextFolder, level, buildCompactLevelText(jarFlag, queue));
}

void LevelStore::writeGridLevelText(int level) { writeLevelText(kGridTextFolder, level, buildGridLevelText()); }
