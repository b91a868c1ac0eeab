// The editor board's shot: the flight to the end cell's centre, the landing's
// outcomes from the neighbours (the last one decides, shields close sides), one
// turn end when a kind-26 neighbour takes the group, the bottom exit, the
// knock-off distance and the countdown tick.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/bubbles/kinds/bird_ball_bubble.h"
#include "game/bubbles/kinds/bomb_bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/core/settings.h"
#include "game/bubbles/kinds/thorn_bubble.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using C = BubbleColors;

constexpr int kColumns = 8;
constexpr int kRows = 7;

int count(const testing_support::LogCapture& log, const std::string& text) {
  int n = 0;
  for (const std::string& line : log.lines()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

class EditorShot : public quillow::test::EditorBoardFixture {
 protected:
  // Row 0 full of yellow, row 1 empty: shots land in row 1.
  LayerEditorBoard* yellowTop() {
    std::string text = "M 0\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) + "\nL 0/20\nST 1/2/3\n";
    for (int column = 0; column < kColumns; ++column) text += cell(column, kRows - 1, 2);
    LayerEditorBoard* board = build(text);
    if (board != nullptr) {
      board->updateGoals();
      board->clearAllMarks();
      board->shotsCounter->shotsLeft = 10;
    }
    return board;
  }
  template <typename T>
  T* put(PlateIdx cell, T* bubble) {
    board_->setBubbleAt(cell, bubble, true);
    board_->boardNode->addChild(bubble);
    return bubble;
  }
  // A red shot flown straight to the cell.
  NormalBubble* shootAt(PlateIdx cell) {
    board_->aimEndCell = cell;
    board_->aimPathLeavesBottom = false;
    board_->aimPathPoints = {LayerEditorBoard::bottomBubblePoses[0], board_->cellToPosition(cell)};
    NormalBubble* shot = NormalBubble::create(C::Red);
    board_->boardNode->addChild(shot);
    shot->setPosition(LayerEditorBoard::bottomBubblePoses[0]);
    board_->shotPathStep = 1;
    board_->moveShotBubble(shot);
    return shot;
  }
};

TEST_F(EditorShot, FliesToTheEndCellCentreAndLands) {
  ASSERT_NE(yellowTop(), nullptr);
  const PlateIdx cell{3, 1};
  NormalBubble* shot = shootAt(cell);
  board_->aimPathPoints.back() += engine::Vec2{30, 0};  // a last point off the centre changes nothing
  tick(60);
  EXPECT_EQ(board_->getBubbleAt(cell), shot);
  EXPECT_EQ(shot->getPosition(), board_->cellToPosition(cell));
  EXPECT_EQ(board_->shotsCounter->shotsLeft, 9);
  EXPECT_EQ(getIntSetting("level_play_times", 0), board_->levelPlayTimes);
}

// The bird ball heads for its ribbon above the board on every step, then sweeps the visible rows.
TEST_F(EditorShot, BirdBallFliesToItsRibbonAndSweepsTheRows) {
  ASSERT_NE(yellowTop(), nullptr);
  LayerCannonSpecialBall::boosterIndex = 3;  // the bird ball
  board_->aimEndCell = PlateIdx{3, 1};
  board_->aimPathLeavesBottom = false;
  const engine::Vec2 from = LayerEditorBoard::bottomBubblePoses[0];
  board_->aimPathPoints = {from, from + engine::Vec2{-200, 300}, from + engine::Vec2{100, 600}};
  const engine::RefPtr<Bubble> shot(BirdBallBubble::create());
  board_->boardNode->addChild(shot.get());
  shot->setPosition(from);
  board_->shotPathStep = 1;
  board_->moveShotBubble(shot.get());
  tick(3);
  // Straight up the middle, not towards the path's first bounce on the left.
  EXPECT_NEAR(shot->getPosition().x, 360, 0.5f);
  EXPECT_GT(shot->getPosition().y, from.y);
  tick(40);
  EXPECT_EQ(shot->getParent(), nullptr);
  LayerCannonSpecialBall::boosterIndex = -1;
  tick(240);
  for (int column = 0; column < kColumns; ++column)
    EXPECT_TRUE(board_->getBubbleAt(PlateIdx{column, 0})->isEmpty()) << column;
}

// The rainbow ball's first group search starts on the landing cell's empty bubble, so it always removes.
TEST_F(EditorShot, RainbowOnAFreeCellStartsTheRemoval) {
  ASSERT_NE(yellowTop(), nullptr);
  testing_support::LogCapture log;
  board_->aimEndCell = PlateIdx{3, 3};
  board_->aimPathLeavesBottom = false;
  board_->aimPathPoints = {LayerEditorBoard::bottomBubblePoses[0], board_->cellToPosition(PlateIdx{3, 3})};
  const engine::RefPtr<Bubble> shot(RainbowBubble::create());
  board_->boardNode->addChild(shot.get());
  shot->setPosition(LayerEditorBoard::bottomBubblePoses[0]);
  board_->shotPathStep = 1;
  board_->moveShotBubble(shot.get());
  tick(30);
  EXPECT_TRUE(log.contains("marked bubbles go within")) << log.all();
  EXPECT_EQ(shot->getParent(), nullptr);
}

TEST_F(EditorShot, NeighbourOutcomes) {
  struct Case {
    const char* name;
    bool thornFirst;  // the thorn on the left (listed first), the bomb on the right; or the reverse
    int outcome;
  };
  const Case cases[] = {{"thorn then bomb", true, 1}, {"bomb then thorn", false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(yellowTop(), nullptr);
    const PlateIdx left{2, 1};
    const PlateIdx right{4, 1};
    put(c.thornFirst ? left : right, ThornBubble::create());
    put(c.thornFirst ? right : left, BombBubble::create());
    NormalBubble* shot = put(PlateIdx{3, 1}, NormalBubble::create(C::Red));
    EXPECT_EQ(board_->onShotLanded(shot, PlateIdx{3, 1}, true), c.outcome);
  }
}

TEST_F(EditorShot, ShieldClosesSides) {
  struct Case {
    const char* name;
    PlateIdx bomb;
    int outcome;
  };
  // Around (3, 2), an even row: (3, 1) is up-right, (2, 2) to the left.
  const Case cases[] = {{"shield at 0 above", {3, 1}, 0}, {"shield at 0 to the left", {2, 2}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(yellowTop(), nullptr);
    put(c.bomb, BombBubble::create())->shieldAngle = 0;
    EXPECT_EQ(board_->onShotLanded(nullptr, PlateIdx{3, 2}, true), c.outcome);
  }
}

// A kind-26 neighbour takes the shot and its colour with it; the removal's follow-up ends the turn, once.
TEST_F(EditorShot, OneTurnEndWhenTheGroupIsTaken) {
  ASSERT_NE(yellowTop(), nullptr);
  put(PlateIdx{2, 1}, PopAssistBubble::create());
  testing_support::LogCapture log;
  shootAt(PlateIdx{3, 1});
  tick(240);
  EXPECT_EQ(count(log, "editor board: turn end"), 1) << log.all();
  EXPECT_TRUE(board_->getBubbleAt(PlateIdx{3, 1})->isEmpty());
}

TEST_F(EditorShot, BottomExitRemovesTheShotWithoutLanding) {
  ASSERT_NE(yellowTop(), nullptr);
  CountdownBubble* countdown = put(PlateIdx{0, 1}, CountdownBubble::create());
  countdown->count = 0;
  testing_support::LogCapture log;
  board_->aimEndCell = PlateIdx{3, 1};
  board_->aimPathLeavesBottom = true;
  board_->aimPathPoints = {LayerEditorBoard::bottomBubblePoses[0], engine::Vec2{300, -50}};
  const engine::RefPtr<NormalBubble> shot(NormalBubble::create(C::Red));
  board_->boardNode->addChild(shot.get());
  shot->setPosition(LayerEditorBoard::bottomBubblePoses[0]);
  board_->shotPathStep = 1;
  board_->moveShotBubble(shot.get());
  tick(60);
  EXPECT_EQ(shot->getParent(), nullptr);
  EXPECT_TRUE(board_->getBubbleAt(PlateIdx{3, 1})->isEmpty());
  EXPECT_EQ(count(log, "editor board: turn end"), 1);
  // No countdown ticks for a shot that never landed.
  EXPECT_EQ(board_->getBubbleAt(PlateIdx{0, 1}), countdown);
  // A landing does tick it: used up already, it turns into a normal bubble.
  EXPECT_TRUE(board_->tickCountdownBubbles());
  EXPECT_TRUE(isKind(board_->getBubbleAt(PlateIdx{0, 1}), BubbleTypes::Normal));
}

TEST_F(EditorShot, LeavesWithinACellAreKnockedOff) {
  ASSERT_NE(yellowTop(), nullptr);
  const PlateIdx cell{3, 2};
  const engine::RefPtr<LeafBubble> leaf(put(cell, LeafBubble::create()));
  const engine::Vec2 at = board_->cellToPosition(cell);
  // One sample, at the segment's start: exactly a cell away leaves it.
  board_->knockPassThroughBubbles(at + engine::Vec2{board_->cellSize, 0}, at + engine::Vec2{board_->cellSize + 10, 0},
                                  0.1f);
  EXPECT_EQ(board_->getBubbleAt(cell), leaf.get());
  board_->knockPassThroughBubbles(at + engine::Vec2{board_->cellSize - 1, 0},
                                  at + engine::Vec2{board_->cellSize + 9, 0}, 0.1f);
  EXPECT_TRUE(board_->getBubbleAt(cell)->isEmpty());
  EXPECT_NE(leaf->getParent(), nullptr);  // it goes once the shot has passed
  tick(30);
  EXPECT_EQ(leaf->getParent(), nullptr);
}

}  // namespace

namespace {

// The landing wobble holds a bubble's wobble z-order against look refreshes until
// its moves end.
TEST_F(EditorShot, WobbleHoldsTheZOrderUntilItsMovesEnd) {
  ASSERT_NE(yellowTop(), nullptr);
  NormalBubble* landed = put(PlateIdx{3, 1}, NormalBubble::create(C::Red));
  Bubble& ringOne = at(3, 0);
  board_->wobbleAroundCell(PlateIdx{3, 1});
  EXPECT_EQ(ringOne.wobbling, 1);
  EXPECT_EQ(landed->wobbling, 1);
  EXPECT_EQ(ringOne.getLocalZOrder(), 4) << "five less its ring";
  ringOne.refresh();
  EXPECT_EQ(ringOne.getLocalZOrder(), 4) << "a refresh during the wobble keeps it";
  tick(60);
  EXPECT_EQ(ringOne.wobbling, 0);
  EXPECT_EQ(ringOne.getLocalZOrder(), 0) << "the look's own z-order once the wobble ends";
  EXPECT_EQ(ringOne.markDelay, kUnmarked);
}

// A bubble that stays still in the wobble has no moves' end to release a hold,
// so it never takes one: the next look refresh sets its z-order again.
TEST_F(EditorShot, StillBubblesTakeNoWobbleHold) {
  struct Case {
    const char* name;
    std::function<Bubble*()> make;
  };
  const Case cases[] = {
      {"bouncer", [] { return createBubbleOfKind(BubbleTypes::Bounce); }},
      {"linked", [] { return createBubbleOfKind(BubbleTypes::Linked); }},
      {"cracking", [] { return createBubbleOfKind(BubbleTypes::Cracking); }},
      {"iron-chained",
       [] {
         Bubble* b = NormalBubble::create(C::Blue);
         b->ironChainCode = 1;
         return b;
       }},
      {"vine-chained",
       [] {
         Bubble* b = NormalBubble::create(C::Blue);
         b->vineChainCode = 1;
         return b;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(yellowTop(), nullptr);
    put(PlateIdx{3, 1}, NormalBubble::create(C::Red));
    Bubble* still = put(PlateIdx{4, 1}, c.make());
    ASSERT_NE(still, nullptr);
    board_->wobbleAroundCell(PlateIdx{3, 1});
    EXPECT_EQ(still->wobbling, 0);
    tick(60);
    EXPECT_EQ(still->wobbling, 0) << "nothing holds it after the wobble";
  }
}

}  // namespace
