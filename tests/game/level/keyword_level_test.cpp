/*
 * Feeds small texts to LevelStore::parseKeywordLevel and checks the static members it fills. The
 * reader takes a line with six or more space-separated tokens as a grid row and a shorter one as a
 * keyword with its value. Grid rows end up in bubbles and, with the same shape, in bubbleExtras;
 * keywords set the mode, size, shots, stars and colours. Because some members outlive a parse and
 * others are cleared by it, the tests plant known values first wherever "left alone" has to be
 * told from "written".
 */
#include <string>
#include <vector>

#include "game/level/level_store.h"
#include "tests/game/level/level_test_env.h"

namespace {

// A grid line of six empty cells, so that a text with only keyword lines still has a row.
const std::string kRow = "0 0 0 0 0 0\n";

using KeywordLevel = LevelTest;

TEST_F(KeywordLevel, LinesAreGridOrKeywordByTokenCount) {
  struct Case {
    const char* line;
    std::size_t rows;
    int mode;
  };
  const Case cases[] = {
      {"MODE 3", 0, 3},
      {"MODE 3 extra tokens here", 0, 3},      // five tokens: still a keyword line
      {"MODE 3 extra tokens here now", 1, 9},  // six tokens: a grid row
      {"MODE", 0, 9},                          // one token: ignored
      {"MODE  3", 0, 0},                       // the value is the empty second token
      {"", 0, 9},
      {"mode 3", 0, 9},   // keywords are case-sensitive
      {"COLOR 3", 0, 9},  // unknown keywords are ignored
  };
  for (const Case& c : cases) {
    // The planted 9 marks a mode that was not touched. It is what separates an ignored line from
    // "MODE  3", whose empty second token is read as 0 and stored.
    LevelStore::mode = 9;
    LevelStore::parseKeywordLevel(1, c.line);
    EXPECT_EQ(LevelStore::bubbles.size(), c.rows) << c.line;
    EXPECT_EQ(LevelStore::mode, c.mode) << c.line;
  }
  LevelStore::parseKeywordLevel(1, "MODE 3 extra tokens here now");
  // As a grid row, the words read as 0 and only the 3 is a number, so the keyword itself becomes
  // an empty cell.
  EXPECT_EQ(LevelStore::bubbles[0], (std::vector<int>{0, 3, 0, 0, 0, 0}));
}

// The part before the first slash is the code and the second part the overlay; a missing or empty
// part is 0 and a third is dropped. So "7/6/5" gives 7 and 6, and "/4" gives 0 and 4.
TEST_F(KeywordLevel, CellTokensGiveCodeAndOverlay) {
  LevelStore::parseKeywordLevel(1, "12/3 12 12/ /4 7/6/5 -2\n");
  EXPECT_EQ(LevelStore::bubbles[0], (std::vector<int>{12, 12, 12, 0, 7, -2}));
  EXPECT_EQ(LevelStore::bubbleExtras[0], (std::vector<int>{3, 0, 0, 4, 6, 0}));
}

TEST_F(KeywordLevel, EmptyTokensAreCells) {
  LevelStore::parseKeywordLevel(1, "1 1 1 2 2 2 \n1  1 2 2 2 3\n");
  ASSERT_EQ(LevelStore::bubbles.size(), 2u);
  EXPECT_EQ(LevelStore::bubbles[0], (std::vector<int>{1, 1, 1, 2, 2, 2, 0}));  // the trailing space adds a cell
  // Two spaces in a row enclose an empty token, which becomes a 0 cell, so this line also has
  // seven cells. The newline at the end of the text adds no third row.
  EXPECT_EQ(LevelStore::bubbles[1], (std::vector<int>{1, 0, 1, 2, 2, 2, 3}));
}

// The first row has seven cells. The second, with six, is filled up with a 0; the third, with
// nine, loses two, and that loss is logged.
TEST_F(KeywordLevel, EveryRowHasTheWidthOfTheFirst) {
  LevelStore::parseKeywordLevel(1, "1 1 1 2 2 2 3\n4 4 4 4 4 4\n5 5 5 5 5 5 5 5 5\n");
  ASSERT_EQ(LevelStore::bubbles.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(LevelStore::bubbles[i].size(), 7u) << i;
    EXPECT_EQ(LevelStore::bubbleExtras[i].size(), 7u) << i;
  }
  EXPECT_EQ(LevelStore::bubbles[1], (std::vector<int>{4, 4, 4, 4, 4, 4, 0}));
  EXPECT_EQ(LevelStore::bubbles[2], (std::vector<int>{5, 5, 5, 5, 5, 5, 5}));
  EXPECT_TRUE(logged("2 cells outside the grid"));
}

TEST_F(KeywordLevel, GridIsBounded) {
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "1 ";
  LevelStore::parseKeywordLevel(1, wide);
  // The text holds 101 tokens, counting the empty one after the last space, and the row is cut at
  // 64.
  EXPECT_EQ(LevelStore::bubbles[0].size(), 64u);
  std::string tall;
  for (int i = 0; i < 2100; ++i) tall += kRow;
  LevelStore::parseKeywordLevel(1, tall);
  // Of 2100 rows, 2000 are kept.
  EXPECT_EQ(LevelStore::bubbles.size(), 2000u);
}

// STARS uses only its third part and derives the others: 3000 gives 1000 and 2000. With fewer than
// three parts nothing changes, but "1/2/" has an empty third part, read as 0, and so zeroes all
// scores. LIMIT takes its second part, even a negative one, and is ignored without it.
TEST_F(KeywordLevel, ListKeywordsNeedTheirParts) {
  struct Case {
    const char* line;
    std::vector<int> stars;
    int shots;
  };
  const Case cases[] = {
      {"STARS 100/200/3000", {1000, 2000, 3000}, 5},
      {"STARS 5/5/10", {3, 6, 10}, 5},
      {"STARS 3000", {1, 2, 3}, 5},
      {"STARS 1/2", {1, 2, 3}, 5},
      {"STARS 1/2/", {0, 0, 0}, 5},
      {"LIMIT 0/25", {1, 2, 3}, 25},
      {"LIMIT 25", {1, 2, 3}, 5},
      {"LIMIT 9/-3/7", {1, 2, 3}, -3},
  };
  for (const Case& c : cases) {
    LevelStore::starScores = {1, 2, 3};
    LevelStore::bottomBubbleCounts = 5;
    // kRow ends with a newline, so the keyword starts on a line of its own.
    LevelStore::parseKeywordLevel(1, kRow + c.line);
    EXPECT_EQ(LevelStore::starScores, c.stars) << c.line;
    EXPECT_EQ(LevelStore::bottomBubbleCounts, c.shots) << c.line;
  }
}

// Both numbers must be usable or neither is stored: "10/-1" leaves cx at 7 although 10 alone would
// do.
TEST_F(KeywordLevel, SizeSetsColumnsAndRowsWhenUsable) {
  struct Case {
    const char* line;
    int cx;
    int cy;
  };
  const Case cases[] = {
      {"SIZE 10/4", 10, 4}, {"SIZE 10", 7, 7}, {"SIZE 0/4", 7, 7}, {"SIZE 10/-1", 7, 7}, {"SIZE 99999/4", 7, 7},
  };
  for (const Case& c : cases) {
    LevelStore::cx = 7;
    LevelStore::cy = 7;
    LevelStore::parseKeywordLevel(1, c.line);
    EXPECT_EQ(LevelStore::cx, c.cx) << c.line;
    EXPECT_EQ(LevelStore::cy, c.cy) << c.line;
  }
}

// In RANDOMCOLOR the position picks the colour and a positive number switches it on: "1/0/1/1"
// gives the first, third and fourth. Positions after the eighth are ignored. OrderColor reads
// lower-case letters and skips unknown ones. Repeated lines of either keyword add to the list.
TEST_F(KeywordLevel, ColourKeywords) {
  using C = BubbleColors;
  struct Case {
    const char* text;
    std::vector<C> random;
    std::vector<C> order;
  };
  const Case cases[] = {
      {"RANDOMCOLOR 1/0/1/1", {C::Red, C::Green, C::Blue}, {}},
      {"RANDOMCOLOR 0/0/0/0/2", {C::Purple}, {}},
      {"RANDOMCOLOR 1/1/1/1/1/1/1/1/1/1",
       {C::Red, C::Yellow, C::Green, C::Blue, C::Purple, C::Pink, C::Orange, C::Cyan},
       {}},
      {"RANDOMCOLOR -1/x/3", {C::Green}, {}},
      {"RANDOMCOLOR 1\nRANDOMCOLOR 0/1", {C::Red, C::Yellow}, {}},
      {"OrderColor ryxgb", {}, {C::Red, C::Yellow, C::Green, C::Blue}},
      {"OrderColor rr\nOrderColor bg", {}, {C::Red, C::Red, C::Blue, C::Green}},
      {"OrderColor RYGB", {}, {}},
  };
  for (const Case& c : cases) {
    // Nothing is cleared between cases, so this also relies on each parse emptying both colour
    // lists first.
    LevelStore::parseKeywordLevel(1, c.text);
    EXPECT_EQ(LevelStore::randomColors, c.random) << c.text;
    EXPECT_EQ(std::vector<C>(LevelStore::orderColors.begin(), LevelStore::orderColors.end()), c.order) << c.text;
  }
}

TEST_F(KeywordLevel, ResetsItsOwnMembersAndKeepsTheRest) {
  LevelStore::parseKeywordLevel(1,
                                "MODE 4\nSIZE 10/6\nLIMIT 0/30\nSTARS 0/0/900\nDIFFICULT 2\nOrderColor rg\n"
                                "RANDOMCOLOR 1/1\n" +
                                    kRow);
  EXPECT_EQ(LevelStore::difficulty, 2);
  // These three members do not belong to the keyword reader, so the next parse must leave them as
  // planted.
  LevelStore::startLine = 3;
  LevelStore::tmpColors = {BubbleColors::Cyan};
  LevelStore::bubbleDatas = {BubbleData{}};
  // This text has neither grid nor colours. Mode, size and stars stay from the first parse (900
  // gave 300, 600, 900), while difficulty, both colour lists and the grid are reset.
  LevelStore::parseKeywordLevel(1, "LIMIT 0/12\n");
  EXPECT_EQ(LevelStore::mode, 4);
  EXPECT_EQ(LevelStore::cx, 10);
  EXPECT_EQ(LevelStore::cy, 6);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 12);
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{300, 600, 900}));
  EXPECT_EQ(LevelStore::difficulty, 0);
  EXPECT_TRUE(LevelStore::orderColors.empty());
  EXPECT_TRUE(LevelStore::randomColors.empty());
  EXPECT_TRUE(LevelStore::bubbles.empty());
  EXPECT_TRUE(LevelStore::bubbleExtras.empty());
  EXPECT_EQ(LevelStore::startLine, 3);
  EXPECT_EQ(LevelStore::tmpColors.size(), 1u);
  EXPECT_EQ(LevelStore::bubbleDatas.size(), 1u);
  EXPECT_EQ(LevelStore::mode, 4) << "a later keyword overwrites, an absent one keeps";
  LevelStore::parseKeywordLevel(1, "MODE 1\nMODE 2\n");
  EXPECT_EQ(LevelStore::mode, 2);
}

// Slot 0 starts at 20 from level 5 and slot 2 at 7 from level 11; the levels just below each limit
// are tested too. The planted five entries show that the whole list is replaced by four.
TEST_F(KeywordLevel, JarsOpenByLevel) {
  struct Case {
    int level;
    std::vector<float> fills;
  };
  const Case cases[] = {
      {1, {0, 0, 0, 0}},   {4, {0, 0, 0, 0}},   {5, {20, 0, 0, 0}},
      {10, {20, 0, 0, 0}}, {11, {20, 0, 7, 0}}, {850, {20, 0, 7, 0}},
  };
  for (const Case& c : cases) {
    LevelStore::boosterFills = {1, 1, 1, 1, 1};
    LevelStore::parseKeywordLevel(c.level, kRow);
    EXPECT_EQ(LevelStore::boosterFills, c.fills) << c.level;
  }
}

TEST_F(KeywordLevel, MissingFileLeavesAnEmptyBoard) {
  // A board with cells is loaded first, so that the later check proves the failed read cleared it
  // rather than finding it empty.
  LevelStore::parseKeywordLevel(3, "MODE 2\n" + kRow);
  LevelStore::levelSet = kLevelSetKeyword;
  ASSERT_TRUE(LevelStore::hasLevelCells());
  LevelStore::readKeywordLevel(849);
  EXPECT_TRUE(logged("holiday/topic_849.data"));
  EXPECT_FALSE(LevelStore::hasLevelCells());
  // The jar fills are still worked out from the level number, 849, and the mode of the previous
  // parse remains.
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{20, 0, 7, 0}));
  EXPECT_EQ(LevelStore::mode, 2);
}

TEST_F(KeywordLevel, EmptyTextGivesNoCells) {
  LevelStore::levelSet = kLevelSetKeyword;
  // The last text is one token short of a grid row, so it is taken as an unknown keyword and gives
  // no cells.
  for (const char* text : {"", "\n\n", "MODE 1\nLIMIT 0/20\n", "1 2 3 4 5\n"}) {
    LevelStore::parseKeywordLevel(1, text);
    EXPECT_FALSE(LevelStore::hasLevelCells()) << text;
  }
}

}  // namespace
