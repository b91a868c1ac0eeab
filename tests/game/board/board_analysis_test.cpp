#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "tests/support/board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::BoardFixture;

// Twelve columns: `filled` rows of yellow bubbles over `empty` empty rows.
std::string boardText(int filled, int empty) {
  std::string text;
  for (int r = 0; r < filled + empty; ++r) {
    for (int c = 0; c < 12; ++c) text += c > 0 ? (r < filled ? " 2" : " 0") : (r < filled ? "2" : "0");
    text += "\n";
  }
  return text;
}

class BoardAnalysis : public BoardFixture {};

TEST_F(BoardAnalysis, MostFrequentColourTakesTheLowestOnATie) {
  struct Case {
    std::vector<Bubble*> bubbles;
    C expected;
  };
  buildBoard(boardText(1, 1));
  const std::vector<PlateIdx> cells{{0, 0}, {1, 0}, {2, 0}};
  const Case cases[] = {
      {{NormalBubble::create(C::Red), NormalBubble::create(C::Red), NormalBubble::create(C::Blue)}, C::Red},
      {{NormalBubble::create(C::Blue), NormalBubble::create(C::Red), StoneBubble::create()}, C::Red},
      {{NormalBubble::create(C::Crown), NormalBubble::create(C::Crown), StoneBubble::create()}, C::None},
      {{NormalBubble::create(C::Green), NormalBubble::create(C::Blue), NormalBubble::create(C::Blue)}, C::Blue},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < cells.size(); ++i) put(cells[i].column, cells[i].row, c.bubbles[i]);
    EXPECT_EQ(board_.getMostFrequentColour(cells), c.expected);
  }
  // Empty bubbles and cells outside the grid count for nothing.
  EXPECT_EQ(board_.getMostFrequentColour({{0, 1}, {-1, 0}, {12, 0}, {0, 9}}), C::None);
}

TEST_F(BoardAnalysis, RaysReachTheFrontBubblesAndPassPhantoms) {
  buildBoard(boardText(3, 6));
  board_.markReachableBubbles();
  for (int column = 0; column < 12; ++column) {
    EXPECT_EQ(at(column, 2).reachState, 1) << column;
    EXPECT_EQ(at(column, 0).reachState, -1) << "hidden behind two rows: " << column;
  }
  // The open rows are crossed, all but the odd row's outer slot.
  for (int column = 0; column < 11; ++column) EXPECT_EQ(at(column, 5).reachState, 1) << "open row " << column;
  EXPECT_EQ(at(11, 5).reachState, -1);
  // Through faded phantoms the row behind them is reached.
  for (int row = 1; row <= 2; ++row)
    for (int column = 0; column < 12; ++column) at(column, row).phantomState = kPhantomFaded;
  board_.markReachableBubbles();
  for (int column = 2; column < 10; ++column) EXPECT_EQ(at(column, 0).reachState, 1) << column;
  EXPECT_EQ(at(4, 1).reachState, 1);
}

TEST_F(BoardAnalysis, FreeCellsNeedAConnectedNeighbourOfTheColour) {
  buildBoard(boardText(1, 6));
  NormalBubble* red = put(5, 2, NormalBubble::create(C::Red));
  board_.lowestRowCount = board_.countRowsToLowestBubble();
  setAllConnectStates(1);
  red->connectState = 0;
  EXPECT_TRUE(board_.findEmptyCellsNextToColour(C::Red).empty());
  red->connectState = 1;
  const std::vector<Bubble*> found = board_.findEmptyCellsNextToColour(C::Red);
  std::vector<PlateIdx> cells;
  for (const Bubble* b : found) cells.push_back(PlateIdx{b->column, b->row});
  // Below and beside the red bubble, bottom row first; the cells above it lie behind row 0's yellow.
  const std::vector<PlateIdx> expected{{4, 3}, {5, 3}, {4, 2}, {6, 2}, {4, 1}, {5, 1}};
  EXPECT_EQ(cells, expected);
  board_.parkTarget = PlateIdx{4, 2};
  EXPECT_EQ(board_.findEmptyCellsNextToColour(C::Red).size(), expected.size() - 1);
  // Any colour: the cells under the top row count too.
  EXPECT_GT(board_.findEmptyCellsNextToColour(C::None).size(), expected.size());
}

TEST_F(BoardAnalysis, ConnectionReachesEmptiesOnlyThroughLinkedBubbles) {
  buildBoard(boardText(1, 3));
  put(0, 0, LinkedBubble::create());
  setAllConnectStates(-1);
  for (int column = 0; column < 12; ++column) at(column, 0).connectState = 1;
  for (int column = 0; column < 12; ++column) board_.markConnectedFrom(PlateIdx{column, 0});
  EXPECT_EQ(at(0, 1).connectState, 1) << "next to the connected linked bubble";
  for (int column = 1; column < 11; ++column) EXPECT_EQ(at(column, 1).connectState, 0) << column;
  // An empty cell passes nothing on.
  EXPECT_EQ(at(0, 2).connectState, -1);
  // A bubble hanging below spreads the connection on.
  buildBoard("2 2 2 2 2 2\n0 0 1 0 0 0\n0 0 1 0 0 0\n0 0 0 0 0 0\n");
  setAllConnectStates(-1);
  for (int column = 0; column < 6; ++column) at(column, 0).connectState = 1;
  for (int column = 0; column < 6; ++column) board_.markConnectedFrom(PlateIdx{column, 0});
  EXPECT_EQ(at(2, 1).connectState, 1);
  EXPECT_EQ(at(2, 2).connectState, 1);
  EXPECT_EQ(at(1, 3).connectState, 0);
  EXPECT_EQ(at(0, 3).connectState, -1);
}

}  // namespace
