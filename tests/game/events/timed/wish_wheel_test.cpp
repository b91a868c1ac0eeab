/*
 * Checks the rules of the wish wheel through the static functions of LayerWishWheel, without
 * opening a screen. The tests write the stored tickets, value and spin count, fix the draws
 * through LayerWishWheel::random, and then read back what a draw or a paid spin returned and
 * stored. The settings and the static fields are shared state, so a test writes the ones it
 * depends on before it calls.
 */
#include "game/events/timed/layer_wish_wheel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "tests/support/engine_fixture.h"

namespace {

class WishWheel : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerWishWheel::endTime = -1;
    LayerWishWheel::random = nullptr;
  }
  void TearDown() override {
    // The function set by preset() captures this fixture, so it has to go before the fixture is
    // destroyed.
    LayerWishWheel::random = nullptr;
    EngineFixture::TearDown();
  }
  // Draws served from the list, in a loop.
  void preset(std::vector<int> draws) {
    // Kept in a member because the draws are read long after preset() has returned.
    draws_ = std::move(draws);
    next_ = 0;
    // The index wraps, so a short list repeats. The list must not be empty, as the remainder by
    // its size would then divide by zero.
    LayerWishWheel::random = [this] { return draws_[next_++ % draws_.size()]; };
  }
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

TEST_F(WishWheel, StoredValuesReadWithinTheirBounds) {
  struct Case {
    int tickets, value;
    int readTickets, readValue;
  };
  // Tickets below 0 read as 0 and a value below 30 reads as 30. Other values pass unchanged: 31
  // stays 31 and is not rounded to a value of the wheel.
  const Case cases[] = {{-5, 0, 0, 30}, {10, 31, 10, 31}, {25, 30, 25, 30}, {0, -100, 0, 30}, {3, 200, 3, 200}};
  for (const Case& c : cases) {
    setIntSetting(kWishWheelTicketsKey, c.tickets);
    setIntSetting(kWishWheelValueKey, c.value);
    EXPECT_EQ(LayerWishWheel::getTickets(), c.readTickets);
    EXPECT_EQ(LayerWishWheel::getValue(), c.readValue);
  }
  // Adding to a negative count starts from 0.
  setIntSetting(kWishWheelTicketsKey, -5);
  LayerWishWheel::addTickets(3);
  EXPECT_EQ(getIntSetting(kWishWheelTicketsKey, 0), 3);
}

TEST_F(WishWheel, ResetGivesOneSpinAtTheBaseValue) {
  // All three settings start off their fresh values, so a reset that forgets one is noticed.
  setIntSetting(kWishWheelSpinsKey, 7);
  setIntSetting(kWishWheelValueKey, 160);
  setIntSetting(kWishWheelTicketsKey, 3);
  LayerWishWheel::resetEvent();
  EXPECT_EQ(LayerWishWheel::getTickets(), 10);
  EXPECT_EQ(LayerWishWheel::getValue(), 30);
  EXPECT_EQ(LayerWishWheel::getSpinTimes(), 0);
}

TEST_F(WishWheel, RewardAmountsOfTheEightValues) {
  struct Case {
    int value, coins, booster;
  };
  // The amounts do not grow in proportion to the value: from 100 % to 200 % the coins go from
  // 36000 to 54000 and a booster from 4 to 6, half as much again. Entry 0 is the coins.
  const Case cases[] = {{30, 23000, 2},  {50, 27000, 3},  {70, 30000, 3},  {90, 34000, 3},
                        {100, 36000, 4}, {120, 39000, 4}, {160, 46000, 5}, {200, 54000, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(LayerWishWheel::rewardAmount(0, c.value), c.coins) << c.value;
    for (int entry = 1; entry < LayerWishWheel::kBundleSize; ++entry)
      EXPECT_EQ(LayerWishWheel::rewardAmount(entry, c.value), c.booster) << c.value << " " << entry;
  }
}

TEST_F(WishWheel, RestAngleOfEachValue) {
  struct Case {
    int stored, angle;
  };
  // A segment spans 45 degrees, so 90 % on segment 5 rests at 225. A stored 10 reads as 30 and
  // gives 135; 55 and 300 are on no segment and give 0, the same angle as 100 %.
  const Case cases[] = {{100, 0},   {50, 45},  {200, 90}, {30, 135}, {120, 180}, {90, 225},
                        {160, 270}, {70, 315}, {10, 135}, {55, 0},   {300, 0}};
  for (const Case& c : cases) {
    setIntSetting(kWishWheelValueKey, c.stored);
    EXPECT_EQ(LayerWishWheel::getWheelAngle(), c.angle) << c.stored;
  }
}

TEST_F(WishWheel, LockedSegmentsAreDrawnAgain) {
  struct Case {
    std::vector<int> draws;
    int spinsBefore;
    int segment;
  };
  // With no spins made, 0, 2, 4 and 6 are passed over until 1 comes. Segment 0 is refused after 2
  // spins and taken after 3; segment 2 is refused after 9 and taken after 10. A draw of 23 is
  // brought into range first: 23 % 8 = 7.
  const Case cases[] = {
      {{0, 2, 4, 6, 1}, 0, 1}, {{0, 2, 4, 6, 3}, 2, 3}, {{2, 4, 6, 0}, 3, 0}, {{2, 6, 4}, 5, 4},
      {{2, 6}, 7, 6},          {{2, 7}, 9, 7},          {{2}, 10, 2},         {{23}, 0, 7},
  };
  for (const Case& c : cases) {
    preset(c.draws);
    EXPECT_EQ(LayerWishWheel::drawSegment(c.spinsBefore), c.segment) << c.spinsBefore;
  }
}

TEST_F(WishWheel, FirstSpinsLandOnlyOnTheOpenFour) {
  // Runs from 0 to 10 spins, so the 200 % segment is seen on both sides of its opening.
  for (int spins = 0; spins < 11; ++spins) {
    for (int draw = 0; draw < 8; ++draw) {
      const bool open = LayerWishWheel::segmentOpen(draw, spins);
      const int percent = LayerWishWheel::wheelPercent[static_cast<std::size_t>(draw)];
      if (spins < 3) {
        EXPECT_EQ(open, percent == 50 || percent == 30 || percent == 90 || percent == 70);
      }
      if (percent == 200) {
        EXPECT_EQ(open, spins >= 10) << spins;
      }
    }
  }
}

TEST_F(WishWheel, ASpinIsPaidAndDecidedAtItsStart) {
  struct Case {
    int tickets;
    int value;
    int draw;
    int segment;
    bool raised;
    int ticketsAfter;
    int valueAfter;
    int spinsAfter;
  };
  const Case cases[] = {
      {20, 70, 1, 1, false, 10, 70, 1},   // 50 % below the value: only the tickets go
      {10, 70, 5, 5, true, 0, 90, 1},     // 90 % raises it
      {15, 30, 3, 3, false, 5, 30, 1},    // 30 % equals the base value
      {9, 30, 5, -1, false, 9, 30, 0},    // too few tickets: nothing is spun or stored
      {-5, 30, 5, -1, false, -5, 30, 0},  // a negative stored count reads as none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tickets " << c.tickets << " value " << c.value << " draw " << c.draw);
    // Brings the spin count to 0, so the counts in the cases hold. Tickets and value are then
    // written over what the reset stored.
    LayerWishWheel::resetEvent();
    setIntSetting(kWishWheelTicketsKey, c.tickets);
    setIntSetting(kWishWheelValueKey, c.value);
    // The draws used here, 1, 3 and 5, are open from the first spin, so a list of one number is
    // accepted at once.
    preset({c.draw});
    const LayerWishWheel::SpinOutcome outcome = LayerWishWheel::startSpin();
    EXPECT_EQ(outcome.segment, c.segment);
    EXPECT_EQ(outcome.raised, c.raised);
    // Read as the raw setting, since getTickets() would turn the untouched -5 into 0 and hide a
    // write.
    EXPECT_EQ(getIntSetting(kWishWheelTicketsKey, 0), c.ticketsAfter);
    EXPECT_EQ(LayerWishWheel::getValue(), c.valueAfter);
    EXPECT_EQ(LayerWishWheel::getSpinTimes(), c.spinsAfter);
  }
}

TEST_F(WishWheel, RunsForADay) {
  // SetUp left endTime at -1, so the end comes from the stored setting.
  setDoubleSetting(kWishWheelEndKey, getNowSecs() + 86400);
  EXPECT_EQ(LayerWishWheel::getSecondsLeft(), 86400);
  // An end more than a day ahead does not count as a running event, and the result is -1.
  LayerWishWheel::endTime = getNowSecs() + 86401;
  EXPECT_EQ(LayerWishWheel::getSecondsLeft(), -1);
}

}  // namespace
