#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/system/audio.h"
#include "engine/system/random.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"
#include "tests/support/log_capture.h"
#include "tests/support/play_board_fixture.h"

namespace {

using quillow::test::checkBoardInvariant;
using quillow::test::emptyBoardText;

// The draws the creature's next move takes from the C library generator after a seed.
struct Draws {
  int row;
  int column;
};
Draws drawsAfterSeed(unsigned int seed) {
  engine::Random::seed(seed);
  const int row = engine::Random::next();
  const int column = engine::Random::next();
  engine::Random::seed(seed);
  return {row, column};
}
// Seeds the generator so that the creature's row draw gives the remainder (mod 6).
Draws seedForRowDraw(int remainder) {
  for (unsigned int seed = 1;; ++seed) {
    const Draws d = drawsAfterSeed(seed);
    if (d.row % 6 == remainder) return d;
  }
}

class DefeatCreature : public quillow::test::PlayBoardFixture {
 protected:
  void SetUp() override {
    PlayBoardFixture::SetUp();
    buildPlayBoard(emptyBoardText(14), BoardState::kModeDefeatCreature);
    play_->defeatHitsLeft = 3;
    play_->defeatJumpRows = 3;
  }
  NormalBubble* normal(int column, int row) { return place(column, row, NormalBubble::create(BubbleColors::Red)); }
  StoneBubble* stone(int column, int row) { return place(column, row, StoneBubble::create()); }
  void fillRow(int row, bool stones = false) {
    const int columns = (row & 1) != 0 ? play_->columnCount - 1 : play_->columnCount;
    for (int c = 0; c < columns; ++c) stones ? static_cast<Bubble*>(stone(c, row)) : normal(c, row);
  }
  void settle() { play_->lowestRowCount = play_->countRowsToLowestBubble(); }
  std::size_t soundsOf(const std::string& name) const {
    const auto& played = engine::Audio::getInstance()->played();
    const std::string file = "sax/" + name + ".ogg";
    return static_cast<std::size_t>(
        std::count_if(played.begin(), played.end(), [&](const engine::Audio::Record& r) { return r.file == file; }));
  }
  // The last column of the search order that holds a bubble of the row, where columns 0 to last hold bubbles.
  int lastVisited(int draw, int last) const {
    int found = -1;
    for (int j = 1; j <= play_->columnCount - 2; ++j) {
      const int c = static_cast<int>((static_cast<long long>(draw) + j) % play_->columnCount);
      if (c <= last) found = c;
    }
    return found;
  }
};

// The search in its own terms: rows upwards from three above the start row,
// inner columns in the draw's order, a special only where a plain bubble is.
TEST_F(DefeatCreature, SearchVisitsTheInnerColumnsFromTheDrawOn) {
  struct Case {
    const char* what;
    std::vector<int> normals;  // columns of row 4 with a plain bubble
    std::vector<int> stones;   // columns of row 4 with a stone
    int draw;
    PlateIdx expected;
  };
  const std::vector<Case> cases = {
      // Columns 1 to 10 with draw 0: column 10 comes last and wins.
      {"every column, draw 0", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, 0, {10, 4}},
      // Draw 5 visits 6..11, 0..3: the first and last columns are visited, 3 comes last.
      {"every column, draw 5", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, 5, {3, 4}},
      {"column 0 reached by draw 11", {0}, {}, 11, {0, 4}},
      {"column 0 never reached by draw 0", {0}, {}, 0, kNoCell},
      {"a stone after the plain bubble takes the seat", {3}, {5}, 0, {5, 4}},
      {"stones alone never count", {}, {2, 3, 4}, 0, kNoCell},
      {"a draw past the int range wraps",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {},
       engine::kRandMax,
       {static_cast<std::int32_t>((static_cast<long long>(engine::kRandMax) + 10) % 12), 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    buildPlayBoard(emptyBoardText(14), BoardState::kModeDefeatCreature);
    for (int column : c.normals) normal(column, 4);
    for (int column : c.stones) stone(column, 4);
    const DefeatCursorSearch found = play_->findDefeatCursorCell(7, c.draw);
    EXPECT_EQ(found.cell.column, c.expected.column);
    EXPECT_EQ(found.cell.row, c.expected.row);
    if (c.expected.row == 4) {
      EXPECT_EQ(found.creatureRow, 3);
    }
  }
}

TEST_F(DefeatCreature, SearchGoesUpToRowOneAndNeverToRowZero) {
  // Stones in row 6, plain bubbles in row 2: the special row is passed over.
  fillRow(6, true);
  normal(4, 2);
  normal(4, 8);  // below the start of the search
  DefeatCursorSearch found = play_->findDefeatCursorCell(9, 0);
  EXPECT_EQ(found.cell.row, 2);
  EXPECT_EQ(found.creatureRow, 1);
  // Found on row 1, the creature's row is row 1 itself.
  normal(4, 1);
  found = play_->findDefeatCursorCell(3, 0);
  EXPECT_EQ(found.cell.row, 1);
  EXPECT_EQ(found.creatureRow, 1);
  // A plain bubble in row 0 only is never found; a start below the grid searches from the last row.
  buildPlayBoard(emptyBoardText(14), BoardState::kModeDefeatCreature);
  normal(4, 0);
  EXPECT_EQ(play_->findDefeatCursorCell(2, 0).cell, kNoCell);
  normal(4, 12);
  EXPECT_EQ(play_->findDefeatCursorCell(100, 0).cell, (PlateIdx{4, 12}));
  // Too few columns to have inner ones.
  play_->columnCount = 2;
  EXPECT_EQ(play_->findDefeatCursorCell(100, 0).cell, kNoCell);
  play_->columnCount = 12;
}

TEST_F(DefeatCreature, JumpStartsOneToSixRowsAboveAndNeverBelowRowOne) {
  for (int r = 1; r < 13; ++r) fillRow(r);
  settle();
  for (unsigned int seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    for (const int from : {10, 3}) {
      const Draws d = drawsAfterSeed(seed);
      play_->defeatCursor = PlateIdx{5, from};
      play_->moveDefeatCursor(0);
      const int expected = std::max(from + d.row % 6 - 3 - 3, 1);
      EXPECT_EQ(play_->defeatCursor.row, expected);
      EXPECT_EQ(play_->defeatCursor.column, lastVisited(d.column, (expected & 1) != 0 ? 10 : 11));
      if (from == 10) {
        EXPECT_GE(play_->defeatCursor.row, 4);
        EXPECT_LE(play_->defeatCursor.row, 9);
      }
    }
  }
}

TEST_F(DefeatCreature, FirstPlacementFillsItsEmptyNeighboursAtOnce) {
  fillRow(1);
  normal(0, 9);  // keeps the lowest row at 10
  settle();
  const Draws d = drawsAfterSeed(7);
  play_->defeatCursor = kNoCell;
  play_->moveDefeatCursor(0);
  // Start row 10 - (0..5), the search from three above it: only row 1 holds plain bubbles.
  const PlateIdx cursor{lastVisited(d.column, 10), 1};
  EXPECT_EQ(play_->defeatCursor, cursor);
  for (const PlateIdx& next : play_->getNeighbours(cursor)) EXPECT_TRUE(cell(next.column, next.row).isSolidNormal());
  EXPECT_EQ(checkBoardInvariant(*play_, layer_.get()), "");
  // No jump and no sound: the level build places the creature itself.
  tick(120);
  EXPECT_EQ(soundsOf("bd_dum_allocate"), 0u);
}

TEST_F(DefeatCreature, FirstPlacementWithoutAPlainBubbleLeavesTheCreatureUnplaced) {
  fillRow(5, true);
  settle();
  testing_support::LogCapture log;
  play_->moveDefeatCursor(0);
  EXPECT_EQ(play_->defeatCursor, kNoCell);
  EXPECT_EQ(play_->defeatHitsLeft, 3);
  EXPECT_FALSE(play_->goalReached);
  EXPECT_TRUE(log.contains("no place to start on")) << log.all();
}

// The creature jumps to row 2 of a board whose lowest row is 11: after the
// landing, rows 11 down to 8 are marked and go; row 7 stays.
TEST_F(DefeatCreature, LandingFarAboveTheLowestRowsClearsThem) {
  for (int r = 8; r < 12; ++r) fillRow(r, true);
  stone(3, 7);
  fillRow(2);
  settle();
  ASSERT_EQ(play_->lowestRowCount, 12);
  drawsAfterSeed(3);
  play_->defeatCursor = PlateIdx{5, 8};
  play_->defeatHitThisWave = true;
  play_->moveDefeatCursor(0.25f);
  ASSERT_EQ(play_->defeatCursor.row, 2);
  // The empty neighbours below row 2 are filled only at the landing.
  EXPECT_TRUE(cell(play_->defeatCursor.column, 3).isEmpty());
  tick(15 + 29);  // the delay and just before the end of the 0.5 s jump
  EXPECT_EQ(soundsOf("bd_dum_allocate"), 0u);
  EXPECT_EQ(cell(4, 10).markType, 0);
  tick(2);
  EXPECT_EQ(soundsOf("bd_dum_allocate"), 1u);
  EXPECT_FALSE(cell(play_->defeatCursor.column, 3).isEmpty());
  EXPECT_FALSE(play_->defeatHitThisWave);
  tick(300);
  for (int r = 8; r < 12; ++r)
    for (int c = 0; c < 11; ++c) EXPECT_TRUE(cell(c, r).isEmpty()) << c << ", " << r;
  EXPECT_EQ(checkBoardInvariant(*play_, layer_.get()), "");
}

TEST_F(DefeatCreature, ClearingTakesOnlyTheRowsMoreThanFiveBelow) {
  // Stones down column 0 hold rows 6 and 7 to the top line.
  for (int r = 0; r < 6; ++r) stone(0, r);
  for (int r = 6; r < 12; ++r) fillRow(r, true);
  settle();
  play_->defeatCursor = PlateIdx{4, 2};
  play_->defeatHitThisWave = true;
  play_->clearRowsBelowCursor();
  EXPECT_FALSE(play_->defeatHitThisWave);
  tick(300);
  for (int c = 0; c < 11; ++c) {
    EXPECT_FALSE(cell(c, 6).isEmpty()) << c;
    EXPECT_FALSE(cell(c, 7).isEmpty()) << c;
    for (int r = 8; r < 12; ++r) EXPECT_TRUE(cell(c, r).isEmpty()) << c << ", " << r;
  }
  // With the creature five rows or less above the lowest rows nothing goes.
  buildPlayBoard(emptyBoardText(14), BoardState::kModeDefeatCreature);
  for (int r = 0; r < 8; ++r) stone(0, r);
  settle();
  play_->defeatCursor = PlateIdx{4, 2};
  play_->clearRowsBelowCursor();
  tick(300);
  EXPECT_FALSE(cell(0, 7).isEmpty());
}

TEST_F(DefeatCreature, LandingNearTheLowestRowsOpensTheBoardWithoutClearing) {
  fillRow(5);
  for (int r = 6; r < 9; ++r) fillRow(r, true);
  settle();
  // Start row 8 + 5 - 3, the search from row 7: the stones are passed, row 5 holds the seat.
  seedForRowDraw(5);
  play_->defeatCursor = PlateIdx{5, 8};
  play_->moveDefeatCursor(0);
  const PlateIdx cursor = play_->defeatCursor;
  ASSERT_EQ(cursor.row, 5);
  tick(40);
  EXPECT_EQ(soundsOf("bd_dum_allocate"), 1u);
  tick(120);
  for (int c = 0; c < 11; ++c) EXPECT_FALSE(cell(c, 8).isEmpty());
}

// After the cursor's bubble dropped, the creature comes back from the bottom and brings no bubbles.
TEST_F(DefeatCreature, ReturnFromTheBottomFillsNothing) {
  fillRow(4);
  normal(0, 9);
  settle();
  // Start row 10 - 0, the search from row 7.
  const Draws d = seedForRowDraw(0);
  play_->defeatCursor = PlateIdx{-1, -2};
  play_->moveDefeatCursor(0);
  const PlateIdx cursor{lastVisited(d.column, 11), 4};
  EXPECT_EQ(play_->defeatCursor, cursor);
  tick(60);
  EXPECT_EQ(soundsOf("bd_dum_allocate"), 1u);
  for (const PlateIdx& next : play_->getNeighbours(cursor)) {
    if (next.row == 4) continue;
    EXPECT_TRUE(cell(next.column, next.row).isEmpty()) << next.column << ", " << next.row;
  }
}

TEST_F(DefeatCreature, NoPlainBubbleLeftBeatsTheCreatureOnce) {
  fillRow(3, true);
  normal(0, 9);
  settle();
  play_->shotsCounter->shotsLeft = 4;
  play_->hud->setTargetCount(3);
  play_->defeatCursor = PlateIdx{5, 6};
  testing_support::LogCapture log;
  play_->moveDefeatCursor(0);
  EXPECT_EQ(play_->defeatHitsLeft, 0);
  EXPECT_EQ(play_->hud->targetCount, 0);
  EXPECT_TRUE(play_->goalReached);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
  // A later call finds no hits left and does nothing.
  play_->moveDefeatCursor(0);
  tick(89);
  EXPECT_FALSE(log.contains("level end with")) << log.all();
  tick(2);
  EXPECT_TRUE(log.contains("level end with 4 shots left")) << log.all();
  tick(300);
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& l) { return l.find("level end with") != std::string::npos; }),
            1);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
}

TEST_F(DefeatCreature, NoHitsLeftMeansNoMoveAndNoDraw) {
  fillRow(4);
  settle();
  play_->defeatHitsLeft = 0;
  play_->defeatCursor = PlateIdx{5, 8};
  engine::Random::seed(9);
  const int next = engine::Random::next();
  engine::Random::seed(9);
  play_->moveDefeatCursor(0);
  EXPECT_EQ(play_->defeatCursor, (PlateIdx{5, 8}));
  EXPECT_EQ(engine::Random::next(), next);
}

}  // namespace

namespace {

// The road of a hit wave: a removal beside the creature hits it once, and the
// turn end sends it on its jump instead of the next shot.
TEST_F(DefeatCreature, HitWaveOfARemovalSendsTheCreatureOnAtTheTurnEnd) {
  for (int r = 0; r < 3; ++r) fillRow(r);
  fillRow(6);
  // Columns 0 and 5 hold row 6 and the creature's bubble to the top.
  for (int r = 3; r < 6; ++r) {
    normal(0, r);
    normal(5, r);
  }
  settle();
  play_->defeatCursor = PlateIdx{5, 6};
  play_->defeatCreatureNode = engine::Node::create();
  layer_->addChild(play_->defeatCreatureNode.get());
  testing_support::LogCapture log;
  engine::Random::seed(11);
  // Two bubbles beside the creature go in one wave: one hit.
  cell(4, 6).markDelay = 0;
  cell(4, 6).markType = MarkGroup;
  cell(6, 6).markDelay = 0;
  cell(6, 6).markType = MarkGroup;
  play_->removeMarkedBubbles(true);
  EXPECT_TRUE(play_->defeatHitThisWave);
  tick(600);
  EXPECT_EQ(play_->defeatHitsLeft, 2);
  EXPECT_TRUE(log.contains("hit from side 0 (the left)")) << log.all();
  EXPECT_FALSE(log.contains("hit from side 1")) << log.all();
  EXPECT_TRUE(log.contains("defeat creature: jumps to")) << log.all();
  EXPECT_LT(play_->defeatCursor.row, 6);
  EXPECT_EQ(soundsOf("bd_dum_allocate"), 1u);
  EXPECT_FALSE(play_->goalReached);
  EXPECT_EQ(checkBoardInvariant(*play_, layer_.get()), "");
}

}  // namespace
