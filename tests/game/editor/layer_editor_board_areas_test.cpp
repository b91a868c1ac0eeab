// The editor board's special areas: each kind's cells, delays, mark types and
// headings, the chaining of specials, the areas at the board's edges, and the
// glass groups and cracking bars next to a landing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/board/board_marks.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/bomb_bubble.h"
#include "game/bubbles/kinds/booster_bubble7.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/crystal_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/bubbles/kinds/thorn_bubble.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

using C = BubbleColors;

constexpr int kColumns = 10;
// An odd row count: the level starts at row 0.
constexpr int kRows = 11;

class EditorAreas : public quillow::test::EditorBoardFixture {
 protected:
  // Ten columns, eleven rows, every cell red (colour code 1); the text counts
  // rows from the bottom.
  LayerEditorBoard* redBoard() {
    std::string text = "M 0\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) + "\nL 0/20\nST 1/2/3\n";
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < ((row & 1) != 0 ? kColumns - 1 : kColumns); ++column)
        text += cell(column, kRows - 1 - row, 1);
    LayerEditorBoard* board = build(text);
    if (board != nullptr) board->clearAllMarks();
    return board;
  }
  template <typename T>
  T* put(int column, int row, T* bubble) {
    board_->setBubbleAt(PlateIdx{column, row}, bubble, true);
    board_->boardNode->addChild(bubble);
    return bubble;
  }
  float delayAt(int column, int row) { return at(column, row).markDelay; }
  int marked() {
    int n = 0;
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column)
        if (Bubble* b = board_->getBubbleAt(PlateIdx{column, row}); b != nullptr && b->markDelay != kUnmarked) ++n;
    return n;
  }
};

TEST_F(EditorAreas, BombRingsAndHeadings) {
  ASSERT_NE(redBoard(), nullptr);
  put(4, 4, BigBombBubble::create());
  board_->markBombArea(PlateIdx{4, 4}, 0);
  EXPECT_FLOAT_EQ(delayAt(4, 4), 0);
  EXPECT_EQ(at(4, 4).markType, MarkArea);
  struct Case {
    int column, row;
    float delay;
    int tag;  // the heading from the bomb, or none to check
  };
  const int kAny = 999;
  const Case cases[] = {{3, 4, 0.33333334f, -90},  {5, 4, 0.33333334f, 90}, {3, 3, 0.33333334f, kAny},
                        {4, 5, 0.33333334f, kAny}, {2, 4, 0.6666667f, -90}, {6, 4, 0.6666667f, 90},
                        {4, 2, 0.6666667f, 0},     {4, 6, 0.6666667f, 180}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(delayAt(c.column, c.row), c.delay) << c.column << "," << c.row;
    EXPECT_EQ(at(c.column, c.row).markType, MarkArea);
    if (c.tag != kAny) {
      EXPECT_EQ(at(c.column, c.row).getTag(), c.tag) << c.column << "," << c.row;
    }
  }
  // The centre, six in ring 1 and twelve in ring 2.
  EXPECT_EQ(marked(), 19);
}

// Side by side, each bomb goes once: the second marks only what the first left,
// 1/6 s after its own delay.
TEST_F(EditorAreas, TwoNeighbourRingsChainOnce) {
  ASSERT_NE(redBoard(), nullptr);
  put(4, 4, BombBubble::create());
  put(5, 4, BombBubble::create());
  board_->markNeighbourRing(PlateIdx{4, 4}, 0);
  EXPECT_FLOAT_EQ(delayAt(4, 4), 0);
  EXPECT_FLOAT_EQ(delayAt(5, 4), 0.16666667f);
  EXPECT_FLOAT_EQ(delayAt(3, 4), 0.16666667f);
  EXPECT_FLOAT_EQ(delayAt(6, 4), 0.16666667f + 0.16666667f);
  // Shared neighbours keep the first bomb's delay.
  EXPECT_FLOAT_EQ(delayAt(4, 3), 0.16666667f);
  EXPECT_EQ(marked(), 1 + 6 + 3);
}

TEST_F(EditorAreas, RowLineByColumnDistance) {
  ASSERT_NE(redBoard(), nullptr);
  put(5, 4, BoosterBubble7::create())->markDelay = 0.5f;
  board_->markSpecialArea(PlateIdx{5, 4});
  EXPECT_FLOAT_EQ(delayAt(5, 4), 0.5f);
  EXPECT_EQ(at(5, 4).markType, MarkKind7Area);
  EXPECT_FLOAT_EQ(delayAt(3, 4), 0.5f + 14.0f / 60.0f);
  EXPECT_FLOAT_EQ(delayAt(7, 4), 0.5f + 14.0f / 60.0f);
  EXPECT_FLOAT_EQ(delayAt(0, 4), 0.5f + 35.0f / 60.0f);
  EXPECT_EQ(at(3, 4).getTag(), -90);
  EXPECT_EQ(at(7, 4).getTag(), 90);
  EXPECT_EQ(marked(), kColumns);
}

TEST_F(EditorAreas, ColumnUpZigzagsAndStopsAtTheTop) {
  ASSERT_NE(redBoard(), nullptr);
  put(3, 2, PropBubble::create());
  board_->markColumnUp(PlateIdx{3, 2}, 0);
  EXPECT_FLOAT_EQ(delayAt(3, 2), 0);
  EXPECT_FLOAT_EQ(delayAt(3, 1), 11.0f / 60.0f);
  EXPECT_FLOAT_EQ(delayAt(3, 0), 22.0f / 60.0f);
  EXPECT_EQ(at(3, 0).markType, MarkPropArea);
  EXPECT_EQ(marked(), 3);
}

TEST_F(EditorAreas, ArrowPaths) {
  ASSERT_NE(redBoard(), nullptr);
  // Pointing left from the first column: only the arrow itself.
  ArrowBubble* edge = put(0, 4, ArrowBubble::create());
  edge->angle = -90;
  board_->markArrowPath(PlateIdx{0, 4}, 0);
  EXPECT_EQ(marked(), 1);
  board_->clearAllMarks();
  // Pointing right over a thorn it cannot take: the arrow goes on past it.
  ArrowBubble* arrow = put(2, 6, ArrowBubble::create());
  arrow->angle = 90;
  put(3, 6, ThornBubble::create());
  board_->markArrowPath(PlateIdx{2, 6}, 0.25f);
  EXPECT_FLOAT_EQ(delayAt(2, 6), 0.25f);
  EXPECT_EQ(delayAt(3, 6), kUnmarked);
  EXPECT_FLOAT_EQ(delayAt(4, 6), 0.25f + 2 * 3.75f / 60.0f);
  EXPECT_FLOAT_EQ(delayAt(9, 6), 0.25f + 7 * 3.75f / 60.0f);
  EXPECT_EQ(marked(), 1 + 6);
}

TEST_F(EditorAreas, BlockedBeamRingsItsOwnNeighbours) {
  ASSERT_NE(redBoard(), nullptr);
  LineBlasterBubble* beam = put(4, 4, LineBlasterBubble::create());
  beam->angle = 0;
  board_->markBeamArea(PlateIdx{4, 4}, 0.5f);
  EXPECT_EQ(beam->blastEndPoint, beam->getPosition());
  EXPECT_FLOAT_EQ(beam->blastEndTime, 1.0f / 60.0f);
  for (const PlateIdx& n : board_->getNeighbours(PlateIdx{4, 4}))
    EXPECT_FLOAT_EQ(delayAt(n.column, n.row), 0.5f + 10.0f / 60.0f);
  EXPECT_EQ(marked(), 7);
}

TEST_F(EditorAreas, BeamCrossesEmptyCellsAndLeaves) {
  ASSERT_NE(redBoard(), nullptr);
  LineBlasterBubble* beam = put(2, 4, LineBlasterBubble::create());
  beam->angle = 0;
  put(3, 4, EmptyBubble::create());
  put(4, 4, LeafBubble::create());
  board_->markBeamArea(PlateIdx{2, 4}, 0);
  EXPECT_EQ(beam->blastEndPoint, board_->cellToPosition(PlateIdx{4, 4}));
  EXPECT_FLOAT_EQ(beam->blastEndTime, 10.0f / 60.0f);
  EXPECT_FLOAT_EQ(delayAt(4, 4), 10.0f / 60.0f);
  // The red bubble that stopped it is in the end ring.
  EXPECT_FLOAT_EQ(delayAt(5, 4), 20.0f / 60.0f);
}

TEST_F(EditorAreas, VolcanoConeFromWholeSeconds) {
  ASSERT_NE(redBoard(), nullptr);
  put(4, 6, ConeBlasterBubble::create())->markDelay = 0.9f;
  // Empty cells in the cone are taken; plain red bubbles are spared.
  put(4, 5, EmptyBubble::create());
  put(4, 4, EmptyBubble::create());
  put(4, 3, EmptyBubble::create());
  board_->markSpecialArea(PlateIdx{4, 6});
  EXPECT_FLOAT_EQ(delayAt(4, 6), 0);
  EXPECT_FLOAT_EQ(delayAt(4, 5), 0.3f);
  EXPECT_FLOAT_EQ(delayAt(4, 4), 0.6f);
  EXPECT_FLOAT_EQ(delayAt(4, 3), 0.9f);
  EXPECT_EQ(marked(), 4);
}

TEST_F(EditorAreas, ColourTargetsKeepTheirColourAndRefill) {
  ASSERT_NE(redBoard(), nullptr);
  ColourBottleBubble* bottle = put(4, 4, ColourBottleBubble::create());
  put(0, 0, NormalBubble::create(C::Blue));
  board_->rebuildLevelColours();
  LayerEditorBoard::rands = {3, 0};  // the colour pick takes the back
  board_->markColourTargets(PlateIdx{4, 4}, 0);
  ASSERT_NE(bottle->colour, C::None);
  const C colour = bottle->colour;
  const std::size_t first = bottle->targets.size();
  EXPECT_GT(first, 0U);
  for (Bubble* target : bottle->targets) {
    EXPECT_FLOAT_EQ(target->markDelay, 1.1666666f);
    EXPECT_TRUE(target->matchesColour(colour, false, false));
  }
  // A second set-off ignores the earlier delays and lists the same bubbles
  // once.
  board_->markColourTargets(PlateIdx{4, 4}, 0);
  EXPECT_EQ(bottle->colour, colour);
  EXPECT_EQ(bottle->targets.size(), first);
}

TEST_F(EditorAreas, ColourSweepOnColourZeroMarksOnlyTheLandingCell) {
  ASSERT_NE(redBoard(), nullptr);
  put(4, 4, EmptyBubble::create());
  board_->markColourSweep(PlateIdx{4, 4});
  EXPECT_FLOAT_EQ(delayAt(4, 4), 0);
  EXPECT_EQ(at(4, 4).markType, MarkGroup);
  EXPECT_EQ(marked(), 1);
  board_->clearAllMarks();
  // On red: every red bubble by its distance in cells, its mark type unchanged.
  board_->markColourSweep(PlateIdx{4, 5});
  EXPECT_FLOAT_EQ(delayAt(4, 5), 0);
  EXPECT_FLOAT_EQ(delayAt(7, 9), 5);
  EXPECT_EQ(at(7, 9).markType, MarkNone);
  EXPECT_EQ(delayAt(4, 4), kUnmarked);
}

TEST_F(EditorAreas, BottomRowsSpreadFromTheMiddleLine) {
  ASSERT_NE(redBoard(), nullptr);
  board_->markBottomRows();
  const int lowest = board_->filledRowCount - 1;
  ASSERT_EQ(lowest, kRows - 1);
  const Bubble& left = at(0, lowest);
  const Bubble& right = at(kColumns - 1, lowest);
  EXPECT_EQ(left.markType, MarkSpecialBallArea);
  EXPECT_EQ(left.getTag(), -90);
  EXPECT_EQ(right.getTag(), 90);
  const float x = board_->cellToPosition(PlateIdx{0, lowest}).x;
  EXPECT_FLOAT_EQ(left.markDelay, std::fabs((x - 360) / board_->cellSize) * 0.25f + 1.8f);
  // Rows above the visible ones keep no mark.
  const int above = board_->firstVisibleRow() - 1;
  if (above >= 0) {
    EXPECT_EQ(delayAt(0, above), kUnmarked);
  }
}

TEST_F(EditorAreas, GlassGroupSharesOneDelay) {
  ASSERT_NE(redBoard(), nullptr);
  put(2, 2, CrystalBubble::create());
  put(3, 2, CrystalBubble::create());
  put(4, 2, CrystalBubble::create());
  put(6, 2, CrystalBubble::create());
  board_->markGlassGroup(PlateIdx{2, 2}, 2);
  EXPECT_FLOAT_EQ(delayAt(2, 2), 2);
  EXPECT_FLOAT_EQ(delayAt(4, 2), 2);
  EXPECT_EQ(delayAt(6, 2), kUnmarked);
  EXPECT_EQ(marked(), 3);
}

TEST_F(EditorAreas, CrackingBars) {
  struct Case {
    const char* name;
    int angle;
    std::vector<PlateIdx> bar;  // the first one is hit
  };
  const Case cases[] = {
      {"across", 0, {{4, 4}, {3, 4}, {5, 4}}},
      {"rising right", -60, {{4, 4}, {4, 3}, {3, 5}}},
      {"rising left", 60, {{4, 4}, {3, 3}, {4, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(redBoard(), nullptr);
    std::vector<CrackingBubble*> members;
    for (const PlateIdx& cell : c.bar) {
      CrackingBubble* bubble = put(cell.column, cell.row, CrackingBubble::create());
      bubble->angle = c.angle;
      bubble->stage = 2;
      members.push_back(bubble);
    }
    // The hit takes its third crack and breaks; the others, a crack behind,
    // break too.
    EXPECT_TRUE(members[0]->crack());
    EXPECT_TRUE(board_->crackAlongBar(members[0]));
    for (std::size_t i = 1; i < members.size(); ++i) EXPECT_FLOAT_EQ(members[i]->markDelay, 0) << i;
  }
}

// Every marker at every corner and edge cell stays inside the grid.
TEST_F(EditorAreas, MarkersAtTheEdges) {
  ASSERT_NE(redBoard(), nullptr);
  const std::vector<PlateIdx> cells = {
      {0, 0},  {kColumns - 1, 0}, {0, kRows - 1},   {kColumns - 2, kRows - 1}, {kColumns - 2, 1},
      {-1, 0}, {0, -1},           {kColumns, kRows}};
  for (const PlateIdx& cell : cells) {
    board_->clearAllMarks();
    board_->markNeighbourRing(cell, 0);
    board_->markBombArea(cell, 0);
    board_->markRowLine(cell, 0);
    board_->markColumnUp(cell, 0);
    board_->markSpecialArea(cell);
    board_->markColourSweep(cell);
    board_->markGlassGroup(cell, 0);
  }
  for (const int angle : {-90, -30, 30, 90}) {
    for (const PlateIdx& cell : {PlateIdx{0, 0}, PlateIdx{kColumns - 1, 0}}) {
      board_->clearAllMarks();
      put(cell.column, cell.row, ArrowBubble::create())->angle = angle;
      board_->markArrowPath(cell, 0);
      EXPECT_GE(marked(), 1);
    }
  }
  for (const int angle : {0, 60, 120, 180, 240, 300}) {
    board_->clearAllMarks();
    put(0, kRows - 1, EmptyBubble::create());
    put(0, 0, LineBlasterBubble::create())->angle = angle;
    board_->markBeamArea(PlateIdx{0, 0}, 0);
    EXPECT_GE(marked(), 1);
  }
  board_->clearAllMarks();
  put(0, 1, ConeBlasterBubble::create())->variant = 3;
  board_->markVolcanoCone(PlateIdx{0, 1}, 0);
  EXPECT_FLOAT_EQ(delayAt(0, 1), 0);
}

}  // namespace
