/*
 * Fires shots along a hand-made aim path and checks flight, sounds, passed bubbles, payment and
 * cost. A typical test builds a board, lays the path with aimAt, arms a ball if it needs one,
 * calls tryShoot and then counts frames at 60 a second. The path is laid after build and before
 * tryShoot, because it is computed from the new layer's cells and the shot flies along it. Static
 * state such as hasPlayed, the bottom bubble poses and the item counts outlives a board, so it is
 * set again before use.
 */
#include <gtest/gtest.h>

#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/play/layer_quit_level_confirm.h"
#include "tests/game/board/play_layer_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::boardText;
using quillow::test::PlayLayerFixture;
using Ball = LayerCannonSpecialBall;

// Two red bubbles at the top left, the rest of the board open.
const std::string kTwoReds = boardText({"1 1 2 2 3 3 4 4 5 5 1 1"});

class Shot : public PlayLayerFixture {
 protected:
  void SetUp() override {
    PlayLayerFixture::SetUp();
    // A static flag: a shot in an earlier test would leave it true.
    LayerQuitLevelConfirm::hasPlayed = false;
  }
  // The aim path: from slot 0, `length` points straight below the landing cell's
  // centre, over the given bounce points.
  void aimAt(PlateIdx cell, float length, std::vector<engine::Vec2> bounces = {}) {
    const engine::Vec2 end = layer_->cellToPosition(cell);
    // The slots hang below the landing cell, so the straight path has exactly the length asked
    // for, whatever the cell's position.
    LayerGameplay::bottomBubblePoses = {end - engine::Vec2(0, length), end - engine::Vec2(0, length + 100),
                                        end - engine::Vec2(0, length + 200)};
    // Start first, bounces next, landing cell last: two points without bounces, the fewest that
    // tryShoot fires on.
    layer_->aimPoints = {LayerGameplay::bottomBubblePoses[0]};
    for (const engine::Vec2& p : bounces) layer_->aimPoints.push_back(p);
    layer_->aimPoints.push_back(end);
    layer_->landingCell = cell;
    layer_->aimLeftBoard = false;
    layer_->shooterBubbles[0]->setVisible(true);
    layer_->shooterBubbles[0]->setPosition(LayerGameplay::bottomBubblePoses[0]);
  }
  // Frames until the cell holds a bubble other than an empty one.
  int framesUntilLanded(PlateIdx cell, int most = 120) {
    return tickUntil([&] { return !layer_->bubbleAt(cell)->isEmpty(); }, most);
  }
};

TEST_F(Shot, GuardsStopTheShotButHideTheAim) {
  struct Case {
    const char* name;
    int points;
    bool goalReached;
    bool fires;
  };
  const Case cases[] = {
      {"one path point", 1, false, false},
      {"goal reached", 2, true, false},
      {"a path and goals to go", 2, false, true},
  };
  for (const Case& c : cases) {
    build(kTwoReds);
    LayerQuitLevelConfirm::hasPlayed = false;
    aimAt(PlateIdx{4, 2}, 400);
    // One point leaves the start alone, a path with no segment to fly.
    layer_->aimPoints.resize(static_cast<std::size_t>(c.points));
    layer_->goalReached = c.goalReached;
    layer_->aimRoot->setVisible(true);
    // A mark as the aim preview leaves it, to see that a refused shot clears it too.
    mark(0, 0, 0, MarkGroup);
    layer_->tryShoot();
    EXPECT_FALSE(layer_->aimRoot->isVisible()) << c.name;
    EXPECT_EQ(at(0, 0).markDelay, kUnmarked) << c.name << ": the preview's marks go";
    EXPECT_EQ(played("bd_ven_shared"), c.fires ? 1 : 0) << c.name;
    EXPECT_EQ(LayerQuitLevelConfirm::hasPlayed, c.fires) << c.name;
    EXPECT_EQ(layer_->touchGate->isEnabled(), c.fires) << c.name;
    EXPECT_EQ(layer_->shooterBubbles[0]->isEmpty(), c.fires) << c.name << ": the placeholder takes the cannon";
  }
}

TEST_F(Shot, StraightFlightLandsOnItsFrameAndEachBouncePlaysOnce) {
  build(kTwoReds);
  const PlateIdx cell{4, 3};
  aimAt(cell, 400);
  layer_->tryShoot();
  // 400 / 2000 = 0.2 s, which is 12 frames.
  EXPECT_EQ(framesUntilLanded(cell), 12) << "400 points at 2000 a second";
  EXPECT_EQ(played("bd_han_wide"), 1) << "only the landing's";

  build(kTwoReds);
  const engine::Vec2 end = layer_->cellToPosition(cell);
  // The path zigzags from 400 below the cell to 300 below and left, then 150 below and right, then
  // the cell, so it has two inner points to sound at.
  aimAt(cell, 400, {end + engine::Vec2(-200, -300), end + engine::Vec2(200, -150)});
  layer_->tryShoot();
  ASSERT_GT(framesUntilLanded(cell), 0);
  EXPECT_EQ(played("bd_han_wide"), 2 + 1) << "two bounces and the landing";
  EXPECT_TRUE(at(cell.column, cell.row).isSolidNormal());
  EXPECT_FLOAT_EQ(at(cell.column, cell.row).getRotation(), 0.0f);
}

TEST_F(Shot, BirdBallFliesEverySegmentToItsRibbon) {
  build(kTwoReds);
  const PlateIdx cell{4, 3};
  const engine::Vec2 end = layer_->cellToPosition(cell);
  aimAt(cell, 400, {end + engine::Vec2(-200, -300)});
  layer_->specialBallLayer->armSpecialBall(3, false);
  layer_->tryShoot();
  Bubble* bird = nullptr;
  for (engine::Node* child : layer_->bubbleLayer->getChildren())
    if (auto* b = dynamic_cast<Bubble*>(child); b != nullptr && b->kind == static_cast<int>(BubbleTypes::BirdBall))
      bird = b;
  ASSERT_NE(bird, nullptr);
  // Holds the bird through the ticks, so its position can still be read if the flight takes it off
  // the layer.
  engine::RefPtr<Bubble> keep(bird);
  const engine::Vec2 ribbon(360, layer_->boardSize.height - 500);
  // Index 2 means the bounce point has been reached; 200 frames bound the wait.
  for (int i = 0; i < 200 && layer_->shotPathIndex < 2; ++i) tick(1);
  EXPECT_EQ(bird->getPosition(), ribbon) << "the first segment already ends at the ribbon";
  EXPECT_EQ(played("bd_han_wide"), 1) << "the bounce point is reached (at the ribbon)";
}

TEST_F(Shot, TrailHasOneSpritePerTenPointsAndOneForAShortSegment) {
  build(kTwoReds);
  engine::Node* parent = layer_->rootLayout ? layer_->rootLayout.get() : layer_.get();
  struct Case {
    float length;
    std::size_t sprites;
  };
  // One sprite per started ten points: 25 / 10 = 2.5 gives 3, 10 gives exactly 1, and no length
  // gives none.
  for (const Case c : {Case{0, 0}, Case{4, 1}, Case{10, 1}, Case{25, 3}}) {
    // Counted as a difference, since the parent has other children and the trails of earlier cases
    // may still be there.
    const std::size_t before = parent->getChildrenCount();
    layer_->spawnShotTrail(engine::Vec2(100, 100), engine::Vec2(100 + c.length, 100));
    EXPECT_EQ(parent->getChildrenCount() - before, c.sprites) << c.length;
  }
}

TEST_F(Shot, PassedLeavesSoundOncePerSegmentAndTokensBecomeFairies) {
  build(boardText({"1 33 33 2 2 3 3 4 4 5 5 1"}));
  const engine::Vec2 from = layer_->cellToPosition(PlateIdx{0, 0});
  const engine::Vec2 to = layer_->cellToPosition(PlateIdx{4, 0});
  // Taken before the call, because the cells get empty bubbles at once and at() would then return
  // those.
  engine::RefPtr<Bubble> leaf1(&at(1, 0));
  engine::RefPtr<Bubble> leaf2(&at(2, 0));
  layer_->collectPassedBubbles(from, to, 0.2f);
  EXPECT_TRUE(at(1, 0).isEmpty()) << "an empty bubble takes the cell at once";
  EXPECT_EQ(leaf1->markDelay, kReservedMark);
  // 0.2 s is 12 frames; the 13th leaves room for rounding.
  tick(13);
  EXPECT_EQ(played("bd_piz_mum"), 1);
  EXPECT_EQ(leaf1->getParent(), nullptr);
  EXPECT_EQ(leaf2->getParent(), nullptr);

  build(kTwoReds);
  ColourTokenBubble* token = ColourTokenBubble::create(BubbleColors::Red);
  layer_->bubbleLayer->addChild(token);
  layer_->setBubbleAt(PlateIdx{5, 2}, token, true);
  layer_->collectPassedBubbles(layer_->cellToPosition(PlateIdx{3, 2}), layer_->cellToPosition(PlateIdx{7, 2}), 0.2f);
  tick(13);
  // The token leaves the grid but lives on in pendingFairies, the same object rather than a copy.
  ASSERT_EQ(layer_->pendingFairies.size(), 1u);
  EXPECT_EQ(layer_->pendingFairies[0].get(), token);
  EXPECT_EQ(played("bd_by_soon"), 1);
  EXPECT_TRUE(at(5, 2).isEmpty());
}

TEST_F(Shot, SpecialBallPaymentTimeline) {
  struct Case {
    const char* name;
    int ball;
    bool bought;
    bool unlimited;
    int owned;
    int coins;
    bool fires;
    int paidAtFrame;  // 0: never paid
    bool disarmed;
  };
  // Rainbow ball: item 0; blue ball: item 2.
  const Case cases[] = {
      {"bought rainbow ball", 1, true, false, 1, 0, true, 1, true},
      {"bought blue ball", 0, true, false, 1, 0, true, 70, true},
      {"given ball", 1, false, false, 1, 0, true, 0, true},
      {"bought, nothing to pay with", 1, true, false, 0, 0, false, 0, true},
      // Last: the timer stays on for the rest of the test.
      {"free by its unlimited timer", 1, true, true, 1, 0, true, 0, false},
  };
  for (const Case& c : cases) {
    build(kTwoReds);
    LayerQuitLevelConfirm::hasPlayed = false;
    const GameItem item = Ball::boosterTypes[static_cast<std::size_t>(c.ball)];
    // Adds the difference, so the count is exactly c.owned whatever the earlier cases left; coins
    // likewise.
    ItemStore::addItem(item, c.owned - ItemStore::getCount(item));
    ItemCoins::addCoins(c.coins - ItemCoins::getCoins());
    if (c.unlimited) ItemStore::addUnlimitedTime(item, 600);
    aimAt(PlateIdx{4, 3}, 400);
    layer_->specialBallLayer->armSpecialBall(c.ball, c.bought);
    layer_->tryShoot();
    EXPECT_EQ(played("bd_ven_shared"), c.fires ? 1 : 0) << c.name;
    // A bought ball that can't be paid for is disarmed at tryShoot and nothing flies, so there is
    // no payment to time.
    if (!c.fires) {
      EXPECT_FALSE(Ball::isArmed()) << c.name;
      EXPECT_FALSE(LayerQuitLevelConfirm::hasPlayed) << c.name;
      continue;
    }
    // Read after tryShoot, so frame 1 means the payment comes with the first tick, not inside the
    // call.
    const int owned = ItemStore::getCount(item);
    int paidAt = 0;
    // 80 frames pass both the late payment at 70 and the disarming at 1.1833333 × 60 = 71.
    for (int frame = 1; frame <= 80; ++frame) {
      tick(1);
      if (paidAt == 0 && ItemStore::getCount(item) < owned) paidAt = frame;
      if (frame == 70) {
        EXPECT_EQ(Ball::boosterIndex, c.ball) << c.name << ": armed until 1.1833333 s";
      }
    }
    EXPECT_EQ(paidAt, c.paidAtFrame) << c.name;
    // With the timer running nothing is paid and the ball stays armed after the shot.
    EXPECT_EQ(!Ball::isArmed(), c.disarmed) << c.name;
  }
}

TEST_F(Shot, DisarmRefreshesTheShooterColoursOverTwoMoreRowsThanShown) {
  testing_support::LogCapture log;
  build(kTwoReds);
  aimAt(PlateIdx{4, 3}, 400);
  layer_->specialBallLayer->armSpecialBall(1, false);
  layer_->tryShoot();
  // Drops what build, arming and shooting logged, so the line found comes from the ticks; frame 72
  // lies just after the disarming at 71.
  log.clear();
  tick(72);
  EXPECT_TRUE(log.contains("shooter colours over " + std::to_string(layer_->visibleRowLimit + 2) + " rows"))
      << log.all();
}

TEST_F(Shot, AutoShootFiresOnlyWhenSomeAimPops) {
  build(boardText({"1 1 0 2 2 3 3 4 4 5 5 1"}));
  // Red is set by hand, so that a shot landing beside the two reds makes a group of three.
  layer_->shooterBubbles[0]->asNormalBubble()->colour = BubbleColors::Red;
  layer_->autoShoot();
  EXPECT_EQ(played("bd_ven_shared"), 1);

  build(boardText({"2 0 3 0 4 0 5 0 2 0 3 0"}));
  layer_->shooterBubbles[0]->asNormalBubble()->colour = BubbleColors::Red;
  layer_->autoShoot();
  EXPECT_EQ(played("bd_ven_shared"), 0) << "no red on the board: no aim scores";
}

TEST_F(Shot, ShotCostsByKind) {
  struct Case {
    const char* name;
    int ball;  // -1 the shooter bubble
    bool kind65;
    bool offBoard;
    int cost;
  };
  const Case cases[] = {
      {"normal bubble", -1, false, false, 1},
      {"kind-65 shot", -1, true, false, 1},
      {"rainbow ball", 1, false, false, 0},
      {"normal bubble off the board", -1, false, true, 1},
  };
  for (const Case& c : cases) {
    build(kTwoReds);
    layer_->shotsCounter->shotsLeft = 10;
    if (c.kind65) layer_->putBubbleInCannon(IceBallShotBubble::create());
    // Read after the cannon is loaded, so only the shot's own cost counts.
    const int before = layer_->shotsCounter->shotsLeft;
    aimAt(PlateIdx{4, 3}, 400);
    // Set after aimAt, which resets it to false.
    layer_->aimLeftBoard = c.offBoard;
    if (c.ball >= 0) layer_->specialBallLayer->armSpecialBall(c.ball, false);
    layer_->tryShoot();
    tick(30);
    EXPECT_EQ(before - layer_->shotsCounter->shotsLeft, c.cost) << c.name;
  }
}

}  // namespace
