// The shipped sample levels: every one reads into a board that can be played, and
// together they use every keyword of both text formats.
#include <set>
#include <string>
#include <vector>

#include "game/core/split_string.h"
#include "game/level/level_file.h"
#include "game/level/level_store.h"
#include "tests/game/level/level_test_env.h"

namespace {

// Level ids, not indexes: firstTokens() finds the same levels by file name, as in
// holiday/topic_7.data and boating/translate851.
constexpr int kKeywordSamples[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kCompactSamples[] = {851, 852, 853, 854, 855};

// Gathers the first token of each line that splits into two to five tokens, so a line such as "A 1
// 2" adds A. A line of one token or of more than five adds nothing, and the set drops repeats.
std::set<std::string> firstTokens(const std::string& fileName) {
  std::string text;
  readLevelText(fileName, text);
  std::set<std::string> keywords;
  for (const std::string& line : splitString(text, "\n", true)) {
    const std::vector<std::string> tokens = splitString(line, " ", false);
    if (tokens.size() >= 2 && tokens.size() <= 5) keywords.insert(tokens[0]);
  }
  return keywords;
}

// Codes 1 to 5 and 11 to 15 stand for the same five palette colours; other codes are left out of
// the palette check.
bool hasNormalColour(int code) { return (code >= 1 && code <= 5) || (code >= 11 && code <= 15); }

using SampleLevels = LevelTest;

TEST_F(SampleLevels, KeywordLevelsAreFullRectangularBoards) {
  for (int level : kKeywordSamples) {
    SCOPED_TRACE(level);
    LevelStore::levelSet = kLevelSetKeyword;
    LevelStore::readKeywordLevel(level);
    // Must stop the test on failure, since front() on an empty board is undefined.
    ASSERT_TRUE(LevelStore::hasLevelCells());
    const std::size_t width = LevelStore::bubbles.front().size();
    EXPECT_EQ(static_cast<int>(width), LevelStore::cx);
    EXPECT_EQ(static_cast<int>(LevelStore::bubbles.size()), LevelStore::cy);
    int cells = 0;
    for (std::size_t i = 0; i < LevelStore::bubbles.size(); ++i) {
      // Also an ASSERT: back() and the per-row checks below rely on the common width.
      ASSERT_EQ(LevelStore::bubbles[i].size(), width);
      // The last slot of an odd row lies outside the board and is left empty.
      if (i % 2 == 1) {
        EXPECT_EQ(LevelStore::bubbles[i].back(), 0) << "row " << i;
      }
      // The comparison adds 1 for each non-zero code. With 40 filled cells the level must give at
      // least 10 shots, as 10 * 4 = 40.
      for (int code : LevelStore::bubbles[i]) cells += code != 0;
    }
    EXPECT_GE(LevelStore::randomColors.size(), 3u);
    EXPECT_GT(LevelStore::bottomBubbleCounts, 0);
    // A shot that pops three and drops one clears four bubbles: the shots given are enough.
    EXPECT_GE(LevelStore::bottomBubbleCounts * 4, cells);
    ASSERT_EQ(LevelStore::starScores.size(), 3u);
    EXPECT_LT(LevelStore::starScores[0], LevelStore::starScores[1]);
    EXPECT_LT(LevelStore::starScores[1], LevelStore::starScores[2]);
    // Every colour on the board can be shot: it is in the palette.
    const std::set<BubbleColors> palette(LevelStore::randomColors.begin(), LevelStore::randomColors.end());
    for (const auto& row : LevelStore::bubbles)
      for (int code : row)
        if (hasNormalColour(code)) {
          // Folds the upper range onto the lower one: code 13 is looked up as colour 3.
          EXPECT_TRUE(palette.count(static_cast<BubbleColors>(code >= 11 ? code - 10 : code))) << code;
        }
  }
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(SampleLevels, CompactLevelsHaveCellsInsideTheirGrid) {
  for (int level : kCompactSamples) {
    SCOPED_TRACE(level);
    LevelStore::levelSet = kLevelSetCompact;
    LevelStore::readCompactLevel(level);
    ASSERT_TRUE(LevelStore::hasLevelCells());
    std::set<std::pair<int, int>> used;
    for (const BubbleData& cell : LevelStore::bubbleDatas) {
      EXPECT_TRUE(used.insert({cell.col, cell.row}).second) << "one record per cell";
      // Turns the cell's row around to get the grid row. With cy = 12, row 0 becomes grid row 11,
      // which is odd, so its column must stay below cx - 1.
      const int gridRow = LevelStore::cy - 1 - cell.row;
      EXPECT_GE(gridRow, LevelStore::startLine) << "cells lie in rows in play";
      if (gridRow % 2 == 1) {
        EXPECT_LT(cell.col, LevelStore::cx - 1) << "odd rows are one cell shorter";
      }
    }
    EXPECT_FALSE(LevelStore::randomColors.empty());
    EXPECT_GE(LevelStore::bottomBubbleCounts * 4, static_cast<int>(LevelStore::bubbleDatas.size()));
    EXPECT_EQ(LevelStore::starScores.size(), 3u);
  }
  // One sample also goes through the reader of the alternate set, where only the presence of cells
  // is checked.
  LevelStore::levelSet = kLevelSetCompactAlt;
  LevelStore::readCompactLevelAlt(851);
  EXPECT_TRUE(LevelStore::hasLevelCells());
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(SampleLevels, TogetherTheyUseEveryKeyword) {
  std::set<std::string> keyword, compact;
  // A keyword needs to occur in just one sample, so the sets of all files are merged before the
  // check.
  for (int level : kKeywordSamples) keyword.merge(firstTokens("holiday/topic_" + std::to_string(level) + ".data"));
  for (int level : kCompactSamples) compact.merge(firstTokens("boating/translate" + std::to_string(level)));
  for (const char* k : {"MODE", "SIZE", "LIMIT", "STARS", "DIFFICULT", "OrderColor", "RANDOMCOLOR"})
    EXPECT_TRUE(keyword.count(k)) << k;
  for (const char* k : {"M", "S", "L", "W", "SL", "ST", "OC", "RC", "RG", "B"}) EXPECT_TRUE(compact.count(k)) << k;
  // Row keywords are an R followed by a digit, so RC and RG don't satisfy this check.
  EXPECT_TRUE(std::any_of(compact.begin(), compact.end(), [](const std::string& k) {
    return k.size() >= 2 && k[0] == 'R' && std::isdigit(static_cast<unsigned char>(k[1]));
  }));
}

TEST_F(SampleLevels, CompactStartLinesCoverEveryRule) {
  std::set<int> startLines;
  for (int level : kCompactSamples) {
    LevelStore::readCompactLevel(level);
    startLines.insert(LevelStore::startLine);
  }
  // Comparing whole sets demands that 0, 1 and 2 each occur and that no other start line does.
  EXPECT_EQ(startLines, (std::set<int>{0, 1, 2}));
}

}  // namespace
