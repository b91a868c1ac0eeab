/*
 * Exercises the board's grid geometry and the queries built on it: the mapping between cells and
 * screen points, rotation, neighbours, row counts, the flood through open cells, and replacing
 * bubbles. Most tests build a board from level text through the fixture, set by hand the fields a
 * query depends on, and then compare the answers with literal numbers. Rows are staggered, so an
 * odd row has one cell less than the column count although a bubble is stored in its outer slot;
 * many expectations turn on that gap between slots and cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/mechanic_villain_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/support/board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::BoardFixture;
using quillow::test::checkBoardInvariant;

// A keyword level of full rows of one cell code.
std::string filledLevel(int columns, int rows, int code = 1) {
  // The header says mode 0 even for tests of other modes; those hand their mode to buildBoard as
  // an argument.
  std::string text = "MODE 0\n";
  for (int r = 0; r < rows; ++r) {
    // Odd rows get the full number of codes too, so their outer slot is filled although it is no
    // cell. For 3 columns and 1 row the text is the header and then "1 1 1".
    for (int c = 0; c < columns; ++c) text += (c > 0 ? " " : "") + std::to_string(code);
    text += "\n";
  }
  return text;
}

std::string cellText(PlateIdx cell) {
  return "(" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

// The row sits in the upper 32 bits, so bit 32 is the row's lowest bit and tells odd rows from
// even ones: row 5 gives 1. A row of -1 fills the upper half with ones and must not disturb the
// column below it.
TEST(PlateIdxWord, ColumnLowRowHighParityInBit32) {
  const PlateIdx cell{3, -1};
  EXPECT_EQ(cell.pack(), 0xffffffff00000003ull);
  EXPECT_EQ(PlateIdx::unpack(cell.pack()), cell);
  EXPECT_EQ((PlateIdx{7, 5}.pack() >> 32) & 1u, 1u);
  EXPECT_EQ((PlateIdx{-2, 4} + PlateIdx{3, -1}), (PlateIdx{1, 3}));
  EXPECT_FALSE((PlateIdx{1, 2} == PlateIdx{2, 1}));
}

class BoardGrid : public BoardFixture {};

TEST_F(BoardGrid, CellCentresAndTheRoundTripOverBoardShapes) {
  struct Case {
    int columns;
    bool tall;
    int startLine;
    int mode;
    // Put into lowestRowCount by hand; it decides how far the board is scrolled.
    int lowestRows;
    int rowPitch;
    int visibleRows;
    // Centre of the first cell of the start row.
    float x;
    float y;
  };
  // The y values show the scroll. In mode 0 the board rises one pitch for each row beyond the
  // visible limit: 15 rows against 11 give 4 * 51, while 5 rows give no shift. In mode 1 it also
  // sinks when there are fewer rows, by at most 5 pitches: 9 rows against 11 give -2, but 3 rows
  // give -5 and not -8.
  const Case cases[] = {
      {12, false, 0, 0, 5, 51, 11, 31.833334f, 1175.1667f},
      {12, false, 0, 0, 15, 51, 11, 31.833334f, 1175.1667f + 4 * 51},
      {12, false, 2, 0, 5, 51, 13, 31.833334f, 1175.1667f},
      {12, false, 2, 0, 16, 51, 13, 31.833334f, 1175.1667f + 3 * 51},
      {12, false, 0, 1, 3, 51, 11, 31.833334f, 1175.1667f - 5 * 51},
      {12, false, 0, 1, 9, 51, 11, 31.833334f, 1175.1667f - 2 * 51},
      {12, false, 0, 1, 14, 51, 11, 31.833334f, 1175.1667f + 3 * 51},
      {12, true, 0, 0, 5, 51, 12, 31.833334f, 1335.1666f},
      {12, true, 0, 6, 5, 51, 12, 31.833334f, 1335.1666f},
      {10, false, 0, 0, 5, 62, 9, 37.8f, 1169.2f},
      {10, false, 0, 0, 12, 62, 9, 37.8f, 1169.2f + 3 * 62},
      {10, true, 2, 1, 4, 62, 12, 37.8f, 1329.2f - 5 * 62},
      {11, false, 0, 0, 5, 56, 11, 34.545456f, 1172.4546f},
      {11, true, 2, 0, 20, 56, 14, 34.545456f, 1332.4546f + 6 * 56},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.columns) + " columns, tall " + std::to_string(c.tall) + ", start " +
                              std::to_string(c.startLine) + ", mode " + std::to_string(c.mode) + ", lowest " +
                              std::to_string(c.lowestRows);
    buildBoard(filledLevel(c.columns, 24), c.mode, c.startLine, c.tall);
    // All 24 rows are filled, so the count is overwritten after building; one full board can then
    // stand for each scroll position.
    board_.lowestRowCount = c.lowestRows;
    EXPECT_EQ(board_.rowPitch(), c.rowPitch) << label;
    EXPECT_EQ(board_.visibleRowLimit, c.visibleRows) << label;
    const engine::Vec2 first = board_.cellToPosition(PlateIdx{0, c.startLine});
    EXPECT_FLOAT_EQ(first.x, c.x) << label;
    EXPECT_FLOAT_EQ(first.y, c.y) << label;
    // The sweep runs over slots, not cells, so the outer slots of odd rows and the rows above the
    // start line must survive the round trip as well.
    for (int row = 0; row < board_.rowCount; ++row)
      for (int column = 0; column < board_.columnCount; ++column) {
        const PlateIdx cell{column, row};
        EXPECT_EQ(board_.positionToCell(board_.cellToPosition(cell)), cell) << label << " " << cellText(cell);
      }
  }
}

TEST_F(BoardGrid, TwelveColumnCentresOfTheFirstCells) {
  buildBoard(filledLevel(12, 4));
  EXPECT_FLOAT_EQ(board_.cellWidth, 59.666668f);
  EXPECT_FLOAT_EQ(board_.bubbleScale, 59.666668f / 120);
  // Row 1 starts half a cell to the right of row 0 (31.83 + 29.83 = 61.67) and lies one pitch of
  // 51 lower, since y grows upwards.
  const struct {
    PlateIdx cell;
    float x;
    float y;
  } cases[] = {{{0, 0}, 31.833334f, 1175.1667f}, {{0, 1}, 61.666668f, 1124.1667f}, {{1, 0}, 91.5f, 1175.1667f}};
  for (const auto& c : cases) {
    const engine::Vec2 p = board_.cellToPosition(c.cell);
    EXPECT_FLOAT_EQ(p.x, c.x) << cellText(c.cell);
    EXPECT_FLOAT_EQ(p.y, c.y) << cellText(c.cell);
    EXPECT_EQ(board_.positionToCell(p), c.cell);
  }
  // Points a little above the top row or left of the first column still give row or column 0.
  EXPECT_EQ(board_.positionToCell({3, 1200}), (PlateIdx{0, 0}));
}

TEST_F(BoardGrid, RotatingBoardTurnsAboutItsPivot) {
  buildBoard(filledLevel(12, 10), 6);
  const PlateIdx pivot{5, 4};
  // The pivot is set in two places, the bubble and its cell, and both must name the same cell.
  board_.pivotBubble = put(pivot.column, pivot.row, MechanicVillainBubble::create());
  board_.rotationPivot = pivot;
  EXPECT_EQ(board_.topLinePosition(), (engine::Vec2{360, 5500}));
  // Angle 0 compares the rotated mapping with the raw one; 60 then shows that positionToCell
  // undoes the turn.
  for (const float angle : {0.0f, 60.0f}) {
    board_.rotationAngle = angle;
    // Exact equality is asked for here because the pivot is the fixed point of the turn; the other
    // cells are compared within a tolerance.
    EXPECT_EQ(board_.cellToPosition(pivot), board_.cellToPositionRaw(pivot)) << angle;
    for (int row = 0; row < board_.rowCount; ++row)
      for (int column = 0; column < board_.columnCount; ++column) {
        const PlateIdx cell{column, row};
        const engine::Vec2 p = board_.cellToPosition(cell);
        if (angle == 0.0f) {
          EXPECT_NEAR(p.x, board_.cellToPositionRaw(cell).x, 1e-3) << cellText(cell);
          EXPECT_NEAR(p.y, board_.cellToPositionRaw(cell).y, 1e-3) << cellText(cell);
        }
        EXPECT_EQ(board_.positionToCell(p), cell) << angle << " " << cellText(cell);
      }
  }
  // At 60 degrees the cell right of the pivot lies up and to the right of it.
  const engine::Vec2 right = board_.cellToPosition(PlateIdx{6, 4});
  const engine::Vec2 centre = board_.cellToPosition(pivot);
  // The offset is one cell width times the cosine and sine of 60 degrees, about 29.83 and 51.67,
  // so a positive angle turns the cells anticlockwise.
  EXPECT_NEAR(right.x - centre.x, board_.cellWidth * 0.5f, 1e-2);
  EXPECT_NEAR(right.y - centre.y, board_.cellWidth * 0.8660254f, 1e-2);
}

TEST_F(BoardGrid, RotationFollowsTheSpinOnlyAboveOne) {
  buildBoard(filledLevel(12, 4), 6);
  put(5, 2, MechanicVillainBubble::create());
  board_.rotationPivot = PlateIdx{5, 2};
  // A spin of exactly 1 is still too small to move the board. The -20 below shows that the size
  // counts and not the sign.
  board_.rotationSpin = 1.0f;
  EXPECT_FALSE(board_.advanceRotation(1.0f / 60));
  board_.rotationSpin = -20.0f;
  EXPECT_TRUE(board_.advanceRotation(0.1f));
  // The step moves 6 degrees from the spin to the angle: the angle goes from 0 to -6 and the spin
  // from -20 to -14.
  EXPECT_FLOAT_EQ(board_.rotationAngle, -6.0f);
  EXPECT_FLOAT_EQ(board_.rotationSpin, -14.0f);
  board_.placeBubbles();
  // A bubble's own rotation has the opposite sign to the board angle, so -6 on the board reads 6
  // on the bubble, while the one at the pivot stays at 0.
  EXPECT_FLOAT_EQ(at(0, 0).getRotation(), 6.0f);
  EXPECT_FLOAT_EQ(at(5, 2).getRotation(), 0.0f);
  // The spin was last seen at -14, well past the threshold, so the refusal comes from the mode.
  board_.levelMode = 0;
  EXPECT_FALSE(board_.advanceRotation(0.1f));
}

TEST_F(BoardGrid, NeighboursInTheirOrderWithinTheBoard) {
  struct Case {
    int startLine;
    PlateIdx cell;
    std::vector<PlateIdx> neighbours;
  };
  // The order is left, right, the upper pair, then the lower pair, each from left to right. The
  // pairs depend on parity: from column 3, even row 2 touches columns 2 and 3 above and below, odd
  // row 3 touches columns 3 and 4.
  const Case cases[] = {
      {0, {3, 2}, {{2, 2}, {4, 2}, {2, 1}, {3, 1}, {2, 3}, {3, 3}}},
      {0, {3, 3}, {{2, 3}, {4, 3}, {3, 2}, {4, 2}, {3, 4}, {4, 4}}},
      // The last cell of an odd row: the slot beside it is no cell.
      {0, {10, 3}, {{9, 3}, {10, 2}, {11, 2}, {10, 4}, {11, 4}}},
      {0, {11, 2}, {{10, 2}, {10, 1}, {10, 3}}},
      // Nothing above the start line, nothing below the last row.
      {2, {3, 2}, {{2, 2}, {4, 2}, {2, 3}, {3, 3}}},
      {0, {0, 5}, {{1, 5}, {0, 4}, {1, 4}}},
      {0, {0, 0}, {{1, 0}, {0, 1}}},
  };
  for (const Case& c : cases) {
    buildBoard(filledLevel(12, 6), 0, c.startLine);
    EXPECT_EQ(board_.getNeighbours(c.cell), c.neighbours) << cellText(c.cell) << " start " << c.startLine;
    std::vector<Bubble*> bubbles;
    // The bubble list must match the cell list entry by entry, in the same order.
    for (const PlateIdx& n : c.neighbours) bubbles.push_back(board_.bubbleAt(n));
    EXPECT_EQ(board_.getNeighbourBubbles(c.cell), bubbles);
  }
  buildBoard(filledLevel(12, 6));
  for (int row = 0; row < board_.rowCount; ++row)
    for (int column = 0; column < board_.columnCount; ++column)
      for (const PlateIdx& n : board_.getNeighbours(PlateIdx{column, row}))
        EXPECT_FALSE(n.row % 2 == 1 && n.column == 11) << cellText(PlateIdx{column, row});
}

TEST_F(BoardGrid, NoGridWithoutColumns) {
  // A fresh board is used instead of the fixture's, so the queries after the loop meet a board
  // that never had a grid.
  BoardState board;
  for (const auto& [columns, rows] : {std::pair{0, 5}, std::pair{-1, 5}, std::pair{12, -1}, std::pair{65, 4}}) {
    // A new capture for each size makes each refusal log its own message.
    testing_support::LogCapture log;
    EXPECT_FALSE(board.setGridSize(columns, rows, false)) << columns << " x " << rows;
    EXPECT_TRUE(log.contains("makes no board"));
    EXPECT_EQ(board.columnCount, 0);
  }
  EXPECT_EQ(board.positionToCell({100, 100}), kNoCell) << "no division by a width of 0";
  EXPECT_EQ(board.countRowsToLowestBubble(), 0);
  EXPECT_EQ(board.emptyRowsNeeded(), 1);
}

TEST_F(BoardGrid, StoredSlotsOutsideTheBoardAreBubblesButNoCells) {
  buildBoard(filledLevel(12, 6), 0, 2);
  for (const PlateIdx cell : {PlateIdx{11, 3}, PlateIdx{4, 0}, PlateIdx{4, 1}}) {
    EXPECT_NE(board_.bubbleAt(cell), nullptr) << cellText(cell);
    EXPECT_FALSE(board_.isValidCell(cell)) << cellText(cell);
  }
  for (const PlateIdx cell : {PlateIdx{-1, 3}, PlateIdx{12, 2}, PlateIdx{0, 6}, PlateIdx{0, -1}}) {
    EXPECT_EQ(board_.bubbleAt(cell), nullptr) << cellText(cell);
    EXPECT_FALSE(board_.isValidCell(cell)) << cellText(cell);
  }
  EXPECT_TRUE(board_.isValidCell(PlateIdx{11, 2}));
  EXPECT_TRUE(board_.isValidCell(PlateIdx{10, 5}));
  EXPECT_EQ(checkBoardInvariant(board_, layer_.get()), "");
}

TEST_F(BoardGrid, RowsToTheLowestBubbleSkipEmptyAndColourTokenRows) {
  buildBoard("1 1 1 1 1 1\n0 0 0 0 0 0\n1 0 0 0 0 0\n0 0 0 0 0 0\n");
  EXPECT_EQ(board_.countRowsToLowestBubble(), 3);
  // This fills the whole of row 3, outer slot included, and the count stays at 3 because colour
  // tokens do not make a row count.
  for (int column = 0; column < 6; ++column) put(column, 3, ColourTokenBubble::create(BubbleColors::Red));
  EXPECT_EQ(board_.countRowsToLowestBubble(), 3);
  // The odd row's outer slot counts too.
  put(5, 3, NormalBubble::create(BubbleColors::Blue));
  EXPECT_EQ(board_.countRowsToLowestBubble(), 4);
  buildBoard("0 0 0 0 0 0\n0 0 0 0 0 0\n");
  EXPECT_EQ(board_.countRowsToLowestBubble(), 0);
}

TEST_F(BoardGrid, TopLineLiesAboveTheStartRow) {
  buildBoard(filledLevel(12, 6), 0, 2);
  const engine::Vec2 top = board_.topLinePosition();
  EXPECT_FLOAT_EQ(top.x, 420);
  // Since the scale is the cell width over 120, scale * 60 is half a cell: the line lies 3 points
  // below the upper edge of the start row's bubbles.
  EXPECT_FLOAT_EQ(top.y, board_.cellToPosition(PlateIdx{0, 2}).y + board_.bubbleScale * 60 - 3);
}

TEST_F(BoardGrid, OpenCellFloodPassesEmptiesAndBeetlesButNoMarks) {
  // Row 0 starts the flood at its empty cell; (0, 2) is reached only through the beetles at (0, 1).
  const std::string level = "0 1 1 1 1 1\n1 1 1 1 1 0\n0 1 1 1 1 1\n1 1 1 1 1 0\n";
  struct Case {
    bool beetlesMarked;
    std::vector<int> states;  // row by row
  };
  // After the flood 1 means passed through, 0 a bubble that was touched and stopped it, and -1 not
  // reached. A marked beetle cell keeps -1, so it is not even noted as a touched bubble, and
  // column 0 below it stays cut off.
  const Case cases[] = {
      {false, {1, 0, -1, -1, -1, -1, 1, 0, -1, -1, -1, -1, 1, 0, -1, -1, -1, -1, 0, -1, -1, -1, -1, -1}},
      {true, {1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    buildBoard(level);
    setAllConnectStates(-1);
    at(0, 0).connectState = 1;
    at(0, 1).setAttachment(BubbleAttachment::GoldenBeetles, true);
    // A delay of 0 already counts as a mark.
    if (c.beetlesMarked) at(0, 1).markDelay = 0;
    board_.floodOpenCells(PlateIdx{0, 0});
    std::vector<int> states;
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 6; ++column) states.push_back(at(column, row).connectState);
    EXPECT_EQ(states, c.states) << "beetles marked " << c.beetlesMarked;
  }
}

TEST_F(BoardGrid, OpenCellFloodVisitsEachCellOnce) {
  buildBoard(filledLevel(12, 40, 0));
  setAllConnectStates(-1);
  at(0, 0).connectState = 1;
  board_.floodOpenCells(PlateIdx{0, 0});
  for (int row = 0; row < board_.rowCount; ++row)
    for (int column = 0; column < board_.columnCount; ++column) {
      // Of the 480 slots the 20 outer ones in odd rows are no cells and must keep their -1; the
      // other 460 must all be reached from the corner.
      const bool cell = board_.isValidCell(PlateIdx{column, row});
      EXPECT_EQ(at(column, row).connectState, cell ? 1 : -1) << column << ", " << row;
    }
}

TEST_F(BoardGrid, SetBubbleAtPlacesAndStoresInsideTheGridOnly) {
  buildBoard(filledLevel(6, 4));
  // The reference keeps the replaced bubble alive, so its parent can still be asked for after it
  // has left the board.
  engine::RefPtr<Bubble> old = &at(2, 1);
  NormalBubble* red = put(2, 1, NormalBubble::create(BubbleColors::Red));
  EXPECT_EQ(board_.bubbleAt(PlateIdx{2, 1}), red);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(red->getPosition(), board_.cellToPosition(PlateIdx{2, 1}));
  EXPECT_EQ(checkBoardInvariant(board_, layer_.get()), "");
  // Without removal the old bubble stays on the screen, out of the grid.
  engine::RefPtr<Bubble> shown = &at(3, 1);
  board_.setBubbleAt(PlateIdx{3, 1}, NormalBubble::create(BubbleColors::Green), false);
  EXPECT_EQ(board_.bubbleAt(PlateIdx{3, 1})->color(), BubbleColors::Green);
  EXPECT_EQ(shown->getParent(), layer_.get());
  engine::RefPtr<NormalBubble> outside = NormalBubble::create(BubbleColors::Red);
  // Column 6 and row 4 are each one past the end of a board of 6 by 4. The calls must neither
  // attach the bubble to the layer nor add a row.
  board_.setBubbleAt(PlateIdx{6, 0}, outside.get(), true);
  board_.setBubbleAt(PlateIdx{0, 4}, outside.get(), true);
  EXPECT_EQ(outside->getParent(), nullptr);
  EXPECT_EQ(board_.grid.size(), 4u);
}

}  // namespace
