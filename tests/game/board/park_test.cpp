#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/board_park.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/play/layer_level_hud.h"
#include "tests/game/board/play_layer_fixture.h"
#include "tests/support/board_fixture.h"

namespace {

using quillow::test::BoardFixture;

// Twelve columns: `filled` rows of yellow bubbles over `empty` empty rows.
std::string parkText(int filled, int empty) {
  std::string text;
  for (int r = 0; r < filled + empty; ++r) {
    for (int c = 0; c < 12; ++c) text += std::string(c > 0 ? " " : "") + (r < filled ? "2" : "0");
    text += "\n";
  }
  return text;
}

// Frames on the 60 Hz tick for a wait in seconds.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.999f); }

class ParkArea : public BoardFixture {
 protected:
  void setAllDepthsFar() {
    for (BubbleRow& row : board_.grid)
      for (engine::RefPtr<Bubble>& bubble : row) bubble->markDelay = kPathFarDepth;
  }
  void open(std::vector<PlateIdx> cells) {
    for (const PlateIdx& cell : cells) at(cell.column, cell.row).connectState = 1;
  }
  std::vector<PlateIdx> path(PlateIdx from, PlateIdx to) {
    setAllDepthsFar();
    return findBoardPath(board_, from, to, 0, &Bubble::connectState);
  }
};

TEST_F(ParkArea, NoReachableFreeCellKeepsTheMiddleOfTheLowestRow) {
  buildBoard(parkText(3, 0));
  markParkArea(board_, 2, std::nullopt);
  EXPECT_EQ(board_.parkTarget, (PlateIdx{5, 3}));
  for (int c = 0; c < 12; ++c) EXPECT_EQ(at(c, 2).connectState, 0) << c;
}

TEST_F(ParkArea, TargetIsTheHighestJoinedCellAndTheFirstOfEqualsStays) {
  buildBoard(parkText(2, 1));
  // Row 1 opens at columns 3 and 7, both two columns from the middle.
  put(3, 1, EmptyBubble::create());
  put(7, 1, EmptyBubble::create());
  markParkArea(board_, 2, std::nullopt);
  // Row 2's cells start the spread in column order: column 3 is reached first and stays.
  EXPECT_EQ(board_.parkTarget, (PlateIdx{3, 1}));
  EXPECT_EQ(at(7, 1).connectState, 1);
  EXPECT_EQ(at(0, 0).connectState, 0);
  // The odd row's outer slot is no cell of the board.
  EXPECT_EQ(at(11, 1).connectState, 0);
}

TEST_F(ParkArea, TheTibbosCellJoinsTheAreaFromWhereItStands) {
  buildBoard(parkText(3, 1));
  // A pocket in row 1 that only the tibbo reaches.
  put(5, 1, EmptyBubble::create());
  board_.levelMode = BoardState::kModePark;
  board_.parkTarget = PlateIdx{5, 3};
  markParkArea(board_, 3, PlateIdx{5, 1});
  EXPECT_EQ(at(5, 1).connectState, 1);
  EXPECT_EQ(board_.parkTarget, (PlateIdx{5, 3})) << "a start cell on another row offers no target";
}

TEST_F(ParkArea, PathSearchEndsAtTheTargetOrRowZero) {
  struct Case {
    const char* what;
    PlateIdx from;
    PlateIdx to;
    std::vector<PlateIdx> expected;
  };
  const Case cases[] = {
      {"first neighbour is the target", {2, 2}, {1, 2}, {{2, 2}, {1, 2}}},
      {"row 0 ends a path that is not the target", {3, 1}, {9, 5}, {{3, 1}, {3, 0}}},
      {"a later neighbour that is the target beats the deeper branches", {4, 3}, {5, 2}, {{4, 3}, {5, 2}}},
  };
  buildBoard(parkText(0, 6));
  for (const Case& c : cases) {
    setAllConnectStates(1);
    EXPECT_EQ(path(c.from, c.to), c.expected) << c.what;
  }
  // Nothing open around the start: just the start.
  setAllConnectStates(0);
  EXPECT_EQ(path({3, 3}, {3, 1}), (std::vector<PlateIdx>{{3, 3}}));
}

TEST_F(ParkArea, ABranchOverThirtyCellsEndsTheSearch) {
  buildBoard(parkText(0, 14));
  setAllConnectStates(0);
  const PlateIdx from{6, 12};
  open({from});
  // Left of the start a snake winds up through columns 0 to 5 to row 0.
  for (int r = 12; r >= 0; r -= 2)
    for (int c = 0; c <= 5; ++c) open({{c, r}});
  for (int r = 11, side = 0; r >= 1; r -= 2, side = 5 - side) open({{side, r}});
  // Right of the start a straight climb up column 7.
  for (int r = 12; r >= 0; --r) open({{7, r}});

  const std::vector<PlateIdx> found = path(from, {11, 13});
  ASSERT_GT(found.size(), kLongPathCells + 1);
  EXPECT_EQ(found[1], (PlateIdx{5, 12})) << "the long branch is kept, the short one never searched";
  EXPECT_EQ(found.back().row, 0);

  at(5, 12).connectState = 0;
  const std::vector<PlateIdx> climb = path(from, {11, 13});
  EXPECT_EQ(climb.size(), 14u) << "alone, the climb is the shorter path";
  EXPECT_EQ(climb[1], (PlateIdx{7, 12}));
}

// The park tibbo on a running play layer: twelve columns, rows 0 and 1 full (row 1
// with the holes given), empty rows below, the tibbo standing in (5, 2).
class ParkTibbo : public quillow::test::PlayLayerFixture {
 protected:
  LayerGameplay& park(const std::string& secondRow) {
    const std::string full = "1 2 3 1 2 3 1 2 3 1 2 3";
    build(quillow::test::boardText({full, secondRow, "", "", "", ""}), 1);
    tick(120);
    layer_->parkTibboNode = engine::Node::create();
    layer_->bubbleLayer->addChild(layer_->parkTibboNode.get());
    layer_->parkTibboNode->setPosition(layer_->cellToPosition(PlateIdx{5, 2}));
    layer_->parkTarget = PlateIdx{5, 2};
    return *layer_;
  }
};

TEST_F(ParkTibbo, AOneCellPathDoesNotMoveAndTheMoveEnds) {
  LayerGameplay& layer = park("2 3 1 2 3 1 2 3 1 2 3");
  const engine::Vec2 before = layer.parkTibboNode->getPosition();
  EXPECT_FALSE(layer.checkParkFigurePath());
  EXPECT_EQ(layer.parkTarget, (PlateIdx{5, 2}));
  tick(30);
  EXPECT_EQ(layer.parkTibboNode->getPosition(), before);
  for (const BubbleRow& row : layer.grid)
    for (const auto& bubble : row) EXPECT_EQ(bubble->markDelay, -1.0f);
}

TEST_F(ParkTibbo, ClimbsIntoAHoleAndShowsItsRow) {
  LayerGameplay& layer = park("2 3 1 2 3 0 2 3 1 2 3");
  layer.touchGate->setEnabled(true);
  EXPECT_TRUE(layer.checkParkFigurePath());
  EXPECT_EQ(layer.parkTarget, (PlateIdx{5, 1}));
  const int took = tickUntil([&] { return !layer.touchGate->isEnabled(); }, 120);
  EXPECT_GT(took, 0) << "the climb's end ends the move";
  EXPECT_EQ(layer.parkTibboNode->getPosition(), layer.cellToPosition(PlateIdx{5, 1}));
  EXPECT_EQ(layer.hud->targetCount, 1);
  EXPECT_EQ(played("bd_man_pool"), 1);
}

TEST_F(ParkTibbo, ReachingRowZeroWinsWithOtherGoalsLeft) {
  LayerGameplay& layer = park("2 3 1 2 3 1 2 3 1 2 3");
  layer.parkTarget = PlateIdx{5, 0};
  ASSERT_GT(layer.goalCount + layer.goalsLeft, 0) << "bubbles are left on the board";
  layer.moveParkFigure({});
  EXPECT_TRUE(layer.goalReached);
  EXPECT_EQ(layer.hud->targetCount, 0);
  tick(frames(0.5f) + 1);
  EXPECT_FALSE(layer.parkTibboNode->isVisible()) << "the tibbo flew out";
  EXPECT_EQ(played("bd_asy_fax"), 1);
}

// The tibbo's flight into the board at the level start may land while the first
// shot's turn runs: its landing must not open the board in the middle of it.
TEST_F(ParkTibbo, TheEntranceLandingEndsNoMove) {
  const std::string full = "1 2 3 1 2 3 1 2 3 1 2 3";
  build(quillow::test::boardText({full, full}), 1);
  LayerGameplay& layer = *layer_;
  layer.initBoard();
  ASSERT_TRUE(layer.parkTibboEntering);
  layer.touchGate->setEnabled(true);  // a shot is on its way
  const int took = tickUntil([&] { return !layer.parkTibboEntering; }, frames(1.5f) + 600);
  ASSERT_GT(took, 0) << "the tibbo lands";
  EXPECT_EQ(layer.parkTibboNode->getPosition(), layer.cellToPosition(layer.parkTarget));
  tick(60);
  EXPECT_TRUE(layer.touchGate->isEnabled()) << "the shot's turn ends the move, not the entrance";

  // The climb after a move still ends that move.
  layer.moveParkFigure({});
  tick(60);
  EXPECT_FALSE(layer.touchGate->isEnabled());
}

}  // namespace
