// The compact writers: the lines they write, the grid writer's cell filter, and
// where the files land.
#include <string>
#include <vector>

#include "game/level/level_store.h"
#include "tests/game/level/level_files_env.h"

namespace {

// The last four fields get different values, so a writer that swaps two of them is caught. The B
// line puts subCode before code2: record(3, 8, 2) becomes "B 3/8/2/4/5/6/7".
BubbleData record(int col, int row, int code = 1) {
  BubbleData cell;
  cell.col = col;
  cell.row = row;
  cell.code = code;
  cell.subCode = 4;
  cell.code2 = 5;
  cell.topCode = 6;
  cell.param = 7;
  return cell;
}

class CompactWriters : public LevelFilesTest {
 protected:
  // The base set-up runs first, so the values assigned here are the ones a test starts from.
  void SetUp() override {
    LevelFilesTest::SetUp();
    LevelStore::mode = 4;
    LevelStore::cx = 11;
    LevelStore::cy = 9;
    LevelStore::bottomBubbleCounts = 30;
    LevelStore::starScores = {100, 200, 300};
    LevelStore::randomColors.clear();
    LevelStore::tmpColors.clear();
    for (auto& group : LevelStore::tibboPopRandomColors) group.clear();
    LevelStore::tibboPopRandomIsGlobal.fill(false);
    LevelStore::boosterFills = {20, 0, 7, 0};
    // The records are not sorted by row or column, which shows that the compact writer keeps the
    // order of the store.
    LevelStore::bubbleDatas = {record(3, 8, 2), record(0, 0)};
  }
};

TEST_F(CompactWriters, CompactTextKeepsModeAndColumnsAndAddsAStartLine) {
  // The flag becomes the W line, and the colours passed in become the OC line. RC and OC are left
  // out when their lists are empty.
  EXPECT_EQ(LevelStore::buildCompactLevelText(true, {}),
            "M 4\nS 11/9\nL 0/30\nST 100/200/300\nSL 0\nW 1\nB 3/8/2/4/5/6/7\nB 0/0/1/4/5/6/7\n");
  LevelStore::randomColors = {BubbleColors::Red, BubbleColors::Blue};
  EXPECT_EQ(LevelStore::buildCompactLevelText(false, {BubbleColors::Yellow, BubbleColors::Green}),
            "M 4\nS 11/9\nL 0/30\nST 100/200/300\nSL 0\nRC 1/4\nW 0\nOC 2/3\nB 3/8/2/4/5/6/7\nB 0/0/1/4/5/6/7\n");
  LevelStore::bubbleDatas.clear();
  LevelStore::starScores.clear();
  EXPECT_EQ(LevelStore::buildCompactLevelText(false, {}), "M 4\nS 11/9\nL 0/30\nST 0/0/0\nSL 0\nRC 1/4\nW 0\n")
      << "a store without records writes the header; missing stars are written as 0";
}

// Mode 4 is written as "M 2" and the width as 10. Columns 0 and 11 are dropped and the others move
// left by one, so record(4, 5) becomes "B 3/5". Of the two records in column 10 only the one in
// row 8 stays.
TEST_F(CompactWriters, GridTextSaysTenColumnsAndKeepsTheCellsOfTheGrid) {
  LevelStore::tibboPopRandomColors[3] = {BubbleColors::Red, BubbleColors::Yellow};
  LevelStore::tibboPopRandomIsGlobal[0] = true;
  LevelStore::tmpColors = {BubbleColors::Blue};
  LevelStore::boosterFills = {20, 10, 7, 0};
  LevelStore::cy = 10;
  LevelStore::startLine = 1;
  LevelStore::bubbleDatas = {record(10, 8), record(10, 9), record(0, 2), record(11, 2), record(4, 5), record(1, 0)};
  EXPECT_EQ(LevelStore::buildGridLevelText(),
            "M 2\nS 10/10\nL 0/30\nST 100/200/300\nW 1\nOC 4\nR3 1/2\nRG 1/0/0/0/0/0/0/0/0/0/0/0/0\n"
            "B 9/8/1/4/5/6/7\nB 3/5/1/4/5/6/7\nB 0/0/1/4/5/6/7\n");
}

TEST_F(CompactWriters, TheTenthColumnFollowsTheStartLine) {
  struct Case {
    int cy;
    int startLine;
    int row;
    bool written;
  } cases[] = {{10, 1, 8, true}, {10, 1, 9, false}, {10, 0, 9, true}, {10, 0, 8, false}, {9, 0, 8, true}};
  for (const Case& c : cases) {
    LevelStore::cy = c.cy;
    LevelStore::startLine = c.startLine;
    LevelStore::bubbleDatas = {record(10, c.row)};
    // The leading line break ties the match to the start of a B line, and 9 is column 10 after the
    // shift.
    const bool written = LevelStore::buildGridLevelText().find("\nB 9/") != std::string::npos;
    EXPECT_EQ(written, c.written) << c.cy << " " << c.startLine << " " << c.row;
  }
}

TEST_F(CompactWriters, FilesLandInTheWritableFolderAsPlainTextAndTheStoreStays) {
  // Writing must only read the store, so a snapshot from before both calls has to match
  // afterwards.
  const StoreSnapshot before = StoreSnapshot::capture();
  LevelStore::writeCompactLevelText(7, true, {BubbleColors::Red});
  LevelStore::writeGridLevelText(8);
  EXPECT_TRUE(StoreSnapshot::capture() == before);
  EXPECT_EQ(writtenFile("levelsKingdomUn/level7"), LevelStore::buildCompactLevelText(true, {BubbleColors::Red}));
  EXPECT_EQ(writtenFile("BubbleLevelsPopNew10/level8"), LevelStore::buildGridLevelText());
  LevelStore::writeCompactLevelText(-3, false, {});
  EXPECT_FALSE(writtenFile("levelsKingdomUn/level-3").empty()) << "any level number names a file of the folder";
}

}  // namespace
