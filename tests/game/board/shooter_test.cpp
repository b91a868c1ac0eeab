/*
 * Tests how the play layer picks, shows, swaps and recolours the bubbles waiting in its shooter,
 * and how many random draws each step costs. The shared state is static: LayerGameplay::rands
 * feeds the draws from its back, and LevelStore::orderColors can fix the colours in advance. The
 * first fixture scripts both and builds two-colour boards; the second adds a three-bubble queue, a
 * shots counter and a running scene on top. Tests leave a spare draw in the list and check that it
 * survives, so a pick that draws once too often or too seldom fails even when its colour is right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/sprites/sprite.h"
#include "engine/system/audio.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/node_shots_counter.h"
#include "tests/support/aim_board_fixture.h"

namespace {

using C = BubbleColors;

class Shooter : public quillow::test::AimBoardFixture {
 protected:
  // The base fixture goes first here and last in TearDown, so the values set in between are
  // changed only while it is up. The play count of 1 fixes the help threshold, which rises with
  // repeated plays.
  void SetUp() override {
    AimBoardFixture::SetUp();
    LayerGameplay::rands.clear();
    LevelStore::orderColors.clear();
    savedPlayTimes_ = LayerGameplay::levelPlayTimes;
    LayerGameplay::levelPlayTimes = 1;
  }
  // Statics outlive the test, so leftover draws or queued colours would steer the picks of
  // whichever test runs next.
  void TearDown() override {
    LayerGameplay::rands.clear();
    LevelStore::orderColors.clear();
    LayerGameplay::levelPlayTimes = savedPlayTimes_;
    AimBoardFixture::TearDown();
  }
  // The board's next draws, in the order given.
  static void setDraws(std::vector<int> draws) {
    // Draws are taken from the back of the list, hence the reversal: {3, 4, 7} is stored as {7, 4,
    // 3} and gives 3 first.
    std::reverse(draws.begin(), draws.end());
    LayerGameplay::rands = std::move(draws);
  }
  // Rows 0 to 2 of twelve columns: the last `blue` columns blue, the rest green; rows 3 to 7 empty.
  // The shot rays sweep from the right, so the blue bubbles are met first.
  LayerGameplay& split(int blue) {
    LayerGameplay& game = play(emptyRows(8));
    // With blue = 5 the limit is column 12 - 5 = 7, so columns 7 to 11 are blue; with blue = 12
    // there is no green at all.
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 12; ++column)
        place(column, row, NormalBubble::create(column >= 12 - blue ? C::Blue : C::Green));
    // The pool differs from the bubbles placed: Red is in the pool only and Green on the board
    // only. A pick of Red therefore comes from the plain colour draw, and one of Green from the
    // help.
    game.boardColours = {C::Red, C::Blue};
    return game;
  }

  int savedPlayTimes_ = 0;
};

TEST_F(Shooter, HelpThresholdByLevelBandAndPlays) {
  struct Case {
    int level;
    int plays;
    int threshold;
  };
  // Levels 99 and 100, and 199 and 200, sit on either side of a round hundred. More plays raise
  // the threshold: level 50 gives 80 on the first play and 100 on the third.
  const Case cases[] = {{1, 1, 99},   {50, 1, 80},  {50, 3, 100}, {99, 0, 60},  {100, 1, 60},  {150, 4, 74},
                        {199, 2, 48}, {200, 1, 40}, {250, 5, 59}, {300, 1, 30}, {1500, 2, 23}, {2500, 1, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(LayerGameplay::shooterHelpThreshold(c.level, c.plays), c.threshold) << c.level << " " << c.plays;
}

// Each pick draws the random board colour first, then the share of help, then
// (helping) whether to take the best colour and, if not, which of the helpful ones.
TEST_F(Shooter, PicksByThePoolsDraws) {
  struct Case {
    int blueColumns;
    std::vector<int> draws;
    C expected;
    std::size_t drawsLeft;
  };
  // Help needs a draw strictly below the threshold: 79 helps, 80 does not. Traced for {0, 0, 70,
  // 1, 7} with 5 blue columns: 0 draws Red, 0 is below 80 so it helps, 70 declines the best
  // colour, 1 indexes {Green, Blue} and gives Blue, and 7 is left over.
  const Case cases[] = {
      // Level 50, first play: threshold 80. A one-colour board helps with its colour.
      {12, {0, 79, 10, 7}, C::Blue, 1},
      {12, {0, 80, 7}, C::Red, 1},
      {12, {0, 0, 70, 5, 7}, C::Blue, 1},
      // Green (21 bubbles) beats blue (15): best first, the second draw decides.
      {5, {0, 0, 30, 7}, C::Green, 1},
      {5, {0, 0, 70, 1, 7}, C::Blue, 1},
      {5, {1, 0, 70, 0, 7}, C::Green, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blueColumns << " blue columns, draw " << c.draws[1]);
    LayerGameplay& game = split(c.blueColumns);
    game.level = 50;
    setDraws(c.draws);
    EXPECT_EQ(game.pickNextShooterColour(), c.expected);
    EXPECT_EQ(LayerGameplay::rands.size(), c.drawsLeft);
    for (const BubbleRow& row : game.grid)
      for (const auto& bubble : row) EXPECT_EQ(bubble->markDelay, -1) << "marks cleared";
  }
}

TEST_F(Shooter, FixedQueueStillCostsADrawPerPick) {
  LayerGameplay& game = split(12);
  // Neither colour is in the pool or on the board, so both can only come from the fixed queue,
  // taken front to back. Each pick spends just the colour draw, 3 and then 4, with none for help.
  LevelStore::orderColors = {C::Purple, C::Yellow};
  setDraws({3, 4, 7});
  EXPECT_EQ(game.pickNextShooterColour(), C::Purple);
  EXPECT_EQ(game.pickNextShooterColour(), C::Yellow);
  EXPECT_EQ(LayerGameplay::rands, (std::vector<int>{7}));
}

TEST_F(Shooter, HelpfulColoursBestFirst) {
  LayerGameplay& game = split(5);
  EXPECT_EQ(game.findBestShotColours(), (std::vector<C>{C::Green, C::Blue}));
  // A net bubble popped by a shot makes its colour the best there is.
  at(9, 2).setAttachment(BubbleAttachment::Net, true);
  // Column 9 lies in the blue part. Green is dropped from the list altogether, not ranked second,
  // although it has more bubbles.
  EXPECT_EQ(game.findBestShotColours(), (std::vector<C>{C::Blue}));
}

TEST_F(Shooter, PopAssistNeighboursZeroACandidate) {
  LayerGameplay& game = play(emptyRows(8));
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 12; ++column) place(column, row, NormalBubble::create(C::Blue));
  // Checked before the pop-assist row goes in, so the empty answer below is down to that row
  // alone.
  EXPECT_EQ(game.findBestShotColours(), (std::vector<C>{C::Blue}));
  // Every reachable bubble now has a pop-assist neighbour (or is one).
  for (int column = 0; column < 12; ++column) place(column, 2, PopAssistBubble::create());
  EXPECT_TRUE(game.findBestShotColours().empty());
}

class ShooterQueue : public Shooter {
 protected:
  LayerGameplay& queue(int shots) {
    LayerGameplay& game = split(12);
    // The layer has to be in the running scene for tick to advance the swap flights.
    runScene()->addChild(game_.get());
    game.bubbleScale = 0.5f;
    counter_ = NodeShotsCounter::create();
    counter_->shotsLeft = shots;
    game.shotsCounter = counter_;
    game.shooterBubbles.clear();
    for (C colour : {C::Red, C::Blue, C::Green}) {
      Bubble* bubble = NormalBubble::create(colour);
      game.addChild(bubble);
      game.shooterBubbles.emplace_back(bubble);
    }
    return game;
  }
  // The counter is given no parent here, so the fixture keeps its own reference to it.
  engine::RefPtr<NodeShotsCounter> counter_;
};

TEST_F(ShooterQueue, DisplayByShotsLeft) {
  struct Case {
    int shots;
    float current;
    float next;
  };
  // The current bubble needs one shot left and the next one two. The next is drawn at 0.85 of the
  // bubble scale, 0.5 * 0.85 = 0.425, and the third stays at scale 0 whatever the count.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0.5f, 0}, Case{2, 0.5f, 0.425f}, Case{9, 0.5f, 0.425f}}) {
    SCOPED_TRACE(c.shots);
    LayerGameplay& game = queue(c.shots);
    game.updateShooterDisplay();
    EXPECT_EQ(game.shooterBubbles[0]->getScale(), c.current);
    EXPECT_EQ(game.shooterBubbles[1]->getScale(), c.next);
    EXPECT_EQ(game.shooterBubbles[2]->getScale(), 0);
    EXPECT_EQ(game.shooterBubbles[0]->getPosition(), LayerGameplay::bottomBubblePoses[0]);
    EXPECT_EQ(game.shooterBubbles[1]->getPosition(), LayerGameplay::bottomBubblePoses[1]);
  }
}

TEST_F(ShooterQueue, SwapRefusalsAndTheSwap) {
  struct Case {
    int shots;
    int ball;
    std::size_t bubbles;
    engine::Vec2 touch;
    bool swaps;
  };
  // A swap needs at least two shots, a ball index of -1, exactly two bubbles, and a touch strictly
  // inside x -100 to 100 and y -160 to 30. So {99, 29} swaps while {100, 0} and {0, 30} are
  // refused.
  const Case cases[] = {
      {1, -1, 2, {0, 0}, false},     {5, 2, 2, {0, 0}, false},   {5, -1, 2, {100, 0}, false},
      {5, -1, 2, {-100, 0}, false},  {5, -1, 2, {0, 30}, false}, {5, -1, 2, {0, -160}, false},
      {5, -1, 3, {0, 0}, false},     {5, -1, 1, {0, 0}, false},  {2, -1, 2, {99, 29}, true},
      {5, -1, 2, {-99, -159}, true}, {5, -1, 2, {20, 20}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shots << " shots, ball " << c.ball << ", touch " << c.touch.x << ", "
                                    << c.touch.y);
    LayerGameplay& game = queue(c.shots);
    game.shooterBubbles.resize(c.bubbles);
    // Set for every case because it is static and would carry over from the case before.
    LayerCannonSpecialBall::boosterIndex = c.ball;
    const std::vector<engine::RefPtr<Bubble>> before = game.shooterBubbles;
    // Without this, the sound of an earlier successful swap would count for a later refusal.
    engine::Audio::getInstance()->clearRecord();
    EXPECT_EQ(game.swapShooterBubbles(c.touch), c.swaps);
    const auto& played = engine::Audio::getInstance()->played();
    const bool sounded = std::any_of(played.begin(), played.end(), [](const engine::Audio::Record& r) {
      return r.file.find("bd_sol_forward") != std::string::npos;
    });
    EXPECT_EQ(sounded, c.swaps);
    if (c.swaps) {
      EXPECT_EQ(game.shooterBubbles[0], before[1]);
      EXPECT_EQ(game.shooterBubbles[1], before[0]);
    } else {
      EXPECT_EQ(game.shooterBubbles, before);
    }
  }
}

TEST_F(ShooterQueue, SwapFlightsLandOnTheTwelfthFrame) {
  LayerGameplay& game = queue(5);
  game.shooterBubbles.resize(2);
  engine::Node* ornament = engine::Node::create();
  game.shooterBubbles[0]->addChild(ornament);
  game.shooterQueueOrnament = ornament;
  // Taken before the swap, since the indices change hands at once while the bubbles are still
  // flying.
  Bubble* red = game.shooterBubbles[0].get();
  Bubble* blue = game.shooterBubbles[1].get();
  ASSERT_TRUE(game.swapShooterBubbles({20, 20}));
  EXPECT_EQ(ornament->getParent(), blue);
  EXPECT_FALSE(ornament->isVisible());
  // One frame short of landing, then the last one, which pins the flight to exactly twelve frames.
  // The ornament changes parent at the start but shows again only on landing.
  tick(11);
  EXPECT_NE(blue->getPosition(), LayerGameplay::bottomBubblePoses[0]);
  tick(1);
  EXPECT_EQ(blue->getPosition(), LayerGameplay::bottomBubblePoses[0]);
  EXPECT_EQ(red->getPosition(), LayerGameplay::bottomBubblePoses[1]);
  EXPECT_FLOAT_EQ(blue->getScale(), 0.5f);
  EXPECT_FLOAT_EQ(red->getScale(), 0.425f);
  EXPECT_TRUE(ornament->isVisible());
}

TEST_F(ShooterQueue, OnlyNormalBubblesWhoseColourLeftAreRecoloured) {
  LayerGameplay& game = queue(5);
  game.initShooter();
  game.boardColours = {C::Green};
  Bubble* iceBall = IceBallShotBubble::create();
  game.addChild(iceBall);
  // The ice ball replaces the blue bubble, which would have needed a new colour and a second draw,
  // as Blue is no longer a board colour.
  game.shooterBubbles[1] = iceBall;
  const C iceColour = iceBall->color();
  setDraws({0, 0, 0});
  game.updateShooterColours();
  EXPECT_EQ(game.shooterBubbles[0]->color(), C::Green);
  EXPECT_EQ(game.shooterBubbles[1]->color(), iceColour) << "not a normal bubble";
  EXPECT_EQ(game.shooterBubbles[2]->color(), C::Green) << "already a board colour";
  // The current bubble's new colour shows in the aim line.
  EXPECT_EQ(game.aimHeadSprite->getSpriteFrameName(), "begin/placement/libr_http.png");
  EXPECT_EQ(LayerGameplay::rands.size(), 2u) << "one draw for the one recoloured";
}

// Every pair of confetti takes its two sprites' draws, then d, e, v, k, the
// extra angle draw when k mod 100 is 9 or less, then six more.
TEST_F(ShooterQueue, ConfettiTakesEveryDrawInItsOrder) {
  struct Case {
    int value;
    std::size_t drawsPerPair;
  };
  // 50 mod 100 is above 9, so a pair costs 2 + 4 + 6 = 12 draws; 5 brings in the extra angle draw
  // and makes it 13.
  for (const Case& c : {Case{50, 12}, Case{5, 13}}) {
    SCOPED_TRACE(c.value);
    LayerGameplay& game = queue(5);
    // The count below walks the layer's direct children, so it starts from a bare layer.
    game.removeAllChildren();
    game.initShooter();
    // Enough for 70 pairs and one over: 70 * 12 + 1 = 841 draws, or 70 * 13 + 1 = 911.
    LayerGameplay::rands.assign(70 * c.drawsPerPair + 1, c.value);
    game.playShooterParticles();
    EXPECT_EQ(LayerGameplay::rands.size(), 1u);
    int left = 0;
    engine::Node* mirror = nullptr;
    for (engine::Node* child : game.getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite != nullptr && sprite->getSpriteFrameName() == "terrible/yipp_vertex.png") {
        ++left;
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(0, 360 + c.value));
        EXPECT_FALSE(sprite->isVisible());
      }
      // The other sprite of each pair hangs under this node, not directly on the layer, so it is
      // not in the count of 70. With a scale of -1 at x = 720, a child at x appears at 720 - x,
      // and the same start at 0 lands on the opposite side.
      if (child->getScaleX() == -1 && child->getPosition() == engine::Vec2(720, 0)) mirror = child;
    }
    EXPECT_EQ(left, 70);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->getChildrenCount(), 70u);
  }
}

}  // namespace
