/*
 * Calls the play layer's markers on small hand-built boards and checks the delay in seconds that
 * they write into the cells. A delay of 0 or more means the bubble goes off then, kUnmarked means
 * it is left alone. Delays mostly grow with distance, ring or hops from the start, and a special
 * that is reached starts its own marker from the delay it was given. Odd rows have nine cells and
 * sit half a cell to the right, which decides who is a neighbour. Row limits and draws have to be
 * set before the markers that read them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/arrow_bubble.h"
#include "game/bubbles/kinds/big_bomb_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/crystal_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/line_blaster_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/paint_bubble.h"
#include "game/bubbles/kinds/prop_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::emptyBoardText;

class SpecialMarks : public quillow::test::PlayBoardFixture {
 protected:
  NormalBubble* normal(int column, int row, C colour = C::Red) {
    return place(column, row, NormalBubble::create(colour));
  }
  // Angles are degrees clockwise from straight up: 90 runs right along the row, 30 up and right,
  // -30 up and left.
  ArrowBubble* arrow(int column, int row, int angle) {
    ArrowBubble* a = place(column, row, ArrowBubble::create());
    a->angle = angle;
    return a;
  }
  // Fills empty cells only, so specials placed before the call stay; one placed after it replaces
  // a normal bubble.
  void fillRow(int row, int columns, C colour = C::Red) {
    for (int c = 0; c < columns; ++c)
      if (cell(c, row).isEmpty()) normal(c, row, colour);
  }
};

TEST_F(SpecialMarks, ArrowLineOneCellEverySixteenthToTheBoardEdge) {
  struct Case {
    int row;
    int lastColumn;
  };
  // An odd row ends at column 8, where the delay is 8 × 0.0625 = 0.5 s; the even row ends at 9
  // with 0.5625 s.
  for (const Case c : {Case{0, 9}, Case{1, 8}}) {
    SCOPED_TRACE(c.row);
    buildPlayBoard(emptyBoardText(3, 10));
    arrow(0, c.row, 90);
    fillRow(c.row, 10);
    play_->markArrowLine({0, c.row}, 0);
    EXPECT_EQ(cell(0, c.row).markDelay, 0);
    for (int col = 1; col <= c.lastColumn; ++col) EXPECT_FLOAT_EQ(cell(col, c.row).markDelay, 0.0625f * col) << col;
  }
}

TEST_F(SpecialMarks, ArrowPassesStonesAndASecondArrowGoesOnFromItsOwnMark) {
  buildPlayBoard(emptyBoardText(3, 10));
  arrow(0, 0, 90);
  place(2, 0, StoneBubble::create());
  normal(3, 0);
  arrow(4, 0, -30);  // up and left: off the board at once from row 0
  arrow(5, 2, 30);
  normal(6, 1);
  play_->markArrowLine({0, 0}, 0);
  EXPECT_FLOAT_EQ(cell(3, 0).markDelay, 3 * 0.0625f) << "the line goes on beyond the stone";
  EXPECT_FLOAT_EQ(cell(4, 0).markDelay, 4 * 0.0625f);
  // An arrow on row 2 pointing up-right, marked from a first arrow on that row.
  buildPlayBoard(emptyBoardText(3, 10));
  arrow(0, 2, 90);
  arrow(3, 2, 30);
  normal(3, 1);  // (3, 2) up-right on an even row is (3, 1)
  play_->markArrowLine({0, 2}, 0);
  EXPECT_FLOAT_EQ(cell(3, 2).markDelay, 3 * 0.0625f);
  EXPECT_FLOAT_EQ(cell(3, 1).markDelay, 3 * 0.0625f + 0.0625f) << "the second line starts from its own mark";
}

TEST_F(SpecialMarks, BottleDrawsItsColourAndTakesItWithinTheRowsInPlay) {
  buildPlayBoard(emptyBoardText(6, 10));
  auto* bottle = place(0, 5, ColourBottleBubble::create());
  NormalBubble* low = normal(3, 5, C::Blue);
  NormalBubble* frozen = normal(4, 5, C::Blue);
  // Ice leaves the bubble its colour, so the bottle takes it, while the group search below counts
  // it out.
  frozen->setAttachment(BubbleAttachment::Ice, true);
  NormalBubble* high = normal(3, 1, C::Blue);
  NormalBubble* red = normal(5, 5, C::Red);
  play_->boardColours = {C::Blue};
  play_->lowestRowCount = 6;
  // Six filled rows with a limit of three put row 5 in play and row 1 out of it.
  play_->visibleRowLimit = 3;
  setDraws({0, 7, 8});
  play_->markBottleBubbles({0, 5}, 0);
  EXPECT_EQ(bottle->colour, C::Blue);
  EXPECT_FLOAT_EQ(low->markDelay, 1.1666666f);
  EXPECT_FLOAT_EQ(frozen->markDelay, 1.1666666f) << "the bottle takes a frozen bubble";
  EXPECT_EQ(high->markDelay, kUnmarked) << "above the rows in play";
  EXPECT_EQ(red->markDelay, kUnmarked);
  EXPECT_EQ(bottle->targets, (std::vector<Bubble*>{low, frozen}));
  // The bottle's marks would otherwise still lie on both cells when the group search starts.
  play_->clearAllMarks();
  EXPECT_EQ(play_->findColourGroup({3, 5}, C::Blue, 1, 0, false), 1) << "a group search leaves the frozen one";
}

TEST_F(SpecialMarks, ColourWaveTakesTheDistanceInCells) {
  buildPlayBoard(emptyBoardText(6, 10));
  normal(4, 4, C::Green);
  NormalBubble* across = normal(6, 4, C::Green);
  NormalBubble* diagonal = normal(5, 3, C::Green);
  NormalBubble* other = normal(5, 4, C::Red);
  play_->lowestRowCount = 5;
  play_->visibleRowLimit = 5;
  play_->markColourWave({4, 4});
  EXPECT_EQ(cell(4, 4).markDelay, 0);
  EXPECT_FLOAT_EQ(across->markDelay, 2);
  // The distance is taken from column and row numbers: one column and one row give √(1 + 1),
  // although row 3 is shifted half a cell on the screen.
  EXPECT_FLOAT_EQ(diagonal->markDelay, std::sqrt(2.0f));
  EXPECT_EQ(other->markDelay, kUnmarked);
}

TEST_F(SpecialMarks, CrystalClusterGoesAsAWhole) {
  buildPlayBoard(emptyBoardText(4, 10));
  place(1, 1, CrystalBubble::create());
  place(2, 1, CrystalBubble::create());
  // (2, 0) touches both (1, 1) and (2, 1), since an odd row's upper neighbours are its own column
  // and the next.
  place(2, 0, CrystalBubble::create());
  place(5, 1, CrystalBubble::create());
  normal(3, 1);
  play_->markCrystalCluster({1, 1}, 0);
  EXPECT_EQ(cell(2, 1).markDelay, 0);
  EXPECT_EQ(cell(2, 0).markDelay, 0);
  EXPECT_EQ(cell(3, 1).markDelay, kUnmarked);
  EXPECT_EQ(cell(5, 1).markDelay, kUnmarked) << "not connected";
}

TEST_F(SpecialMarks, BallAreas) {
  // Big bomb next to the top row: only existing ring cells, an earlier mark kept.
  buildPlayBoard(emptyBoardText(5, 10));
  for (int r = 0; r < 3; ++r) fillRow(r, 10);
  place(0, 0, BigBombBubble::create());
  // Ring 2 would give this cell 2/3 s; the smaller delay already there has to win.
  cell(2, 0).markDelay = 0.05f;
  play_->markKind4Area({0, 0}, 0);
  EXPECT_EQ(cell(0, 0).markDelay, 0);
  EXPECT_FLOAT_EQ(cell(1, 0).markDelay, 0.33333334f);
  EXPECT_FLOAT_EQ(cell(0, 1).markDelay, 0.33333334f);
  EXPECT_FLOAT_EQ(cell(2, 0).markDelay, 0.05f) << "earlier delay kept";
  // Each ring adds a third of a second: (0, 1) touches the bomb, (1, 1) lies in the second ring,
  // (3, 0) in the third and out of reach.
  EXPECT_FLOAT_EQ(cell(1, 1).markDelay, 0.6666667f);
  EXPECT_EQ(cell(3, 0).markDelay, kUnmarked);
  // Prop: six cells up the same column, 11/60 s apart; in row 0 only itself.
  buildPlayBoard(emptyBoardText(9, 10));
  for (int r = 0; r < 9; ++r) fillRow(r, 9);
  place(4, 8, PropBubble::create());
  play_->markPropArea({4, 8}, 0);
  // Rows 7 up to 2, the last after 6 × 11 / 60 = 1.1 s; row 1 would be the seventh.
  for (int j = 1; j <= 6; ++j) EXPECT_FLOAT_EQ(cell(4, 8 - j).markDelay, j * 11.0f / 60.0f) << j;
  EXPECT_EQ(cell(4, 1).markDelay, kUnmarked) << "six cells at most";
  // Water ball row: the whole row, 7/60 s per column.
  buildPlayBoard(emptyBoardText(3, 10));
  fillRow(2, 10);
  play_->markKind7Area({3, 2}, 0);
  // Both ways from column 3: column 0 gets 21/60 = 0.35 s, column 9 gets 42/60 = 0.7 s.
  for (int c = 0; c < 10; ++c) EXPECT_FLOAT_EQ(cell(c, 2).markDelay, std::abs(c - 3) * 7.0f / 60.0f) << c;
}

TEST_F(SpecialMarks, RainbowSpreadsByColourFromItsNeighbours) {
  buildPlayBoard(emptyBoardText(4, 10));
  normal(2, 2, C::Red);  // the start
  NormalBubble* red = normal(3, 2, C::Red);
  NormalBubble* nextRed = normal(4, 2, C::Red);
  NormalBubble* blue = normal(5, 2, C::Blue);  // touches only the second red... and the first is two away
  play_->markRainbowArea({2, 2}, 0);
  EXPECT_FLOAT_EQ(red->markDelay, 0.06f);
  // Two hops of 0.06 s through the same colour; blue starts no spread because no blue bubble
  // touches the start.
  EXPECT_FLOAT_EQ(nextRed->markDelay, 0.12f);
  EXPECT_EQ(blue->markDelay, kUnmarked);
}

TEST_F(SpecialMarks, SpecialsReachedGoOffAfterTheMarker) {
  buildPlayBoard(emptyBoardText(4, 10));
  fillRow(2, 10);
  arrow(0, 2, 90);
  place(5, 2, BigBombBubble::create());
  play_->markArrowLine({0, 2}, 0);
  // The bomb at 5 × 1/16 s sets off its rings from its own mark.
  EXPECT_FLOAT_EQ(cell(5, 2).markDelay, 5 * 0.0625f);
  // About 0.3125 + 0.3333 = 0.6458 s; the arrow's own line stays in row 2, so this mark can come
  // only from the bomb.
  EXPECT_FLOAT_EQ(cell(5, 1).markDelay, 5 * 0.0625f + 0.33333334f) << "above the line, the bomb's ring";
}

TEST_F(SpecialMarks, SpecialsOwnMarkers) {
  // A line blaster pointing at the edge: itself and its own neighbours.
  buildPlayBoard(emptyBoardText(3, 10));
  fillRow(0, 10);
  fillRow(1, 9);
  auto* blaster = place(9, 0, LineBlasterBubble::create());
  // Angle 0 points right here, unlike the arrow's 90, so from column 9 the line has no cell to
  // enter.
  blaster->angle = 0;
  play_->markKind43Line({9, 0}, 0);
  EXPECT_EQ(blaster->markDelay, 0);
  EXPECT_FLOAT_EQ(cell(8, 0).markDelay, 10.0f / 60.0f);
  EXPECT_FLOAT_EQ(cell(8, 1).markDelay, 10.0f / 60.0f);
  EXPECT_EQ(cell(7, 0).markDelay, kUnmarked);
  // A cone spares plain normal bubbles.
  buildPlayBoard(emptyBoardText(5, 10));
  for (int r = 0; r < 4; ++r) fillRow(r, 9);
  auto* cone = place(4, 4, ConeBlasterBubble::create());
  cone->variant = 1;
  // Replaces the normal bubble right above the cone, and isSolidNormal keeps it out of the loop
  // below.
  auto* stoneless = place(4, 3, CrystalBubble::create());
  play_->markKind44Cone({4, 4}, 0);
  EXPECT_FLOAT_EQ(stoneless->markDelay, 0.3f);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 9; ++c)
      if (cell(c, r).isSolidNormal()) {
        EXPECT_EQ(cell(c, r).markDelay, kUnmarked) << c << ", " << r;
      }
  // A broom with every column-0 cell empty, a bee with no target: only themselves.
  buildPlayBoard(emptyBoardText(3, 10));
  normal(3, 1);
  place(5, 0, BroomBubble::create());
  place(5, 2, BeeBubble::create());
  play_->lowestRowCount = 3;
  play_->markBroomSweep({5, 0}, 0);
  play_->markBeeTargets({5, 2}, 0);
  EXPECT_EQ(cell(5, 0).markDelay, 0);
  EXPECT_EQ(cell(5, 2).markDelay, 0);
  EXPECT_EQ(cell(3, 1).markDelay, kUnmarked);
}

TEST_F(SpecialMarks, IceBallWalkEndsWhenNoNeighbourQualifies) {
  buildPlayBoard(emptyBoardText(3, 10));
  place(4, 1, StoneBubble::create());
  normal(4, 0);                        // a neighbour of the landing cell (4, 1) on an odd row
  setDraws(std::vector<int>(400, 3));  // always the fourth neighbour: (5, 0)
  // (4, 0) would qualify but the repeated draw misses it each time, so the walk has to end by
  // itself after misses instead of waiting for a hit.
  play_->markKind65Area({4, 1}, 0);
  EXPECT_EQ(cell(4, 1).markDelay, 0);
  EXPECT_EQ(cell(4, 0).markDelay, kUnmarked) << "never drawn";
  EXPECT_EQ(cell(5, 0).markDelay, kUnmarked) << "an empty cell is passed over";
}

TEST_F(SpecialMarks, RingsCountWhatTheyMark) {
  buildPlayBoard(emptyBoardText(5, 10));
  for (int r = 0; r < 5; ++r) fillRow(r, 9);
  EXPECT_EQ(play_->markRings({4, 2}, 0, MarkArea), 1);
  play_->clearAllMarks();
  // Ring 0 is the centre alone and ring 1 adds its six neighbours: 1 + 6 = 7, with the ring number
  // as the delay.
  EXPECT_EQ(play_->markRings({4, 2}, 1, MarkArea), 7);
  EXPECT_EQ(cell(5, 2).markDelay, 1);
}

}  // namespace

namespace {

using C = BubbleColors;
using quillow::test::emptyBoardText;

class MoreMarks : public quillow::test::PlayBoardFixture {
 protected:
  NormalBubble* normal(int column, int row, C colour = C::Red) {
    return place(column, row, NormalBubble::create(colour));
  }
};

TEST_F(MoreMarks, MissilesStopWhenEveryPickIsASpecial) {
  buildPlayBoard(emptyBoardText(3, 10));
  // Row 0 holds nothing but specials, so no pick in it can succeed and an unbounded redraw would
  // hang the test.
  for (int c = 0; c < 10; ++c) place(c, 0, BigBombBubble::create());
  auto* missile = place(0, 2, MissileBubble::create());
  play_->lowestRowCount = 3;
  play_->markMissileTargets({0, 2}, 0);
  EXPECT_TRUE(missile->targets.empty()) << "the redraws are bounded";
  for (int c = 0; c < 10; ++c) EXPECT_EQ(cell(c, 0).markDelay, kUnmarked);
  // With plain bubbles about, three targets at 1.2 s.
  buildPlayBoard(emptyBoardText(3, 10));
  for (int c = 0; c < 10; ++c) normal(c, 0);
  missile = place(0, 2, MissileBubble::create());
  play_->markMissileTargets({0, 2}, 0.5f);
  ASSERT_EQ(missile->targets.size(), 3u);
  // 0.5 + 1.2 = 1.7 s: the flight time is added to the missile's own delay.
  for (const Bubble* target : missile->targets) EXPECT_FLOAT_EQ(target->markDelay, 1.7f);
}

TEST_F(MoreMarks, BeeScansOnlyRowsOfTheGrid) {
  // The first and the last row of three, where a look one row up or down would leave the grid.
  for (const int row : {0, 2}) {
    SCOPED_TRACE(row);
    buildPlayBoard(emptyBoardText(3, 10));
    place(4, row, BeeBubble::create());
    play_->lowestRowCount = 3;
    play_->markBeeTargets({4, row}, 0);  // no target anywhere, and no row outside the grid read
    EXPECT_EQ(cell(4, row).markDelay, 0);
  }
  buildPlayBoard(emptyBoardText(4, 10));
  auto* bee = place(4, 0, BeeBubble::create());
  NormalBubble* core = normal(2, 2);
  core->setAttachment(BubbleAttachment::BeeCellCore, true);
  NormalBubble* cellNext = normal(3, 2);
  cellNext->setAttachment(BubbleAttachment::BeeCell, true);
  play_->lowestRowCount = 3;
  play_->markBeeTargets({4, 0}, 0);
  EXPECT_EQ(bee->target.get(), core);
  EXPECT_FLOAT_EQ(core->markDelay, 1.57778f);
  EXPECT_FLOAT_EQ(cellNext->markDelay, 1.57778f + 0.06f);
  EXPECT_TRUE(bee->spreading);
}

TEST_F(MoreMarks, BlueLineStraightUpAndTheBirdBallsRows) {
  buildPlayBoard(emptyBoardText(8, 10));
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < (r % 2 != 0 ? 9 : 10); ++c) normal(c, r);
  // The line goes up from this pose, at x = 360, so the poses must be set before the call.
  LayerGameplay::bottomBubblePoses = {{360, 150}};
  const int marked = play_->markBlueBallLine(0);
  // Two bubbles a row: the column under the cannon and its nearest neighbour.
  int rowsSeen = 0;
  for (int r = 0; r < 8; ++r) {
    int inRow = 0;
    // isValidCell comes first because column 9 does not exist in odd rows.
    for (int c = 0; c < 10; ++c)
      if (play_->isValidCell({c, r}) && cell(c, r).markDelay == 0) ++inRow;
    if (inRow > 0) {
      EXPECT_EQ(inRow, 2) << r;
      ++rowsSeen;
    }
  }
  EXPECT_EQ(marked, 2 * rowsSeen);
  EXPECT_GT(rowsSeen, 0);
  // A static list: left filled, it would reach the tests that run later.
  LayerGameplay::bottomBubblePoses.clear();
  // The bird ball: the lowest filled row and at most visibleRowLimit rows above it, from the middle out.
  play_->clearAllMarks();
  // With eight filled rows and a limit of 2, row 6 is still swept and row 5 is not.
  play_->lowestRowCount = 8;
  play_->visibleRowLimit = 2;
  play_->markBottomRowArea();
  EXPECT_EQ(cell(0, 5).markDelay, kUnmarked);
  EXPECT_EQ(cell(0, 6).markType, MarkSpecialBallArea);
  const float middle = cell(4, 7).markDelay;
  EXPECT_GT(cell(0, 7).markDelay, middle);
  // A quarter second per cell of sideways distance from x = 360, on top of 1.8 s: one cell away
  // gives 2.05 s.
  EXPECT_FLOAT_EQ(middle, std::fabs(play_->cellToPosition({4, 7}).x - 360) / play_->cellWidth * 0.25f + 1.8f);
}

TEST_F(MoreMarks, CrystalsAtTheEdgeOnlyInsideAndThePotsCellAlways) {
  buildPlayBoard(emptyBoardText(4, 10));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < (r % 2 != 0 ? 9 : 10); ++c) normal(c, r);
  place(0, 0, PaintBubble::create(C::Red));
  cell(0, 0).markDelay = 0;  // the pot goes with the shot's removal
  play_->crystalliseAround({0, 0}, C::Red);
  tick(60);
  EXPECT_EQ(cell(0, 0).kind, static_cast<int>(BubbleTypes::Crystal)) << "the pot's own cell";
  EXPECT_EQ(cell(1, 0).kind, static_cast<int>(BubbleTypes::Crystal));
  EXPECT_EQ(cell(0, 1).kind, static_cast<int>(BubbleTypes::Crystal));
  EXPECT_EQ(cell(8, 3).kind, static_cast<int>(BubbleTypes::Normal)) << "far away";
  EXPECT_EQ(quillow::test::checkBoardInvariant(*play_, play_->bubbleLayer.get()), "");
}

TEST_F(MoreMarks, HelmetsOpenInThePreviewToo) {
  buildPlayBoard(emptyBoardText(3, 10));
  NormalBubble* helmeted = normal(3, 1);
  helmeted->setAttachment(BubbleAttachment::Helmet, true);
  helmeted->helmetState = 0;  // closed
  // The landing cell (4, 1) lies beside the helmet; there is no shot bubble, and the helmet still
  // goes from 0 to 1.
  play_->onShotLanded(nullptr, {4, 1}, false);
  EXPECT_EQ(helmeted->helmetState, 1);
}

}  // namespace

namespace {

class ChainGuard : public quillow::test::PlayBoardFixture {};

// A board packed with wide cone blasters: every cone lies in the cones below
// it, and the chain sets each one off once instead of again and again.
TEST_F(ChainGuard, OverlappingConesGoOffOnceEach) {
  buildPlayBoard(quillow::test::emptyBoardText(16, 10));
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < (r % 2 != 0 ? 9 : 10); ++c) place(c, r, ConeBlasterBubble::create())->variant = 3;
  // markSpecialArea gets no delay as an argument and the chain starts from the cell's mark, so
  // this has to come first.
  cell(4, 15).markDelay = 0;  // set off by a shot
  play_->markSpecialArea({4, 15});
  // Reaching this loop shows that the chain ended; a delay of 0 or more shows that the cones up to
  // five rows above were set off.
  for (int r = 10; r < 15; ++r) EXPECT_GE(cell(4, r).markDelay, 0) << r;
}

}  // namespace
