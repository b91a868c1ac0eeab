// The row-table reader: cell strings, rows, mode codes, stars, queue and the
// compact text it writes, read back by the compact reader.
#include <string>
#include <vector>

#include "game/level/level_store.h"
#include "tests/game/level/level_files_env.h"

namespace {

// A row-table level; `rows` is the JSON object of row strings.
std::string rowTable(const std::string& rows, const std::string& modeCode = "2", const std::string& queue = "1,2") {
  // The mode code is pasted in unquoted, so a caller can pass a number or, with its own quotes, a
  // JSON string. The key "1" holds the rows, the bubble count 33 and the queue.
  return R"({"3":)" + modeCode + R"(,"1":{"1":)" + rows + R"(,"2":33,"3":")" + queue + R"("}})";
}

const std::string kElevenBlues = "3,3,3,3,3,3,3,3,3,3,3";

// -1 marks a field that the text leaves unset. A colour number gives the same code wherever it
// stands: 4 is code 3 in "1_4" and before the bar in "4|1_1_0". In "8_2_1" the 2 becomes code2,
// while the 9 of "8_9_1" is no colour and leaves code2 at -1. The part after a bar can land in
// either field: "0_0" gives subCode 87 after "1" but topCode 87 after "6_1".
TEST(RowTableCell, PartsGiveCodes) {
  struct Case {
    const char* text;
    int code, code2, subCode, topCode;
  } cases[] = {
      {"3", 0, -1, -1, -1},
      {"0", 27, -1, -1, -1},
      {"5", 69, -1, -1, -1},
      {"2001", 6, -1, -1, -1},
      {"2003", 7, -1, -1, -1},
      {"1_4", 3, -1, 200, -1},
      {"13_2_0", 2, -1, 130, -1},
      {"13_2_5", 2, -1, 131, -1},
      {"8_2_1", 1, 2, -1, -1},
      {"8_9_1", 1, -1, -1, -1},
      {"4|1_1_0", 3, -1, -1, 211},
      {"4|1_2_1", 3, -1, -1, 210},
      {"4|1_0_4", 3, -1, -1, 222},
      {"2|3", 2, -1, -1, 224},
      {"2|2", 2, -1, -1, 223},
      {"1004_1_2001", 203, 6, -1, -1},
      {"1004_0_1", 202, 1, -1, -1},
      {"5_1", 204, -1, -1, -1},
      {"5_0", 205, -1, -1, -1},
      {"5_2", 2, -1, -1, -1},
      {"2_1", 10, -1, -1, -1},
      {"7_1", 63, -1, -1, -1},
      {"14_1", 225, -1, -1, -1},
      {"12_1", 1, -1, 209, -1},
      {"1001_2", 2, -1, 51, -1},
      {"1|0_0", 1, -1, 87, -1},
      {"1|0_1", 1, -1, 86, -1},
      {"6_1|0_0", 206, -1, -1, 87},
      {"9_8_1|1_1_3", 207, -1, -1, 213},
      {"1|2|3", 0, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const BubbleData cell = LevelStore::parseRowTableCell(c.text);
    EXPECT_EQ(cell.code, c.code);
    EXPECT_EQ(cell.code2, c.code2);
    EXPECT_EQ(cell.subCode, c.subCode);
    EXPECT_EQ(cell.topCode, c.topCode);
    EXPECT_EQ(cell.param, -1);
  }
}

// These numbers are not the ones cell strings use, and 2, 3 and 4 change places: 2 gives 4, 3
// gives 2 and 4 gives 3. Numbers outside 1 to 5 give 0.
TEST(JsonColourCode, CodesGiveColours) {
  const std::pair<int, int> cases[] = {{1, 1}, {2, 4}, {3, 2}, {4, 3}, {5, 5}, {0, 0}, {6, 0}, {-1, 0}};
  for (const auto& [code, colour] : cases)
    EXPECT_EQ(static_cast<int>(LevelStore::colorFromJsonCode(code)), colour) << code;
}

using RowTableLevel = LevelFilesTest;

TEST_F(RowTableLevel, RowsAreReadFromTheTopAndStoredFromTheBottom) {
  std::string rows = R"({"0":"1,2,)" + std::string("3,3,3,3,3,3,3,3,3") + R"(","1":"1,1,1,1,1,1,1,1,1,1","20":")" +
                     kElevenBlues + R"(,3","151":")" + kElevenBlues + R"("})";
  // Row 20 is the last one kept, so cy is 21 and a row r is stored as 20 - r. Row 151 must not
  // raise cy, or each stored row would shift.
  ASSERT_TRUE(LevelStore::parseRowTableLevel(30, rowTable(rows), "1/2/900"));
  EXPECT_EQ(LevelStore::cy, 21);
  EXPECT_EQ(LevelStore::cx, 12);
  ASSERT_EQ(LevelStore::bubbleDatas.size(), 11u + 12u) << "the ten-cell row and rows past 150 are skipped";
  EXPECT_EQ(LevelStore::bubbleDatas[0].row, 20) << "row 0 is the top";
  EXPECT_EQ(LevelStore::bubbleDatas[0].code, 1);
  EXPECT_EQ(LevelStore::bubbleDatas[11].row, 0) << "row 20 becomes row 0";
  EXPECT_EQ(LevelStore::bubbleDatas[22].col, 11);
  EXPECT_EQ(colourValues(LevelStore::randomColors), (std::vector<int>{1, 2, 4}));
  // Only the third number of "1/2/900" is used; the first two scores are fixed at 100 and 500.
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{100, 500, 900}));
  EXPECT_EQ(LevelStore::bottomBubbleCounts, 33);
  EXPECT_EQ(colourValues(LevelStore::tmpColors), (std::vector<int>{1, 2}));
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{20, 0, 7, 0}));
}

// Mode codes 2 and 3 have modes of their own, while 7 and a string both fall back to mode 2. An
// empty rows object is still a valid level.
TEST_F(RowTableLevel, ModeCodesQueueAndShortStarFiles) {
  struct Case {
    std::string modeCode;
    int mode;
  } cases[] = {{"2", 1}, {"3", 3}, {"7", 2}, {"\"x\"", 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(LevelStore::parseRowTableLevel(3, rowTable("{}", c.modeCode, "1,2,3,4,5,x,,5"), "5/6"));
    EXPECT_EQ(LevelStore::mode, c.mode) << c.modeCode;
  }
  // Checked once after the loop, because the cases differ only in their mode code. The letter and
  // the empty item add no colour, and a repeated colour is kept.
  EXPECT_EQ(colourValues(LevelStore::orderColors), (std::vector<int>{1, 2, 3, 5, 5}));
  EXPECT_EQ(LevelStore::starScores, (std::vector<int>{100, 500, 0}));
  EXPECT_TRUE(logged("no 3-star score"));
  EXPECT_EQ(LevelStore::boosterFills, (std::vector<float>{0, 0, 0, 0}));
}

// A skipped cell still uses up its column. The empty item, "x" and "1_" stand at columns 1 to 3,
// so the next bubble is stored at column 4 and not moved left.
TEST_F(RowTableLevel, CellsOfNoBubbleAndPastTheGridAreLeftOut) {
  const std::string rows = R"({"0":"1,,x,1_,1,1,1,1,1,1,1,1,1,1"})";
  ASSERT_TRUE(LevelStore::parseRowTableLevel(3, rowTable(rows), ""));
  ASSERT_EQ(LevelStore::bubbleDatas.size(), 9u) << "column 0 and columns 4 to 11";
  EXPECT_EQ(LevelStore::bubbleDatas.back().col, 11);
  EXPECT_TRUE(logged("4 cells of no bubble or past the grid"));
}

TEST_F(RowTableLevel, ConvertedTextReadsBackIntoTheSameCells) {
  LevelStore::readRowTableLevel(1);
  ASSERT_FALSE(LevelStore::bubbleDatas.empty());
  // Reading has also written the compact file. The cells are copied here because the store is
  // overwritten before that text is parsed.
  const std::vector<BubbleData> converted = LevelStore::bubbleDatas;
  const int rows = LevelStore::cy;
  const std::string text = writtenFile("levelsKingdomUn/level1");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(0, text.find("\nRC")), "M 1\nS 12/" + std::to_string(rows) + "\nL 0/32\nST 100/500/6000\nSL 0");
  EXPECT_NE(text.find("\nOC 1/2/3/5\n"), std::string::npos);

  // Other values go into the store first, so the comparisons below can only pass on what the
  // compact reader puts there.
  fillStore();
  LevelStore::parseCompactLevel(1, text);
  EXPECT_EQ(LevelStore::bubbleDatas, converted);
  EXPECT_EQ(LevelStore::cy, rows);
  EXPECT_EQ(LevelStore::startLine, 0);
  EXPECT_EQ(LevelStore::mode, 1);
}

// Two of the texts are valid JSON objects but lack a usable "1" entry: one has none, the other
// holds an array there. The store is refilled for each text, so a partial write by one case cannot
// hide in the next.
TEST_F(RowTableLevel, DamagedTextLeavesTheStore) {
  for (const char* text : {"", "[]", "{\"3\":2}", "{\"1\":[]}", "{{"}) {
    fillStore();
    const StoreSnapshot before = StoreSnapshot::capture();
    EXPECT_FALSE(LevelStore::parseRowTableLevel(3, text, "1/2/3")) << text;
    EXPECT_TRUE(StoreSnapshot::capture() == before) << text;
  }
  EXPECT_TRUE(writtenFile("levelsKingdomUn/level3").empty()) << "nothing is converted";
  EXPECT_TRUE(logged("row-table level 3 is no row-table JSON"));
}

}  // namespace
