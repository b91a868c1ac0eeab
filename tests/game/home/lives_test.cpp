/*
 * Checks the life counter, its timed refill and the unlimited lives against stored settings and a
 * clock that the tests move by hand. Lives stay between 0 and 5, and a stored start time marks the
 * running interval, with 0 for none. refillLives turns the time since that start into lives,
 * carries the rest over and answers the seconds still to wait, or -1 when there is nothing to wait
 * for. Unlimited lives use a stored end time of their own on the same time base.
 */
#include "game/home/layer_lives.h"

#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/home/item_store.h"
#include "tests/support/engine_fixture.h"

namespace {

class Lives : public quillow::test::EngineFixture {
 protected:
  // Lives and a refill that started the seconds ago.
  static void startRefill(int lives, int secondsAgo) {
    // Both settings are written directly, because setLivesCount may set the start time itself and
    // would spoil the chosen age.
    setIntSetting(kLivesKey, lives);
    setIntSetting(kLivesRefillStartKey, getNowSecs() - secondsAgo);
  }
  static int refillStart() { return getIntSetting(kLivesRefillStartKey, 0); }
};

TEST_F(Lives, CountIsClampedAndLosingTheFirstLifeStartsTheRefill) {
  EXPECT_EQ(LayerLives::getLivesCount(), 5);
  LayerLives::setLivesCount(4);
  EXPECT_EQ(refillStart(), getNowSecs());
  engine::Clock::advance(100);
  LayerLives::setLivesCount(3);
  EXPECT_EQ(refillStart(), getNowSecs() - 100) << "a second loss keeps the running interval";
  LayerLives::setLivesCount(7);
  EXPECT_EQ(LayerLives::getLivesCount(), 5);
  LayerLives::setLivesCount(-2);
  EXPECT_EQ(LayerLives::getLivesCount(), 0);
}

TEST_F(Lives, RefillTable) {
  // This marks a row whose start time must be 0. It lies far from the real ages in the table, so
  // it cannot be taken for one.
  constexpr int kStopped = -100000;
  struct Case {
    int lives;
    int secondsAgo;
    int perk;
    int livesAfter;
    int answer;
    int startAgoAfter;  // kStopped: the refill stopped
  };
  // The answer is the interval less the time carried: 3000 - 1800 leaves 1200 s, and 1800 - 1200
  // gives 600. With perk 20 it is 1500 - 1400 = 100. A start in the future gives -1 and is left as
  // it was.
  const Case cases[] = {
      {3, 3700, 0, 5, -1, kStopped},                           // two lives, full, stopped
      {2, 1800, 0, 3, 1800, 0},                                // one life, the next interval starts now
      {2, 3000, 0, 3, 600, 1200},                              // one life, the elapsed 1,200 s are carried
      {1, 1400, 20, 1, 100, 1400},                             // the perk shortens the interval to 1,500 s
      {4, 10, 0, 4, 1790, 10},       {2, -50, 0, 2, -1, -50},  // a clock that went back gives nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.secondsAgo << " s ago");
    setIntSetting("booster_count34", c.perk);
    startRefill(c.lives, c.secondsAgo);
    EXPECT_EQ(LayerLives::refillLives(), c.answer);
    EXPECT_EQ(LayerLives::getLivesCount(), c.livesAfter);
    if (c.startAgoAfter == kStopped)
      EXPECT_EQ(refillStart(), 0);
    else
      EXPECT_EQ(getNowSecs() - refillStart(), c.startAgoAfter);
  }
}

TEST_F(Lives, PerkIntervals) {
  // The perk is a percentage of extra speed, with the result cut to whole seconds: 1800 * 100 /
  // 110 = 1636.36 gives 1636.
  for (auto [perk, interval] : {std::pair{0, 1800}, {10, 1636}, {15, 1565}, {20, 1500}, {35, 1333}, {50, 1200}}) {
    setIntSetting("booster_count34", perk);
    EXPECT_EQ(LayerLives::refillInterval(), interval) << perk;
  }
}

TEST_F(Lives, NoRefillRunningAnswersMinusOne) { EXPECT_EQ(LayerLives::refillLives(), -1); }

TEST_F(Lives, UnlimitedTimeExtendsARunningTimerAndFillsTheLives) {
  EXPECT_FALSE(LayerLives::hasUnlimitedLives());
  EXPECT_EQ(LayerLives::getUnlimitedSecondsLeft(), 0);
  setIntSetting(kLivesKey, 1);
  setIntSetting(kUnlimitedLivesEndKey, getNowSecs() + 600);
  // 600 s are still running, so the new 3600 s are added to the old end: 4200 s.
  LayerLives::addUnlimitedLivesTime(3600);
  EXPECT_EQ(LayerLives::getUnlimitedSecondsLeft(), 4200);
  EXPECT_TRUE(LayerLives::hasUnlimitedLives());
  EXPECT_EQ(LayerLives::getLivesCount(), 5);
  // 5000 s go past the 4200 s left, so the end time now lies 800 s back. Adding to it instead of
  // to the present would leave no time at all.
  engine::Clock::advance(5000);
  EXPECT_FALSE(LayerLives::hasUnlimitedLives());
  LayerLives::addUnlimitedLivesTime(60);
  EXPECT_EQ(LayerLives::getUnlimitedSecondsLeft(), 60) << "an ended timer counts from now";
  // Item 16 grants minutes of unlimited lives.
  ItemStore::addItem(16, 2);
  // The 60 s just added are still running, and two minutes make 120 s more: 180 s.
  EXPECT_EQ(LayerLives::getUnlimitedSecondsLeft(), 180);
}

}  // namespace
