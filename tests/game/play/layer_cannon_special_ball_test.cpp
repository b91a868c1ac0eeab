/*
 * Arms and disarms the cannon's special balls and checks which holder shows, which skeleton exists
 * and how a ball is paid. armSpecialBall() sets the static boosterIndex, shows the holder of that
 * kind and gives it a skeleton; a kind of -1 takes all of this back. Payment goes by the armed
 * kind and whether it was bought, then draws on the stored item count or the coins. The bubble
 * poses and the index are static, so the fixture resets both after each test.
 */
#include "game/play/layer_cannon_special_ball.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/board/layer_gameplay.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class CannonSpecialBall : public quillow::test::EngineFixture {
 protected:
  // The poses are set before create(), because the holders take their place from the first one,
  // (360, 150).
  void SetUp() override {
    EngineFixture::SetUp();
    LayerGameplay::bottomBubblePoses = {{360, 150}, {280, 120}, {200, 110}};
    ball_ = LayerCannonSpecialBall::create();
    runScene()->addChild(ball_.get());
  }
  void TearDown() override {
    LayerCannonSpecialBall::boosterIndex = -1;
    LayerGameplay::bottomBubblePoses.clear();
    ball_ = nullptr;
    EngineFixture::TearDown();
  }
  // Counts the kinds that have a skeleton right now. Holders exist for each kind from the start,
  // so they cannot tell how many balls are armed.
  int skeletons() const {
    int count = 0;
    for (int kind = 0; kind < LayerCannonSpecialBall::kBallKinds; ++kind)
      if (ball_->skeleton(kind) != nullptr) ++count;
    return count;
  }

  engine::RefPtr<LayerCannonSpecialBall> ball_;
  testing_support::LogCapture log_;
};

TEST_F(CannonSpecialBall, StartsWithNothingArmed) {
  EXPECT_FALSE(ball_->isVisible());
  EXPECT_FALSE(LayerCannonSpecialBall::isArmed());
  for (int kind = 0; kind < LayerCannonSpecialBall::kBallKinds; ++kind) {
    ASSERT_NE(ball_->holder(kind), nullptr) << kind;
    EXPECT_FALSE(ball_->holder(kind)->isVisible());
    EXPECT_EQ(ball_->holder(kind)->getPosition(), engine::Vec2(360, 150));
  }
  EXPECT_EQ(skeletons(), 0);
}

TEST_F(CannonSpecialBall, ArmingShowsOneBallAndItsSkeleton) {
  ball_->armSpecialBall(2);
  EXPECT_TRUE(LayerCannonSpecialBall::isWaterBall());
  ASSERT_NE(ball_->skeleton(2), nullptr);
  // Arming 5 over 2 needs no disarming in between: the water ball's skeleton goes, so the count is
  // 1 and not 2.
  ball_->armSpecialBall(5);
  EXPECT_TRUE(LayerCannonSpecialBall::isMagicBall());
  EXPECT_EQ(skeletons(), 1);
  engine::SkeletonAnimation* magic = ball_->skeleton(5);
  ASSERT_NE(magic, nullptr);
  EXPECT_EQ(magic->getParent(), ball_->holder(5));
  EXPECT_EQ(magic->getCurrentAnimationName(), "show_up");
  tick(150);  // 2.33 s: the idle turn follows
  EXPECT_EQ(magic->getCurrentAnimationName(), "idle_rotate");
  for (int kind = 0; kind < LayerCannonSpecialBall::kBallKinds; ++kind)
    EXPECT_EQ(ball_->holder(kind)->isVisible(), kind == 5) << kind;
  EXPECT_TRUE(ball_->isVisible());

  // Holder 0 is turned by hand to show that disarming also puts its rotation back to 0. A rotation
  // set on the layer is passed on to the holder, so -20 arrives there even with nothing armed.
  ball_->holder(0)->setRotation(30);
  ball_->armSpecialBall(-1);
  EXPECT_FALSE(LayerCannonSpecialBall::isArmed());
  EXPECT_EQ(skeletons(), 0);
  EXPECT_FALSE(ball_->isVisible());
  EXPECT_EQ(ball_->holder(0)->getRotation(), 0);
  ball_->setRotation(-20);
  EXPECT_EQ(ball_->holder(0)->getRotation(), -20);
}

// A bought ball is paid once it is shot: an owned item first, else coins; a
// ball that can be paid neither way is reported, and a given ball costs nothing.
TEST_F(CannonSpecialBall, PaymentTable) {
  struct Case {
    // A kind of -1 is no ball: paying for it succeeds and takes nothing, even when it is marked as
    // bought.
    int kind;
    bool bought;
    int owned;
    int coins;
    bool paid;
    int ownedAfter;
    int coinsAfter;
  };
  // Level 20: the fire ball's item 12 costs 7000 coins.
  const Case cases[] = {
      {4, true, 2, 9000, true, 1, 9000}, {4, true, 0, 9000, true, 0, 2000},  {4, true, 0, 6999, false, 0, 6999},
      {4, false, 0, 0, true, 0, 0},      {4, false, 2, 9000, true, 2, 9000}, {-1, true, 2, 9000, true, 2, 9000},
  };
  LevelStore::setCurrentLevel(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " bought " << c.bought << " owned " << c.owned);
    setIntSetting("booster_count12", c.owned);
    setIntSetting("goldCount", c.coins);
    // With none owned, 9000 - 7000 leaves 2000 coins, while 6999 is one short and stays untouched.
    // With 2 owned, one item goes and the 9000 coins stay.
    ball_->armSpecialBall(c.kind, c.bought);
    EXPECT_EQ(LayerCannonSpecialBall::payForSpecialBall(), c.paid);
    EXPECT_EQ(ItemStore::getCount(12), c.ownedAfter);
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter);
  }
  EXPECT_TRUE(log_.contains("not paid"));
}

}  // namespace
