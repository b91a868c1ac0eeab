// JSON levels: the keys and their defaults, layer ids, repeated row blocks, gem
// fill, palette, stars and the boss set-up, and what damaged text does.
#include <algorithm>
#include <string>
#include <vector>

#include "game/level/level_store.h"
#include "tests/game/level/level_files_env.h"

namespace {

// A level with every required key; `fields` come first, so they win over the defaults.
std::string jsonLevel(const std::string& fields = "") {
  // The comma is added only when there are fields, since a leading comma would make the text
  // invalid JSON. With "q":31 as fields the object holds "q" twice, 31 and then 20, so these tests
  // depend on the reader taking the first of two equal keys.
  return "{" + fields + (fields.empty() ? "" : ",") + R"("q":20,"gm":0,"gl":0,"c":0,"g":[],"sl":[1,2,300]})";
}

// The layers are the inside of the "b" array: layer objects joined by commas, without the
// brackets. The position goes in unchecked, which lets tests ask for cells outside the grid.
std::string cellAt(int col, int row, const std::string& layers) {
  return R"({"p":[)" + std::to_string(col) + "," + std::to_string(row) + R"(],"b":[)" + layers + "]}";
}

// Normal cells of one colour code in rows 0 to rows - 1, column 0.
std::string columnOfCells(int rows, const std::string& layer = R"({"id":0,"p":{"c":1}})") {
  std::string cells;
  // The comma goes before each row but the first, so the list can be pasted between brackets or
  // followed by a further cell; zero rows give an empty string.
  for (int row = 0; row < rows; ++row) cells += (row ? "," : "") + cellAt(0, row, layer);
  return cells;
}

// A piece to paste among the fields, not an object of its own. Goal code 3 cannot do without it:
// DamagedTextLeavesTheStoreAndIsLogged expects a refusal when "gmp" is absent and when it lacks
// "rp". Its 3 differs from the 42 that fillStore puts into bl, so a value that was read can be
// told from one that was kept.
constexpr const char* kMinimalBoss = R"("gmp":{"bl":3,"rp":[],"rct":{}})";

using JsonLevel = LevelFilesTest;

// The goal code is mapped, not copied: 3 becomes mode 4, and codes without a mode of their own,
// such as 5 and -1, fall back to 2.
TEST_F(JsonLevel, GoalCodesGiveModes) {
  struct Case {
    std::string fields;
    int mode;
  } cases[] = {
      {R"("gm":0)", 0}, {R"("gm":1)", 1},  {R"("gm":2)", 2},
      {R"("gm":5)", 2}, {R"("gm":-1)", 2}, {std::string(R"("gm":3,)") + kMinimalBoss, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // Sets mode back to 5, which no case expects, and bl back to 42, so that no case can pass on
    // what the one before it left in the store.
    fillStore();
    ASSERT_TRUE(LevelStore::parseJsonLevel(7, jsonLevel(c.fields)));
    EXPECT_EQ(LevelStore::mode, c.mode);
    EXPECT_EQ(LevelStore::defeatData.bl, c.mode == 4 ? 3 : 42) << "the boss set-up is read in boss levels only";
  }
}

// Colour codes are translated on the way in: code 2 is stored as 4 and code 3 as 2. Code 0, an
// unknown code such as 9 and a missing code leave colour 0 and add attachment 12. Layer 31 does
// the same for its second colour with attachment 13, but "sc" counts only when "c" is absent:
// {"c":3,"sc":2} still gives color2 0 and attachment 13, while {"sc":2,"fc":1} gives color2 4 and
// attachment 12.
TEST_F(JsonLevel, LayersGiveKindsColoursAndAttachments) {
  struct Case {
    std::string layers;
    int type;
    int color;
    int color2;
    std::vector<int> tops;
    int param;
  } cases[] = {
      {R"({"id":0})", 1, 0, 0, {12}, 0},
      {R"({"id":0,"p":{"c":0}})", 1, 0, 0, {12}, 0},
      {R"({"id":0,"p":{"c":2}})", 1, 4, 0, {}, 0},
      {R"({"id":0,"p":{"c":9}})", 1, 0, 0, {12}, 0},
      {R"({"id":31,"p":{"c":3}})", 1, 2, 0, {13}, 0},
      {R"({"id":31,"p":{"c":3,"sc":2}})", 1, 2, 0, {13}, 0},
      {R"({"id":31,"p":{"sc":2,"fc":1}})", 1, 0, 4, {12}, 0},
      {R"({"id":31})", 1, 0, 0, {12, 13}, 0},
      {R"({"id":3})", 2, 0, 0, {}, 0},
      {R"({"id":4})", 0, 0, 0, {2}, 0},
      {R"({"id":5})", 3, 0, 0, {}, 0},
      {R"({"id":6})", 21, 0, 0, {}, 0},
      {R"({"id":7})", 7, 0, 0, {}, 0},
      {R"({"id":8})", 0, 0, 0, {0}, 0},
      {R"({"id":14})", 0, 0, 0, {11}, 0},
      {R"({"id":15})", 11, 0, 0, {}, 0},
      {R"({"id":16})", 0, 0, 0, {5}, 0},
      {R"({"id":19})", 0, 0, 0, {1}, 0},
      {R"({"id":25})", 12, 0, 0, {}, 0},
      {R"({"id":26})", 14, 0, 0, {}, 0},
      {R"({"id":27})", 0, 0, 0, {14}, 0},
      {R"({"id":34})", 0, 0, 0, {3}, 0},
      {R"({"id":35})", 0, 0, 0, {15}, 0},
      {R"({"id":36})", 18, 0, 0, {}, 0},
      {R"({"id":37})", 19, 0, 0, {}, 0},
      {R"({"id":38})", 55, 0, 0, {}, 0},
      {R"({"id":39})", 17, 0, 0, {}, 0},
      {R"({"id":40})", 0, 0, 0, {16}, 0},
      {R"({"id":41})", 15, 0, 0, {}, 0},
      {R"({"id":42})", 20, 0, 0, {}, 0},
      {R"({"id":43})", 56, 0, 0, {}, 0},
      // A later kind replaces the earlier one; attachments pile up in order.
      {R"({"id":0,"p":{"c":1}},{"id":3})", 2, 1, 0, {}, 0},
      {R"({"id":0,"p":{"c":5}},{"id":4},{"id":8},{"id":19})", 1, 5, 0, {2, 0, 1}, 0},
      // "d" and "s" set the parameter, "s" winning.
      {R"({"id":25,"p":{"d":2}})", 12, 0, 0, {}, 2},
      {R"({"id":25,"p":{"d":2,"s":3}})", 12, 0, 0, {}, 3},
      // Ids outside the format change nothing.
      {R"({"id":1},{"id":2},{"id":44},{"id":-1},{"p":{"c":1}})", 0, 0, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layers);
    // Column and row differ, and neither is 0, so swapped or unread coordinates would show up in
    // the checks below.
    ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(R"("g":[)" + cellAt(4, 2, c.layers) + "]")));
    // Unknown layer ids still give a cell, of type 0, so one cell is right for every row of the
    // table. It has to be an ASSERT because the next line takes element 0.
    ASSERT_EQ(LevelStore::bubbleCoinfigDatas.size(), 1u);
    const BubbleConfigData& cell = LevelStore::bubbleCoinfigDatas[0];
    EXPECT_EQ(cell.col, 4);
    EXPECT_EQ(cell.row, 2);
    EXPECT_EQ(cell.type, c.type);
    EXPECT_EQ(cell.color, c.color);
    EXPECT_EQ(cell.color2, c.color2);
    EXPECT_EQ(topTypes(cell), c.tops);
    EXPECT_EQ(cell.param, c.param);
    for (const BubbleTopData& top : cell.tops) EXPECT_EQ(top.value, -1);
  }
}

// The order of the cells in the file decides: of three cells with layer 21, the first becomes kind
// 52 and gives bossPos, the others become 53. The empty "rp" of kMinimalBoss adds no skulls, so
// the kinds line up with the cells as written.
TEST_F(JsonLevel, FirstBossLayerIsTheBossLaterOnesItsParts) {
  const std::string cells =
      cellAt(5, 0, R"({"id":21})") + "," + cellAt(6, 0, R"({"id":21})") + "," + cellAt(5, 1, R"({"id":21})");
  ASSERT_TRUE(LevelStore::parseJsonLevel(10, jsonLevel(R"("g":[)" + cells + "],\"gm\":3," + kMinimalBoss)));
  std::vector<int> kinds;
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) kinds.push_back(cell.type);
  EXPECT_EQ(kinds, (std::vector<int>{52, 53, 53}));
  EXPECT_EQ(LevelStore::defeatData.bossPos, (GridPoint{5.0f, 0.0f}));
}

TEST_F(JsonLevel, QueueTakesOnlyColourCodes) {
  // Codes 1 to 5 become colours 1, 4, 2, 3 and 5 in queue order; 6, 0 and -2 are dropped without
  // leaving a gap. Both tmpColors and orderColors must end up with the same list.
  ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(R"("pq":[1,2,3,4,5,6,0,-2])")));
  const std::vector<int> expected = {1, 4, 2, 3, 5};
  EXPECT_EQ(colourValues(LevelStore::tmpColors), expected);
  EXPECT_EQ(colourValues(LevelStore::orderColors), expected);

  ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel()));
  EXPECT_TRUE(LevelStore::orderColors.empty()) << "a level without a queue clears the last one";
}

// The first two scores of the file are replaced by one and two thirds of the third: 300 gives 100
// and 200 whatever stood before it. A lone score counts as the third, an empty list gives zeros
// and a fourth score is kept. The largest int guards the arithmetic: two thirds of it is
// 1431655764, but doubling it first in int would overflow.
TEST_F(JsonLevel, StarScoresDeriveFromTheThird) {
  struct Case {
    std::string list;
    std::vector<int> stars;
  } cases[] = {
      {"[10,20,300]", {100, 200, 300}},
      {"[1,2,300,7]", {100, 200, 300, 7}},
      {"[600]", {200, 400, 600}},
      {"[]", {0, 0, 0}},
      {"[1,2,2147483647]", {715827882, 1431655764, 2147483647}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(R"("sl":)" + c.list)));
    EXPECT_EQ(LevelStore::starScores, c.stars);
  }
}

// The palette starts with the colours found in the cells and is filled up until "c" colours are
// there. Code 4 is colour 3, so with "c":3 two more are needed, and the expected 1 and 4 show that
// the filling order is not plain counting, as 2 is passed over. A "c" of 0 keeps just the colours
// of the cells, here 3 and 5, and a negative one with no cells gives an empty palette.
TEST_F(JsonLevel, PaletteIsCompletedInAFixedOrder) {
  const std::string green = R"({"id":0,"p":{"c":4}})";
  struct Case {
    std::string fields;
    std::vector<int> palette;
  } cases[] = {
      {R"("c":3,"g":[)" + cellAt(0, 0, green) + "]", {1, 3, 4}},
      {R"("c":0,"g":[)" + cellAt(0, 0, green) + "," + cellAt(1, 0, R"({"id":31,"p":{"c":5}})") + "]", {3, 5}},
      {R"("c":6)", {1, 2, 3, 4, 5, 6}},
      {R"("c":5)", {1, 2, 3, 4, 5}},
      // More colours than the six can give: it stops at six instead of searching forever.
      {R"("c":40)", {1, 2, 3, 4, 5, 6}},
      {R"("c":-3)", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(c.fields)));
    EXPECT_EQ(colourValues(LevelStore::randomColors), c.palette);
  }
}

TEST_F(JsonLevel, RowBlocksRepeat) {
  // Rows 0 to 8, block of the whole layout, three copies: 8 rows at a stride of 8,
  // then the last copy with every row.
  ASSERT_TRUE(LevelStore::parseJsonLevel(
      3, jsonLevel(R"("gmp":{"cd":{"repeat":3,"n":1,"repeatline":2}},"g":[)" + columnOfCells(9) + "]")));
  // Two strides of 8 rows plus the 9 rows of the last copy make 16 + 9 = 25.
  EXPECT_EQ(LevelStore::cy, 25);
  std::vector<int> rows;
  for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) rows.push_back(cell.row);
  std::vector<int> expected;
  for (int r = 0; r < 8; ++r) expected.push_back(r);
  for (int r = 8; r < 16; ++r) expected.push_back(r);
  for (int r = 16; r < 25; ++r) expected.push_back(r);
  // The order is compared too: copies follow each other from the top row down, and no row appears
  // twice where one copy meets the next.
  EXPECT_EQ(rows, expected);

  // With "gl":2 and four rows, the first two copies give rows 0 to 1 and 2 to 3, the last one
  // gives rows 4 to 7. That is 8 cells, while cy stays at the minimum of 12. With "gl":30 the
  // block shrinks to the 4 rows there are, so three copies give 12 cells. The huge count stops at
  // ten copies: 14 rows times 10 is 140.
  struct Case {
    std::string fields;
    int cells;
    int cy;
  } cases[] = {
      // "gl" of 1 or more repeats three times by default.
      {R"("gl":2,"g":[)" + columnOfCells(4) + "]", 2 + 2 + 4, 12},
      // Fewer than two copies leave the layout alone.
      {R"("gl":2,"gmp":{"cd":{"repeat":1}},"g":[)" + columnOfCells(4) + "]", 4, 12},
      {R"("gl":0,"g":[)" + columnOfCells(4) + "]", 4, 12},
      // A block taller than the layout is the layout: no copy lands below the grid.
      {R"("gl":30,"g":[)" + columnOfCells(4) + "]", 12, 12},
      // A huge repeat count is bounded.
      {R"("gmp":{"cd":{"repeat":2000000000}},"g":[)" + columnOfCells(14) + "]", 14 * 10, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(c.fields)));
    EXPECT_EQ(static_cast<int>(LevelStore::bubbleCoinfigDatas.size()), c.cells);
    EXPECT_EQ(LevelStore::cy, c.cy);
    // A copy placed with too large a stride could still give the right number of cells; this
    // catches it by its row.
    for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas) EXPECT_LT(cell.row, LevelStore::cy);
  }
}

TEST_F(JsonLevel, ShortLayoutsGetTwelveRowsAndGridSettings) {
  ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(R"("q":31,"g":[)" + columnOfCells(6) + "]")));
  EXPECT_EQ(LevelStore::cy, 12);
  EXPECT_EQ(LevelStore::cx, 11);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 31);
  EXPECT_EQ(LevelStore::startLine, 3) << "the start line is not the JSON reader's";
  EXPECT_EQ(LevelStore::difficulty, 4);
  ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(R"("g":[)" + columnOfCells(13) + "]")));
  EXPECT_EQ(LevelStore::cy, 13);
}

// Gems already in the layout count towards "ct". In the first case one of nine normal bubbles has
// a gem, so three are added to reach 4; in the second the target 1 is met at once and nothing is
// added. The checks look at the number of gems and the kind of cell under them, not at which
// bubbles were picked.
TEST_F(JsonLevel, GemFillGivesNormalBubblesGemsUpToTheTarget) {
  const std::string stone = R"({"id":3})";
  struct Case {
    std::string fields;
    int gems;
  } cases[] = {
      {R"("gm":2,"gmp":{"ct":4},"g":[)" + columnOfCells(8) + "," + cellAt(1, 0, R"({"id":0},{"id":19})") + "]", 4},
      {R"("gm":2,"gmp":{"ct":1},"g":[)" + columnOfCells(8) + "," + cellAt(1, 0, R"({"id":0},{"id":19})") + "]", 1},
      // Without "gmp" the target "ct" is 0: nothing to fill.
      {R"("gm":2,"g":[)" + columnOfCells(8) + "]", 0},
      // Only the goal-mode levels fill.
      {R"("gm":0,"gmp":{"ct":4},"g":[)" + columnOfCells(8) + "]", 0},
      // Too few normal bubbles, none at all, or no cells: the fill ends.
      {R"("gm":2,"gmp":{"ct":50},"g":[)" + columnOfCells(3) + "," + cellAt(1, 0, stone) + "]", 3},
      {R"("gm":2,"gmp":{"ct":5},"g":[)" + columnOfCells(3, stone) + "]", 0},
      {R"("gm":2,"gmp":{"ct":2000000000})", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(c.fields)));
    EXPECT_EQ(storedGemCount(), c.gems);
    // No layout here puts an attachment on a cell of another kind, so whatever is found on one
    // must come from the fill.
    for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas)
      if (cell.type != 1) {
        EXPECT_TRUE(topTypes(cell).empty()) << "gems go on normal bubbles only";
      }
  }
}

TEST_F(JsonLevel, BossConfigurationGivesWeightsThrowCellsPathsAndSkulls) {
  // The input mixes valid entries with ones to be left out: throw cell id 9, an empty path, two
  // paths with the same first point, and a weight for id 3, which has no throw cell.
  const std::string gmp = R"("gmp":{"bl":6,"rp":[[[7,3],[7,4]],[[2,3],[2,4],[2,5]],[[2,3],[3,4]],[],[[1,2],[40,3]]],
      "rct":{"rip":[{"id":1,"b":[{"id":0,"p":{"c":1}},{"id":4}]},{"id":9,"b":[{"id":3}]},{"id":0,"b":[{"id":5},{"id":19},{"id":21}]},
                    {"id":2,"b":[{"id":3}]}],
             "rca":[{"ri":[{"id":1,"p":0.3},{"id":2,"p":0.5},{"id":3,"p":0.004}]}]}})";
  ASSERT_TRUE(LevelStore::parseJsonLevel(10, jsonLevel(R"("gm":3,"g":[)" + cellAt(5, 0, R"({"id":21})") + "]," + gmp)));
  const DefeatData& d = LevelStore::defeatData;
  EXPECT_EQ(d.bl, 6);
  // This "gmp" has no "glowwormRate", so 13 is the value a level gets without the key; the second
  // level below sets 25.
  EXPECT_EQ(d.glowwormRate, 13);
  // 0.3 and 0.5 give 30 and 50; the remainder after 0.4 more is 19, for id 0.
  EXPECT_EQ(d.throwWeights, (std::vector<int>{30, 19, 50}));
  // Of the four throw cells, id 9 is left out and the others keep their order, so index 1 is id 0
  // and index 2 is id 2.
  ASSERT_EQ(d.throwBubbles.size(), 3u);
  EXPECT_EQ(d.throwBubbles[0].color, 1);
  EXPECT_EQ(topTypes(d.throwBubbles[0]), (std::vector<int>{2}));
  EXPECT_EQ(d.throwBubbles[1].type, 3) << "gem and boss layers are no part of a throw cell";
  EXPECT_TRUE(d.throwBubbles[1].tops.empty());
  EXPECT_EQ(d.throwBubbles[2].type, 2);
  // Only the path without points is left out; the one leaving the grid stays as read.
  ASSERT_EQ(d.throwPaths.size(), 4u);
  // Five paths were given and the empty one was fourth, so the path starting at 1/2 moves up to
  // index 3.
  EXPECT_EQ(d.throwPaths[1], (std::vector<GridPoint>{{2, 3}, {2, 4}, {2, 5}}));
  EXPECT_EQ(d.throwPaths[3], (std::vector<GridPoint>{{1, 2}, {40, 3}}));
  // One skull per distinct first point, ordered by column then row, before the level's cells.
  const auto& cells = LevelStore::bubbleCoinfigDatas;
  ASSERT_EQ(cells.size(), 4u);
  // The first points are 7/3, 2/3, 2/3 and 1/2. The repeated one gives a single skull, which
  // leaves three, and the boss cell comes after them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cells[i].type, 54) << i;
  EXPECT_EQ(cells[0].col, 1);
  EXPECT_EQ(cells[1].col, 2);
  EXPECT_EQ(cells[2].col, 7);
  EXPECT_EQ(cells[3].type, 52);
  EXPECT_EQ(d.bossPos, (GridPoint{5.0f, 0.0f}));

  // A second boss level on the same store: the weights and paths of the first must be replaced,
  // not added to.
  ASSERT_TRUE(LevelStore::parseJsonLevel(10, jsonLevel(R"("gm":3,"gmp":{"bl":2,"glowwormRate":25,"rp":[],
      "rct":{"rip":[{"id":0,"b":[{"id":0}]}],"rca":[{"ri":[]}]}})")));
  EXPECT_EQ(LevelStore::defeatData.glowwormRate, 25);
  EXPECT_EQ(LevelStore::defeatData.throwWeights, (std::vector<int>{100})) << "an empty list leaves 100 for id 0";
  EXPECT_TRUE(LevelStore::defeatData.throwPaths.empty());
}

// Every path with a point keeps its place in the list, points as the file gives
// them (-1 for a missing coordinate); skulls stand at the first points in the grid.
TEST_F(JsonLevel, ThrowPathsAreKeptAsReadWithSkullsAtTheirHeadsInTheGrid) {
  struct Case {
    const char* name;
    const char* paths;
    std::vector<std::vector<GridPoint>> read;
    std::vector<std::pair<int, int>> skulls;
    const char* log;  // a line part the read logs, or nullptr for none
  } cases[] = {
      {"full path", "[[[5,2],[5,3],[6,4]]]", {{{5, 2}, {5, 3}, {6, 4}}}, {{5, 2}}, nullptr},
      {"point with one integer", "[[[5,2],[6]]]", {{{5, 2}, {6, -1}}}, {{5, 2}}, nullptr},
      {"point without integers", "[[[],[3,\"x\"],7]]", {{{-1, -1}, {3, -1}, {-1, -1}}}, {}, "starts at -1/-1 outside"},
      {"first point outside the grid",
       "[[[11,3],[5,4]],[[4,1]]]",
       {{{11, 3}, {5, 4}}, {{4, 1}}},
       {{4, 1}},
       "starts at 11/3 outside the grid"},
      {"later point outside the grid", "[[[5,2],[5,2000],[-3,1]]]", {{{5, 2}, {5, 2000}, {-3, 1}}}, {{5, 2}}, nullptr},
      {"path without points", "[[],[[3,1]],7]", {{{3, 1}}}, {{3, 1}}, "2 boss paths without points"},
      {"two paths with one first point",
       "[[[4,0],[4,1]],[[4,0],[5,1]]]",
       {{{4, 0}, {4, 1}}, {{4, 0}, {5, 1}}},
       {{4, 0}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case counts its log lines, so those of the case before have to go first.
    logLines.clear();
    // The boss stands at 10/9, where no path of the table starts, so it cannot be mixed up with a
    // skull. The text stops right after "rp": because the paths of the case and the closing brace
    // of "gmp" are added on the next line.
    const std::string boss = R"("g":[)" + cellAt(10, 9, R"({"id":21})") + R"(],"gm":3,"gmp":{"bl":1,"rct":{},"rp":)";
    ASSERT_TRUE(LevelStore::parseJsonLevel(10, jsonLevel(boss + c.paths + "}")));
    // A bad point inside a path is kept, as -1 for each coordinate it lacks, so even a bare 7
    // counts as the point -1/-1. A bare 7 in the place of a whole path has no points and is
    // dropped.
    EXPECT_EQ(LevelStore::defeatData.throwPaths, c.read);
    std::vector<std::pair<int, int>> skulls;
    // Boss cells are passed over. A cell of any other kind than 54 gets row -100, which no case
    // expects, so a stray cell fails the comparison instead of passing as a skull.
    for (const BubbleConfigData& cell : LevelStore::bubbleCoinfigDatas)
      if (cell.type != 52) skulls.emplace_back(cell.col, cell.type == 54 ? cell.row : -100);
    EXPECT_EQ(skulls, c.skulls) << "skulls, then the boss";
    if (c.log) {
      // The message is built when the check fails, and then the log may be empty; hence the test
      // before front(). In the other branch a failure means that there is a line to show.
      EXPECT_TRUE(logged(c.log)) << (logLines.empty() ? "" : logLines.front());
      EXPECT_EQ(logLines.size(), 1u);
    } else {
      EXPECT_TRUE(logLines.empty()) << logLines.front();
    }
  }
}

TEST_F(JsonLevel, RemainderWeightIsTruncatedAfterEachStep) {
  // Ids 1 and 2 have no throw cell here, yet their weights still come off the remainder.
  ASSERT_TRUE(LevelStore::parseJsonLevel(10, jsonLevel(R"("gm":3,"gmp":{"bl":1,"rp":[],
      "rct":{"rip":[{"id":0,"b":[]},{"id":4,"b":[]}],"rca":[{"ri":[{"id":1,"p":0.3},{"id":2,"p":0.5},{"id":4,"p":1e300}]}]}})")));
  // 100 - 30 = 70, 70 - 50 = 20, 20 - 1e302 saturates: the remainder is no weight at all,
  // and the huge weight counts as the whole draw.
  EXPECT_EQ(LevelStore::defeatData.throwWeights, (std::vector<int>{100}));
}

TEST_F(JsonLevel, DamagedTextLeavesTheStoreAndIsLogged) {
  // Brackets nested 200000 deep: a parser that calls itself for each level without a limit would
  // run out of stack here, so the text has to be refused by its depth.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // After text that is no JSON object come objects with one thing wrong each: "q" missing, "g"
  // missing, "g" not an array, "q" not a number, and goal code 3 without "gmp" or without "rp" in
  // it.
  const char* cases[] = {
      "",
      "not json",
      "[1,2]",
      "{\"q\":1",
      R"({"gm":0,"gl":0,"c":0,"g":[],"sl":[]})",
      R"({"q":1,"gm":0,"gl":0,"c":0,"sl":[]})",
      R"({"q":1,"gm":0,"gl":0,"c":0,"g":{},"sl":[]})",
      R"({"q":"1","gm":0,"gl":0,"c":0,"g":[],"sl":[]})",
      R"({"q":1,"gm":3,"gl":0,"c":0,"g":[],"sl":[]})",
      R"({"q":1,"gm":3,"gl":0,"c":0,"g":[],"sl":[],"gmp":{"bl":1,"rct":{}}})",
      deep.c_str(),
  };
  for (const char* text : cases) {
    // Cut to 60 characters, or a failure would print the 400000 brackets of the last case.
    SCOPED_TRACE(std::string(text).substr(0, 60));
    fillStore();
    // Taken after fillStore and before the parse, so the comparison also catches a reader that
    // stores some members and then gives up on a later key.
    const StoreSnapshot before = StoreSnapshot::capture();
    logLines.clear();
    EXPECT_FALSE(LevelStore::parseJsonLevel(4, text));
    EXPECT_TRUE(StoreSnapshot::capture() == before);
    EXPECT_TRUE(logged("json level 4"));
  }
}

TEST_F(JsonLevel, CellsWithoutAPositionInTheGridAreLeftOut) {
  const std::string red = R"({"id":0,"p":{"c":1}})";
  // Column 10 is the last of the 11 columns, so the first cell stays. The seven dropped are four
  // positions outside the grid, a position with one number, a cell without "p" and an entry that
  // is no object.
  const std::string cells = cellAt(10, 0, red) + "," + cellAt(11, 0, red) + "," + cellAt(-1, 0, red) + "," +
                            cellAt(0, -1, red) + "," + cellAt(0, 100000, red) + R"(,{"p":[3],"b":[]},{"b":[]},7)";
  ASSERT_TRUE(LevelStore::parseJsonLevel(3, jsonLevel(R"("g":[)" + cells + "]")));
  ASSERT_EQ(LevelStore::bubbleCoinfigDatas.size(), 1u);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas[0].col, 10);
  EXPECT_TRUE(logged("7 cells without a position"));
}

// The fills come from the level number, as the text is the same in each case. Levels 4 and 5 sit
// on either side of the first step, 10 and 11 on either side of the next.
TEST_F(JsonLevel, JarFillsFollowTheLevel) {
  struct Case {
    int level;
    std::vector<float> fills;
  } cases[] = {{4, {0, 0, 0, 0}}, {5, {20, 0, 0, 0}}, {10, {20, 0, 0, 0}}, {11, {20, 0, 7, 0}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(LevelStore::parseJsonLevel(c.level, jsonLevel()));
    EXPECT_EQ(LevelStore::boosterFills, c.fills) << c.level;
  }
}

// A missing or damaged file is no level: the cells of the level read before
// go, so that the board refuses it instead of replaying them; the rest stays.
TEST_F(JsonLevel, ReadsTheEncodedFileAndLeavesNoCellsWhenItCannot) {
  writeLevelFile("appearance/out12", jsonLevel(R"("q":44,"g":[)" + columnOfCells(2) + "]"));
  writeLevelFile("appearance/out13", "{\"q\":");
  // fillStore does not touch levelSet, so the test sets it itself before it asks hasLevelCells
  // below.
  LevelStore::levelSet = kLevelSetJson;
  LevelStore::readJsonLevel(12);
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 44);
  EXPECT_EQ(LevelStore::bubbleCoinfigDatas.size(), 2u);

  for (int level : {999, 13}) {
    SCOPED_TRACE(level);
    fillStore();
    // Without cells beforehand, the EXPECT_FALSE at the end of the loop would prove nothing.
    ASSERT_TRUE(LevelStore::hasLevelCells());
    StoreSnapshot expected = StoreSnapshot::capture();
    // Here the file reader differs from parseJsonLevel: a refused parse keeps the old cells, while
    // a failed read clears them and nothing else in the snapshot.
    expected.configs.clear();
    LevelStore::readJsonLevel(level);
    EXPECT_TRUE(StoreSnapshot::capture() == expected);
    EXPECT_FALSE(LevelStore::hasLevelCells());
  }
  EXPECT_TRUE(logged("appearance/out999 is missing"));
  EXPECT_TRUE(logged("json level 13 cannot be read"));
}

}  // namespace
