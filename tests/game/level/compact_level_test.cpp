/*
 * Checks the line-based level text: parsing short texts fills LevelStore's static members, which
 * are then compared, and the last tests write the header back and parse it again. A value with too
 * few parts or out of range leaves its member alone. The start line and the bounds of the cells
 * are settled once all lines are read, since they depend on the final column and row counts. A
 * parse resets some members and keeps others, so tests preset the ones where leftovers matter.
 */
#include <string>
#include <vector>

#include "game/core/split_string.h"
#include "game/level/level_store.h"
#include "tests/game/level/level_test_env.h"

namespace {

using C = BubbleColors;

std::vector<int> rowsOfCells() {
  std::vector<int> rows;
  for (const BubbleData& cell : LevelStore::bubbleDatas) rows.push_back(cell.row);
  return rows;
}

using CompactLevel = LevelTest;

TEST_F(CompactLevel, StartLineRule) {
  struct Case {
    std::string text;
    int startLine;
    int cy;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"S 12/9\nB 0/4/1/0/0/0/0", 0, 9, {4}},
      {"S 12/10\nB 0/4/1/0/0/0/0", 1, 10, {3}},
      {"S 12/10\nSL 2\nB 0/4/1/0/0/0/0", 2, 10, {4}},
      {"S 12/9\nSL 1\nB 0/4/1/0/0/0/0", 1, 9, {3}},
      {"S 12/9\nSL 0\nB 0/4/1/0/0/0/0", 0, 9, {4}},
      {"S 12/9\nSL -1\nB 0/4/1/0/0/0/0", 0, 9, {4}},          // -1 is no SL line
      {"S 12/10\nSL 0\nSL -1\nB 0/4/1/0/0/0/0", 1, 10, {3}},  // the last SL line counts
      {"S 12/10\nSL -7\nB 0/4/1/0/0/0/0", 1, 10, {3}},        // a negative start line is no start line
      {"S 12/7\nB 3/8/1/0/0/0/0", 0, 9, {8}},                 // cy grows to 9, odd: row stays
      {"B 3/5/1/0/0/0/0", 1, 6, {4}},                         // cy 6 from the cell, even
  };
  for (const Case& c : cases) {
    LevelStore::parseCompactLevel(900, c.text);
    EXPECT_EQ(LevelStore::startLine, c.startLine) << c.text;
    EXPECT_EQ(LevelStore::cy, c.cy) << c.text;
    EXPECT_EQ(rowsOfCells(), c.rows) << c.text;
  }
}

TEST_F(CompactLevel, CellsOutsideTheGridAreDropped) {
  // With start line 1 a bottom-row cell would land one row below the grid.
  LevelStore::parseCompactLevel(900, "S 12/10\nB 0/0/1/0/0/0/0\nB 1/1/1/0/0/0/0\n");
  EXPECT_EQ(LevelStore::startLine, 1);
  ASSERT_EQ(LevelStore::bubbleDatas.size(), 1u);
  EXPECT_EQ(LevelStore::bubbleDatas[0].col, 1);
  EXPECT_EQ(LevelStore::bubbleDatas[0].row, 0);
  EXPECT_TRUE(logged("1 cells outside the grid"));

  struct Case {
    const char* cell;
    bool kept;
    const char* startLine = "0";
  };
  // Rows at the ends of the int range are refused as other cells outside the
  // grid are, also where start line 1 moves every row down by one.
  const Case cases[] = {
      {"B 11/2/1/0/0/0/0", true},
      {"B 12/2/1/0/0/0/0", false},
      {"B -1/2/1/0/0/0/0", false},
      {"B 0/-1/1/0/0/0/0", false},
      {"B 0/1999/1/0/0/0/0", true},
      {"B 0/2000/1/0/0/0/0", false},
      {"B 0/2147483647/1/0/0/0/0", false},
      {"B 0/-2147483648/1/0/0/0/0", false, "1"},
      {"B 0/-2147483647/1/0/0/0/0", false, "1"},
      {"B 0/2147483647/1/0/0/0/0", false, "1"},
      {"B 0/0/1/0/0/0/0", false, "1"},
      {"B 0/1/1/0/0/0/0", true, "1"},
      {"B 0/2000/1/0/0/0/0", false, "1"},
  };
  for (const Case& c : cases) {
    // The parse above logged the same message, so without this an old line would pass for a new
    // report.
    logLines.clear();
    LevelStore::parseCompactLevel(900, std::string("S 12/9\nSL ") + c.startLine + "\n" + c.cell);
    EXPECT_EQ(LevelStore::bubbleDatas.size(), c.kept ? 1u : 0u) << c.cell << " start line " << c.startLine;
    EXPECT_EQ(logged("1 cells outside the grid"), !c.kept) << c.cell << " start line " << c.startLine;
    EXPECT_LE(LevelStore::cy, 2000) << c.cell;
  }
  // The column bound is the final column count, whichever line comes first.
  LevelStore::parseCompactLevel(900, "B 9/2/1/0/0/0/0\nS 8/9\n");
  EXPECT_TRUE(LevelStore::bubbleDatas.empty());
}

TEST_F(CompactLevel, CellLinesNeedSevenParts) {
  LevelStore::parseCompactLevel(900, "S 12/9\nB 3/2/1\nB 1/2/3/4/5/6\n");
  EXPECT_TRUE(LevelStore::bubbleDatas.empty());
  // Too many parts do no harm: the eighth is ignored, as is text after a space. An empty part and
  // a part that is no number read as 0.
  LevelStore::parseCompactLevel(900, "S 12/9\nB 1/2/3/4/5/6/7/8\nB 2/3//x/-1/0/-1 ignored tokens\n");
  ASSERT_EQ(LevelStore::bubbleDatas.size(), 2u);
  const BubbleData& first = LevelStore::bubbleDatas[0];
  EXPECT_EQ(first.col, 1);
  EXPECT_EQ(first.row, 2);
  EXPECT_EQ(first.code, 3);
  EXPECT_EQ(first.subCode, 4);
  EXPECT_EQ(first.code2, 5);
  EXPECT_EQ(first.topCode, 6);
  EXPECT_EQ(first.param, 7);
  EXPECT_EQ(first.cellTypeId, 0);
  EXPECT_TRUE(first.text1.empty() && first.text2.empty());
  const BubbleData& second = LevelStore::bubbleDatas[1];
  EXPECT_EQ(second.code, 0);
  EXPECT_EQ(second.subCode, 0);
  EXPECT_EQ(second.code2, -1);
  EXPECT_EQ(second.param, -1);
}

TEST_F(CompactLevel, ValuesWithTooFewPartsChangeNothing) {
  struct Case {
    const char* line;
    int shots;
    std::vector<int> stars;
    int cx;
    int cy;
  };
  // L takes its second part and ST its third, from which the lower scores follow as one and two
  // thirds: 3000 gives 1000, 2000 and 3000. A refused S leaves the defaults, 12 columns and cy 0.
  const Case cases[] = {
      {"L 25", 5, {1, 2, 3}, 12, 0},       {"L 0/25", 25, {1, 2, 3}, 12, 0},
      {"ST 100/200", 5, {1, 2, 3}, 12, 0}, {"ST 100/200/3000", 5, {1000, 2000, 3000}, 12, 0},
      {"S 10", 5, {1, 2, 3}, 12, 0},       {"S 10/7", 5, {1, 2, 3}, 10, 7},
      {"S 0/7", 5, {1, 2, 3}, 12, 0},      {"S 12/-4", 5, {1, 2, 3}, 12, 0},
      {"S 65/9", 5, {1, 2, 3}, 12, 0},     {"S", 5, {1, 2, 3}, 12, 0},
  };
  for (const Case& c : cases) {
    // Preset to values that no line here produces, so an ignored line shows as unchanged. cx and
    // cy need no preset, as a parse resets them.
    LevelStore::bottomBubbleCounts = 5;
    LevelStore::starScores = {1, 2, 3};
    LevelStore::parseCompactLevel(900, c.line);
    EXPECT_EQ(LevelStore::bottomBubbleCounts, c.shots) << c.line;
    EXPECT_EQ(LevelStore::starScores, c.stars) << c.line;
    EXPECT_EQ(LevelStore::cx, c.cx) << c.line;
    EXPECT_EQ(LevelStore::cy, c.cy) << c.line;
  }
}

TEST_F(CompactLevel, JarFills) {
  struct Case {
    int level;
    const char* text;
    std::vector<float> fills;
  };
  // The fills depend on the level number as well as on W. Level 4 has none, 7 only the first, 8
  // the first and the third. W 1 adds the second, a later W 0 doesn't take it back, and W 2 isn't
  // taken as 1.
  const Case cases[] = {
      {900, "W 1", {20, 10, 7, 0}}, {4, "W 0", {0, 0, 0, 0}},          {7, "", {20, 0, 0, 0}},
      {8, "W 2", {20, 0, 7, 0}},    {900, "W 1\nW 0", {20, 10, 7, 0}}, {900, "W 0\nW 1", {20, 10, 7, 0}},
  };
  for (const Case& c : cases) {
    LevelStore::parseCompactLevel(c.level, c.text);
    EXPECT_EQ(LevelStore::boosterFills, c.fills) << c.level << " " << c.text;
  }
}

TEST_F(CompactLevel, ColourLists) {
  // Repeated RC lines add to one list, and OC keeps its order and its duplicates. R3 and R12 name
  // groups 3 and 12; R13 is past the last group, and R03 and r3 are not accepted as spellings of
  // R3.
  LevelStore::parseCompactLevel(900, "OC 1/4/4/2\nRC 1/2/3\nRC 5\nR3 1/2/2\nR13 1/2\nR12 6/7/8\nR03 4\nr3 4\n");
  const std::vector<C> order{C::Red, C::Blue, C::Blue, C::Yellow};
  EXPECT_EQ(std::vector<C>(LevelStore::orderColors.begin(), LevelStore::orderColors.end()), order);
  EXPECT_EQ(LevelStore::tmpColors, order);
  EXPECT_EQ(LevelStore::randomColors, (std::vector<C>{C::Red, C::Yellow, C::Green, C::Purple}));
  for (int k = 0; k < kRandomGroupCount; ++k) {
    const auto& group = LevelStore::tibboPopRandomColors[static_cast<std::size_t>(k)];
    if (k == 3) {
      EXPECT_EQ(group, (std::vector<C>{C::Red, C::Yellow, C::Yellow}));
    } else if (k == 12) {
      EXPECT_EQ(group, (std::vector<C>{C::Pink, C::Orange, C::Cyan}));
    } else {
      EXPECT_TRUE(group.empty()) << k;
    }
  }
  // Values that name no bubble colour are left out.
  LevelStore::parseCompactLevel(900, "OC 1/0/9/-2/3\nRC 12/4\n");
  EXPECT_EQ(LevelStore::tmpColors, (std::vector<C>{C::Red, C::Green}));
  EXPECT_EQ(LevelStore::randomColors, (std::vector<C>{C::Blue}));
}

TEST_F(CompactLevel, GlobalFlagsOfTheRandomGroups) {
  LevelStore::parseCompactLevel(900, "RG 1/0/1");
  for (int k = 0; k < kRandomGroupCount; ++k)
    EXPECT_EQ(LevelStore::tibboPopRandomIsGlobal[static_cast<std::size_t>(k)], k == 0 || k == 2) << k;
  // Twenty values for 13 groups: the extra ones are dropped. In the texts below a 2 isn't taken as
  // true, and a text without RG clears every flag.
  LevelStore::parseCompactLevel(900, "RG 1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1");
  for (bool flag : LevelStore::tibboPopRandomIsGlobal) EXPECT_TRUE(flag);
  LevelStore::parseCompactLevel(900, "RG 2/1");
  EXPECT_FALSE(LevelStore::tibboPopRandomIsGlobal[0]);
  EXPECT_TRUE(LevelStore::tibboPopRandomIsGlobal[1]);
  LevelStore::parseCompactLevel(900, "");
  for (bool flag : LevelStore::tibboPopRandomIsGlobal) EXPECT_FALSE(flag);
}

TEST_F(CompactLevel, ResetsItsOwnMembersAndKeepsTheRest) {
  // Fills the store so that the second parse has something to reset or keep. Its text holds only
  // an SL line, so mode, shots and star scores show what a parse leaves alone, and cx, cy and the
  // colour lists what it resets.
  LevelStore::parseCompactLevel(900, "M 3\nL 0/40\nST 0/0/600\nS 10/9\nOC 1\nRC 2\nR1 3\nRG 1\nB 0/0/1/0/0/0/0");
  LevelStore::difficulty = 4;
  LevelStore::randomIds = {1, 2, 3, 4};
  LevelStore::bubbles = {{1, 1, 1, 1, 1, 1}};
  LevelStore::bubbleCoinfigDatas = {BubbleConfigData{}};
  LevelStore::parseCompactLevel(900, "SL 3\n");
  EXPECT_EQ(LevelStore::mode, 3);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 40);
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{200, 400, 600}));
  EXPECT_EQ(LevelStore::cx, 12);
  EXPECT_EQ(LevelStore::cy, 0);
  EXPECT_EQ(LevelStore::startLine, 3);
  EXPECT_EQ(LevelStore::difficulty, 0);
  EXPECT_TRUE(LevelStore::randomIds.empty());
  EXPECT_TRUE(LevelStore::orderColors.empty());
  EXPECT_TRUE(LevelStore::tmpColors.empty());
  EXPECT_TRUE(LevelStore::randomColors.empty());
  EXPECT_TRUE(LevelStore::tibboPopRandomColors[1].empty());
  EXPECT_FALSE(LevelStore::tibboPopRandomIsGlobal[0]);
  EXPECT_TRUE(LevelStore::bubbleDatas.empty());
  EXPECT_EQ(LevelStore::bubbles.size(), 1u);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas.size(), 1u);
  // A parse leaves these two lists alone, so the test empties them itself or they would reach the
  // next one.
  LevelStore::bubbles.clear();
  LevelStore::bubbleCoinfigDatas.clear();
}

TEST_F(CompactLevel, MissingFilesLeaveAnEmptyBoard) {
  LevelStore::levelSet = kLevelSetCompact;
  // Puts a cell in the store first, so the empty board below comes from the failed read and not
  // from the starting state.
  LevelStore::parseCompactLevel(900, "B 0/0/1/0/0/0/0\nS 12/9");
  ASSERT_TRUE(LevelStore::hasLevelCells());
  LevelStore::readCompactLevel(1999);
  EXPECT_TRUE(logged("boating/translate1999"));
  EXPECT_FALSE(LevelStore::hasLevelCells());
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{20, 0, 7, 0}));
  LevelStore::readCompactLevelAlt(1999);
  EXPECT_TRUE(logged("race/put1999"));
}

TEST_F(CompactLevel, HeaderOfAnEmptyStoreHasSixLines) {
  // Not all that was read goes back: M 5 is written as M 2 and 10 columns as 12, while cy 7 and 21
  // shots are kept. The third score gives all three, RG writes 13 flags, and empty colour lists
  // write no line.
  LevelStore::parseCompactLevel(900, "M 5\nS 10/7\nL 0/21\nST 0/0/3000");
  EXPECT_EQ(LevelStore::buildLevelSettingsText(),
            "M 2\nS 12/7\nL 0/21\nST 1000/2000/3000\nW 0\nRG 0/0/0/0/0/0/0/0/0/0/0/0/0\n");
}

TEST_F(CompactLevel, HeaderWithoutAReadLevelWritesZeros) {
  const auto stars = LevelStore::starScores;
  const auto fills = LevelStore::boosterFills;
  // With both vectors empty the writer has no element to read and must put zeros instead. The old
  // values go back at the end because the members are static.
  LevelStore::starScores.clear();
  LevelStore::boosterFills.clear();
  const std::string text = LevelStore::buildLevelSettingsText();
  EXPECT_NE(text.find("ST 0/0/0\n"), std::string::npos);
  EXPECT_NE(text.find("W 0\n"), std::string::npos);
  LevelStore::starScores = stars;
  LevelStore::boosterFills = fills;
}

TEST_F(CompactLevel, HeaderAndCellsReadBackToTheSameStore) {
  const std::string source =
      "M 2\nS 12/9\nL 0/33\nST 0/0/4500\nRC 1/2/3/4\nW 1\nOC 2/2/1\nR0 1/2/3\nR7 4/5/6\nR12 8/8/7\n"
      "RG 1/0/0/0/0/0/0/1/0/0/0/0/1\nB 0/8/1/0/-1/0/-1\nB 5/0/27/51/-1/210/3\nB 11/4/124/0/2/0/-1\n";
  // cy 9 is odd, so the start line is 0 in both parses; no row is shifted and the cells can match.
  // The ST line scales to 1500, 3000 and 4500.
  LevelStore::parseCompactLevel(900, source);
  const auto cy = LevelStore::cy;
  const auto startLine = LevelStore::startLine;
  const auto shots = LevelStore::bottomBubbleCounts;
  const auto stars = LevelStore::starScores;
  const auto fills = LevelStore::boosterFills;
  const auto random = LevelStore::randomColors;
  const auto order = LevelStore::orderColors;
  const auto tmp = LevelStore::tmpColors;
  const auto groups = LevelStore::tibboPopRandomColors;
  const auto global = LevelStore::tibboPopRandomIsGlobal;
  const auto cells = LevelStore::bubbleDatas;

  std::string saved = LevelStore::buildLevelSettingsText();
  // The header leaves the cells out, so they are added here with their seven parts in the order
  // the parser reads them.
  for (const BubbleData& c : cells)
    saved += "B " + std::to_string(c.col) + "/" + std::to_string(c.row) + "/" + std::to_string(c.code) + "/" +
             std::to_string(c.subCode) + "/" + std::to_string(c.code2) + "/" + std::to_string(c.topCode) + "/" +
             std::to_string(c.param) + "\n";
  // These three survive a parse that doesn't set them, so they are wiped; otherwise a header
  // lacking their lines would still pass.
  LevelStore::mode = 0;
  LevelStore::bottomBubbleCounts = 0;
  LevelStore::starScores.clear();
  LevelStore::parseCompactLevel(900, saved);

  EXPECT_EQ(LevelStore::mode, 2);
  EXPECT_EQ(LevelStore::cx, 12);
  EXPECT_EQ(LevelStore::cy, cy);
  EXPECT_EQ(LevelStore::startLine, startLine);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, shots);
  EXPECT_EQ(LevelStore::starScores, stars);
  EXPECT_EQ(LevelStore::boosterFills, fills);
  EXPECT_EQ(LevelStore::randomColors, random);
  EXPECT_EQ(LevelStore::orderColors, order);
  EXPECT_EQ(LevelStore::tmpColors, tmp);
  EXPECT_EQ(LevelStore::tibboPopRandomColors, groups);
  EXPECT_EQ(LevelStore::tibboPopRandomIsGlobal, global);
  EXPECT_EQ(LevelStore::bubbleDatas, cells);
  // Six fixed lines plus RC, OC, R0, R7 and R12 make 11; the newline at the end adds no piece.
  EXPECT_EQ(splitString(LevelStore::buildLevelSettingsText(), "\n", true).size(), 11u);
}

}  // namespace
