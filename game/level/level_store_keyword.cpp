// The keyword text format of the first level set: grid lines of cell codes and
// keyword lines of rules, read into the level store.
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

// A line of more tokens than this is a grid row; 2 up to this many may be a keyword line.
constexpr std::size_t kMaxKeywordTokens = 5;

std::string keywordFileName(int level) { return "holiday/topic_" + std::to_string(level) + ".data"; }

void applyMode(std::string_view value) { LevelStore::mode = parseLevelInt(value); }

void applyDifficulty(std::string_view value) { LevelStore::difficulty = parseLevelInt(value); }

void applyOrderColours(std::string_view value) {
  for (char letter : value) {
    switch (letter) {
      case 'r': LevelStore::orderColors.push_back(BubbleColors::Red); break;
      case 'y': LevelStore::orderColors.push_back(BubbleColors::Yellow); break;
      case 'g': LevelStore::orderColors.push_back(BubbleColors::Green); break;
      case 'b': LevelStore::orderColors.push_back(BubbleColors::Blue); break;
      default: break;
    }
  }
}

// Part k (from 1) above 0 puts colour k into the palette; parts past the last
// paint colour name no colour a bubble can have and are left out.
void applyRandomColours(std::string_view value) {
  const std::vector<int> parts = parseLevelIntList(value);
  for (std::size_t k = 1; k <= parts.size(); ++k) {
    if (parts[k - 1] <= 0) continue;
    if (!isPaintColour(static_cast<int>(k))) {
      ENGINE_LOG_WARN("keyword level: random colour %zu is no bubble colour; ignored", k);
      continue;
    }
    LevelStore::randomColors.push_back(static_cast<BubbleColors>(k));
  }
}

struct Keyword {
  const char* name;
  void (*apply)(std::string_view value);
};

constexpr Keyword kKeywords[] = {
    {"MODE", applyMode},
    {"SIZE", applyGridSizeValue},
    {"LIMIT", applyShotLimitValue},
    {"STARS", applyStarScoresValue},
    {"DIFFICULT", applyDifficulty},
    {"OrderColor", applyOrderColours},
    {"RANDOMCOLOR", applyRandomColours},
};

// Collects the grid rows. The first row fixes the width every row is given, so that
// the board can index every cell: shorter rows are filled with empty cells, cells
// past the width (or past the column and row bounds) are dropped and counted.
class GridBuilder final {
 public:
  void addRow(const std::vector<std::string_view>& tokens) {
    if (LevelStore::bubbles.size() >= static_cast<std::size_t>(kMaxLevelRows)) {
      dropped_ += tokens.size();
      return;
    }
    if (LevelStore::bubbles.empty()) width_ = std::min(tokens.size(), static_cast<std::size_t>(kMaxLevelColumns));
    std::vector<int> codes(width_, 0);
    std::vector<int> overlays(width_, 0);
    for (std::size_t j = 0; j < tokens.size(); ++j) {
      if (j >= width_) {
        ++dropped_;
        continue;
      }
      const std::string_view token = tokens[j];
      codes[j] = parseLevelInt(token);
      const std::size_t slash = token.find('/');
      if (slash != std::string_view::npos) overlays[j] = parseLevelInt(token.substr(slash + 1));
    }
    LevelStore::bubbles.push_back(std::move(codes));
    LevelStore::bubbleExtras.push_back(std::move(overlays));
  }

  std::size_t dropped() const { return dropped_; }

 private:
  std::size_t width_ = 0;
  std::size_t dropped_ = 0;
};

void applyKeywordLine(const std::vector<std::string_view>& tokens) {
  for (const Keyword& keyword : kKeywords) {
    if (tokens[0] == keyword.name) {
      keyword.apply(tokens[1]);
      return;
    }
  }
}

}  // namespace

void LevelStore::readKeywordLevel(int level) {
  std::string& text = levelTextBuffer();
  readLevelText(keywordFileName(level), text);
  parseKeywordLevel(level, text);
}

void LevelStore::parseKeywordLevel(int level, const std::string& text) {
  bubbles.clear();
  bubbleExtras.clear();
  orderColors.clear();
  randomColors.clear();
  difficulty = 0;

  GridBuilder grid;
  std::vector<std::string_view> tokens;
  for (std::string_view line : splitLevelText(text, '\n')) {
    splitLevelText(line, ' ', tokens);
    if (tokens.size() > kMaxKeywordTokens)
      grid.addRow(tokens);
    else if (tokens.size() >= 2)
      applyKeywordLine(tokens);
  }
  if (grid.dropped() > 0)
    ENGINE_LOG_WARN("keyword level %d: %zu cells outside the grid dropped", level, grid.dropped());
  if (bubbles.empty()) ENGINE_LOG_WARN("keyword level %d has no grid rows", level);

  boosterFills = keywordJarFills(level);
}
