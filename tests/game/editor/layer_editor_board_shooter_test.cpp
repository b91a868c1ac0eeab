// The editor board's shooter queue: the help chance and the next colour's
// draws, the best colours, the swap and the display, the armed ball's payment
// timing and an unpaid ball, and recolouring when a colour leaves the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/ui/widget.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using C = BubbleColors;
using Ball = LayerCannonSpecialBall;

std::string header(int columns, int rows) {
  return "M 0\nS " + std::to_string(columns) + "/" + std::to_string(rows) + "\nL 0/20\nST 100/200/300\nRC 1/2/3\n";
}

class EditorShooter : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    LevelStore::orderColors.clear();
    Ball::boughtBall = false;
  }
  void TearDown() override {
    LevelStore::orderColors.clear();
    Ball::boughtBall = false;
    EditorBoardFixture::TearDown();
  }
  // Twelve columns, thirteen rows: row 0 red, red, yellow, yellow, ... from the left.
  LayerEditorBoard* pairsBoard(int level = kLevel) {
    std::string text = header(12, 13);
    for (int column = 0; column < 12; ++column) text += cell(column, 12, 1 + (column / 2) % 2);
    return build(text, level);
  }
  void setShots(int n) { board_->shotsCounter->shotsLeft = n; }
  void setColourOf(std::size_t i, C colour) {
    NormalBubble* normal = board_->shooterBubbles[i]->asNormalBubble();
    ASSERT_NE(normal, nullptr);
    normal->colour = colour;
    normal->refresh();
  }
};

TEST_F(EditorShooter, HelpChanceByLevelAndReplays) {
  struct Case {
    int level;
    int plays;
    int chance;
  };
  const Case cases[] = {{1, 1, 99},    {99, 1, 60},  {150, 1, 50}, {300, 1, 30}, {999, 1, 30},
                        {1000, 1, 20}, {3000, 1, 0}, {50, 3, 100}, {150, 2, 58}, {400, 3, 36}};
  for (const Case& c : cases) EXPECT_EQ(shooterHelpChance(c.level, c.plays), c.chance) << c.level << " " << c.plays;
}

// The level colour is always drawn; the fixed queue wins; then one draw against
// the chance, and one or two more for a helpful pick.
TEST_F(EditorShooter, NextColourDraws) {
  ASSERT_NE(pairsBoard(1), nullptr);
  ASSERT_EQ(board_->levelPlayTimes, 1);
  struct Case {
    const char* name;
    std::vector<int> draws;  // taken from the back
    std::size_t left;
  };
  const Case cases[] = {
      {"no help: level colour and chance", {5, 5, 5, 5, 99, 0}, 4},
      {"help, the top colour", {5, 5, 10, 0, 0}, 2},
      {"help, any of the best", {5, 5, 70, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayerEditorBoard::rands = c.draws;
    board_->pickNextShooterColour();
    EXPECT_EQ(LayerEditorBoard::rands.size(), c.left);
  }
  LevelStore::orderColors = {C::Blue, C::Green};
  LayerEditorBoard::rands = {0, 0, 0};
  EXPECT_EQ(board_->pickNextShooterColour(), C::Blue);
  EXPECT_EQ(board_->pickNextShooterColour(), C::Green);
  EXPECT_EQ(LayerEditorBoard::rands.size(), 1u);
}

// Equal values keep the first target; a former top moves down only when it beat
// the old second; a marked netted bubble deeper than any before is worth most,
// never one in row 0; a target next to kind 26 counts 0.
TEST_F(EditorShooter, BestColours) {
  ASSERT_NE(pairsBoard(), nullptr);
  Bubble* red = &at(0, 0);
  Bubble* yellow = &at(2, 0);
  Bubble* green = &at(4, 0);
  auto* normal = green->asNormalBubble();
  ASSERT_NE(normal, nullptr);
  normal->colour = C::Green;
  struct Case {
    const char* name;
    std::vector<Bubble*> targets;
    std::vector<int> values;
    std::vector<C> best;
  };
  const Case cases[] = {
      {"tie keeps the first", {red, yellow}, {3, 3}, {C::Red}},
      {"better later, the first moves down", {red, yellow}, {2, 3}, {C::Yellow, C::Red}},
      {"nothing counts", {red, yellow}, {0, 0}, {}},
      {"third beats both", {red, yellow, green}, {2, 3, 5}, {C::Green, C::Yellow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t i = 0;
    const auto value = [&](Bubble*) { return c.values[i++]; };
    EXPECT_EQ(bestShotColours(board_->gridView(), 13, c.targets, value, [this] { board_->clearAllMarks(); }), c.best);
  }
  // A netted bubble: in row 0 never favoured; in row 3 it is.
  red->setAttachment(BubbleAttachment::Net, true);
  const auto markNet = [&](Bubble*) {
    red->markDelay = 0;
    return 1;
  };
  const auto clear = [this] { board_->clearAllMarks(); };
  EXPECT_EQ(bestShotColours(board_->gridView(), 13, {yellow}, markNet, clear), std::vector<C>{C::Yellow});
  auto* netted = NormalBubble::create(C::Blue);
  board_->boardNode->addChild(netted);
  board_->setBubbleAt(PlateIdx{3, 3}, netted, true);
  netted->setAttachment(BubbleAttachment::Net, true);
  const auto markDeep = [&](Bubble*) {
    netted->markDelay = 0;
    return 1;
  };
  EXPECT_EQ(bestShotColours(board_->gridView(), 13, {yellow}, markDeep, clear), std::vector<C>{C::Blue});
}

TEST_F(EditorShooter, SwapNeedsTheCannonTwoShotsAndNoBall) {
  ASSERT_NE(pairsBoard(), nullptr);
  setColourOf(0, C::Red);
  setColourOf(1, C::Yellow);
  struct Case {
    const char* name;
    engine::Vec2 offset;
    int shots;
    int ball;
    bool swaps;
  };
  const Case cases[] = {
      {"one shot left", {0, 0}, 1, -1, false},
      {"a ball armed", {0, 0}, 5, 1, false},
      {"off the cannon", {0, 40}, 5, -1, false},
      {"on the cannon", {-50, -100}, 5, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setShots(c.shots);
    Ball::boosterIndex = c.ball;
    board_->swapShooterBubbles(c.offset);
    Ball::boosterIndex = -1;
    EXPECT_EQ(board_->getCurrentShooterColour(), c.swaps ? C::Yellow : C::Red);
  }
  // The bubbles cross over in 0.2 s and the queue shows again.
  tick(13);
  EXPECT_EQ(board_->shooterBubbles[0]->getPosition(), LayerEditorBoard::bottomBubblePoses[0]);
  EXPECT_FLOAT_EQ(board_->shooterBubbles[1]->getScaleX(), board_->bubbleScale * 0.85f);
}

TEST_F(EditorShooter, DisplayByShotsLeft) {
  ASSERT_NE(pairsBoard(), nullptr);
  struct Case {
    int shots;
    float current;
    float next;
  };
  const float s = board_->bubbleScale;
  for (const Case& c : {Case{0, 0, 0}, Case{1, s, 0}, Case{2, s, s * 0.85f}, Case{9, s, s * 0.85f}}) {
    SCOPED_TRACE(c.shots);
    setShots(c.shots);
    board_->updateShooterDisplay();
    EXPECT_FLOAT_EQ(board_->shooterBubbles[0]->getScaleX(), c.current);
    EXPECT_FLOAT_EQ(board_->shooterBubbles[1]->getScaleX(), c.next);
  }
}

// A paid rainbow ball: the ball layer goes at once and the ball is disarmed
// after 1.1833 s; a paid blue ball: the layer goes after 1.1667 s.
TEST_F(EditorShooter, PaymentTimingOfTheBalls) {
  struct Case {
    int ball;
    int stillShownAt;  // frames after the shot
    int goneBy;
  };
  for (const Case& c : {Case{1, 0, 3}, Case{0, 69, 71}}) {
    SCOPED_TRACE(c.ball);
    ASSERT_NE(pairsBoard(), nullptr);
    const GameItem item = Ball::boosterTypes[static_cast<std::size_t>(c.ball)];
    ItemStore::addItem(item, 1 - ItemStore::getCount(item));
    board_->useBooster(c.ball);
    Ball::boughtBall = true;
    ASSERT_TRUE(Ball::isArmed());
    board_->updateAimLine({0, 100});
    board_->tryShoot();
    tick(c.stillShownAt);
    EXPECT_TRUE(board_->specialBallLayer->isVisible());
    EXPECT_EQ(ItemStore::getCount(item), 1);
    tick(c.goneBy - c.stillShownAt);
    EXPECT_FALSE(board_->specialBallLayer->isVisible());
    EXPECT_EQ(ItemStore::getCount(item), 0);
    // The blue ball is paid a frame before it is disarmed.
    if (c.ball == 1) {
      EXPECT_EQ(Ball::boosterIndex, c.ball);
    }
    tick(75 - c.goneBy);
    EXPECT_EQ(Ball::boosterIndex, -1);
  }
}

// A bought ball that can be paid neither way is taken back and not fired.
TEST_F(EditorShooter, AnUnpaidBallDoesNotFire) {
  ASSERT_NE(pairsBoard(), nullptr);
  const GameItem item = Ball::boosterTypes[1];
  ItemStore::addItem(item, -ItemStore::getCount(item));
  ItemCoins::addCoins(-ItemCoins::getCoins());
  board_->useBooster(1);
  Ball::boughtBall = true;
  board_->updateAimLine({0, 100});
  board_->setBoardTouchable(true);
  testing_support::LogCapture log;
  board_->tryShoot();
  EXPECT_FALSE(Ball::isArmed());
  EXPECT_TRUE(log.contains("cannot be paid")) << log.all();
  EXPECT_FALSE(log.contains("shot towards")) << log.all();
  EXPECT_FALSE(board_->touchBlocker->isEnabled());
}

// A shooter colour gone from the board takes a level colour; the current bubble's change retints the aim.
TEST_F(EditorShooter, ColourGoneFromTheBoard) {
  ASSERT_NE(pairsBoard(), nullptr);
  setColourOf(0, C::Purple);
  setColourOf(1, C::Yellow);
  LayerEditorBoard::rands = {0};
  board_->recolourShooterBubbles();
  EXPECT_EQ(board_->getCurrentShooterColour(), C::Red);
  EXPECT_EQ(board_->shooterBubbles[1]->color(), C::Yellow);
  EXPECT_TRUE(LayerEditorBoard::rands.empty());
  ASSERT_FALSE(board_->aimDotSprites.empty());
  EXPECT_EQ(board_->aimDotSprites[0]->getSpriteFrameName(), "begin/placement/libr_teapot.png");
}

}  // namespace
