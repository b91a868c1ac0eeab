// What hangs from the top, case by case on both boards, with the answer each
// board's hold rule gives where the boards differ.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board/board_state_connection.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/skull_bubble.h"
#include "tests/game/board/both_boards_fixture.h"

namespace {

using quillow::test::Board;
using quillow::test::boardName;
using quillow::test::kBothBoards;

// Pictures have an odd number of rows: both boards then start play on row 0.
class SharedHoldFlood : public quillow::test::BothBoardsFixture {
 public:
  // For the cases' set-up.
  using BothBoardsFixture::put;
  // Each board's own flood, its filled rows counted afresh.
  int hang(Board board) {
    if (board == Board::Editor) return markConnectedToTop(board_->holdBoard(), kEditorHoldRule);
    play_.lowestRowCount = play_.countRowsToLowestBubble();
    return play_.markConnectedToTop();
  }
  void mark(Board board, PlateIdx cell) { at(board, cell)->markDelay = 0; }
  void net(Board board, PlateIdx cell) { at(board, cell)->setAttachment(BubbleAttachment::Net, true); }
  ConeBlasterBubble* bigCone(Board board, PlateIdx cell) {
    ConeBlasterBubble* cone = put(board, cell, ConeBlasterBubble::create());
    cone->variant = 3;
    return cone;
  }
};

struct Expected {
  int state;
  int loose;
};

TEST_F(SharedHoldFlood, EachBoardHoldsByItsRule) {
  struct Case {
    const char* name;
    std::vector<std::string> picture;
    std::function<void(SharedHoldFlood&, Board)> setUp;
    // The cell looked at, and its state and the loose count on the play board, then on the editor board.
    PlateIdx cell;
    Expected play;
    Expected editor;
  };
  const Case cases[] = {
      {"a chain from the top line", {"111", "1", "01", "000000001", ""}, nullptr, {1, 2}, {1, 1}, {1, 1}},
      {"a skull holds by itself and what hangs from it",
       {"1", "", "", "000001", "000001"},
       [](SharedHoldFlood& f, Board b) {
         f.put(b, {5, 3}, SkullBubble::create());
       },
       {5, 4},
       {1, 0},
       {-1, 2}},
      {"a marked bubble passes the hold on",
       {"1", "1", "1"},
       [](SharedHoldFlood& f, Board b) {
         f.mark(b, {0, 1});
       },
       {0, 2},
       {1, 0},
       {-1, 2}},
      {"a marked bubble on the top line spreads",
       {"1", "1", "1"},
       [](SharedHoldFlood& f, Board b) {
         f.mark(b, {0, 0});
       },
       {0, 2},
       {1, 0},
       {1, 0}},
      {"a linked bubble holds by a plain neighbour",
       {"1", "", "", "0000011", ""},
       [](SharedHoldFlood& f, Board b) {
         f.put(b, {5, 3}, LinkedBubble::create());
       },
       {6, 3},
       {1, 0},
       {1, 0}},
      {"a marked linked bubble",
       {"1", "", "", "0000011", ""},
       [](SharedHoldFlood& f, Board b) {
         f.put(b, {5, 3}, LinkedBubble::create());
         f.mark(b, {5, 3});
       },
       {5, 3},
       {-1, 2},
       {1, 0}},
      {"an empty cell beside a held linked bubble",
       {"1", "1", ""},
       [](SharedHoldFlood& f, Board b) {
         f.put(b, {0, 1}, LinkedBubble::create());
       },
       {1, 1},
       {1, 0},
       {0, 0}},
      {"a big cone blaster holds the marked cells below it",
       {"1", "", "", "0000", "00001"},
       [](SharedHoldFlood& f, Board b) {
         f.bigCone(b, {4, 3});
         f.mark(b, {4, 4});
       },
       {4, 4},
       {1, 0},
       {1, 0}},
      // On the top line the cone holds as any bubble there does: the cells below only through the flood.
      {"a big cone blaster on the top line",
       {"1", "00001", ""},
       [](SharedHoldFlood& f, Board b) {
         f.bigCone(b, {4, 0});
         f.mark(b, {4, 1});
       },
       {4, 1},
       {1, 0},
       {-1, 1}},
      // Row 1 is odd: its column 11 is no cell, yet a bubble there holds by its net and passes the hold on.
      {"a net in an odd row's outer slot holds the cell below it",
       {"1", "000000000001", "000000000001"},
       [](SharedHoldFlood& f, Board b) {
         f.net(b, {11, 1});
       },
       {11, 2},
       {1, 0},
       {1, 0}},
  };
  for (const Case& c : cases)
    for (const Board board : kBothBoards) {
      SCOPED_TRACE(testing::Message() << c.name << " on the " << boardName(board));
      buildBoth(c.picture);
      if (c.setUp) c.setUp(*this, board);
      const Expected& expected = board == Board::Play ? c.play : c.editor;
      EXPECT_EQ(hang(board), expected.loose);
      EXPECT_EQ(at(board, c.cell)->connectState, expected.state);
    }
}

// The rule values the two boards' grids never tell apart, on one grid under both rules.
TEST_F(SharedHoldFlood, RowBelowTheFilledOnesAndThePivotDistance) {
  struct Case {
    const char* name;
    const HoldRule* rule;
    int filledRows;
    bool rotating;
    int loose;
    // The state of the last bubble of the top line and of the lone bubble of row 2.
    int topEnd;
    int below;
  };
  constexpr int kUntouched = 7;
  const Case cases[] = {
      {"play rule", &kPlayHoldRule, 2, false, 1, 1, -1},
      {"editor rule", &kEditorHoldRule, 2, false, 0, 1, kUntouched},
      // On the rotating board the top line beyond 5.1 cells from the pivot falls: columns 6 to 11.
      {"play rule turning", &kPlayHoldRule, 3, true, 7, -1, -1},
      {"editor rule turning", &kEditorHoldRule, 3, true, 1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildBoth({"111111111111", "", "1"});
    at(Board::Play, {0, 2})->connectState = kUntouched;
    HoldBoard board{.view = play_.gridView(), .filledRows = c.filledRows, .rotating = c.rotating};
    board.cellWidth = play_.cellWidth;
    board.pivot = PlateIdx{0, 0};
    board.cellCentre = [this](PlateIdx cell) { return play_.cellToPositionRaw(cell); };
    EXPECT_EQ(markConnectedToTop(board, *c.rule), c.loose);
    EXPECT_EQ(at(Board::Play, {11, 0})->connectState, c.topEnd);
    EXPECT_EQ(at(Board::Play, {0, 2})->connectState, c.below);
  }
}

}  // namespace
