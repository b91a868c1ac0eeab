// The real sample levels of every level set, and the board each lays as the
// play scene lays it, for benchmarks that measure a rule on every level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "game/board/board_state.h"
#include "game/level/level_store.h"

namespace quillow::bench {

struct SampleLevel {
  int levelSet;
  int level;
};

inline std::vector<SampleLevel> sampleLevels() {
  std::vector<SampleLevel> levels;
  for (const int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 20, 30})
    levels.push_back({kLevelSetKeyword, level});
  for (const int level : {851, 852, 853, 854, 855, 856, 857, 858, 859, 860, 861, 862, 871, 872, 873})
    levels.push_back({kLevelSetCompact, level});
  levels.push_back({kLevelSetCompactAlt, 851});
  for (int level = 1; level <= 19; ++level) levels.push_back({kLevelSetJson, level});
  for (int level = 2001; level <= 2008; ++level) levels.push_back({kLevelSetXml, level});
  return levels;
}

inline std::string sampleLevelName(const SampleLevel& sample) {
  static const char* const kSetNames[] = {"compact", "keyword", "compact_alt", "json", "xml"};
  return std::string(kSetNames[sample.levelSet]) + "_" + std::to_string(sample.level);
}

// Reads the level into the level store with its set's reader.
inline void readSampleLevel(const SampleLevel& sample) {
  switch (sample.levelSet) {
    case kLevelSetKeyword: LevelStore::readKeywordLevel(sample.level); break;
    case kLevelSetCompact: LevelStore::readCompactLevel(sample.level); break;
    case kLevelSetCompactAlt: LevelStore::readCompactLevelAlt(sample.level); break;
    case kLevelSetJson: LevelStore::readJsonLevel(sample.level); break;
    default: LevelStore::readXmlLevel(sample.level); break;
  }
  LevelStore::levelSet = sample.levelSet;
}

// The level's board laid on the layer, on a 720 x 1280 screen; false when the level builds none.
inline bool buildSampleBoard(const SampleLevel& sample, BoardState& board, engine::Node* layer) {
  readSampleLevel(sample);
  int columns = LevelStore::cx;
  int rows = LevelStore::cy;
  if (sample.levelSet == kLevelSetKeyword) {
    rows = static_cast<int>(LevelStore::bubbles.size());
    columns = rows > 0 ? static_cast<int>(LevelStore::bubbles.front().size()) : 0;
  }
  board = BoardState{};
  board.boardSize = engine::Size{720, 1280};
  if (!board.setGridSize(columns, rows, false)) return false;
  board.layLevelBubbles(sample.levelSet, layer);
  board.lowestRowCount = board.countRowsToLowestBubble();
  board.placeBubbles();
  return true;
}

}  // namespace quillow::bench
