// The twelve-building board's stored run: its clock and auto-show rule, the
// reset of a new run, dice and tickets, the range of the stored square and
// count, and the costs of the buildings.
#include <gtest/gtest.h>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/layer_monopoly.h"
#include "game/home/item_store.h"
#include "tests/support/engine_fixture.h"

namespace {

class MonopolyState : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LayerMonopoly::endTime = -1;
  }
  void TearDown() override {
    LayerMonopoly::endTime = -1;
    EngineFixture::TearDown();
  }
  // The stored end is the present second plus left, so zero or a negative left gives a run that is
  // already over. Setting endTime back to -1 drops the value cached by the previous case; without
  // it the next reader would go on using the old end.
  static void runFor(int left) {
    setDoubleSetting(kMonopolyEndKey, static_cast<double>(getNowSecs()) + left);
    LayerMonopoly::endTime = -1;
  }
};

// The first read replaces the unset mark -1 with 0, so afterwards 0 means that the store was read
// and held no end. That is why endTime is checked last: before the two calls it would still be -1.
TEST_F(MonopolyState, NoStoredEndMeansNoRun) {
  EXPECT_EQ(LayerMonopoly::getSecondsLeft(), -1);
  EXPECT_FALSE(LayerMonopoly::shouldAutoShow());
  EXPECT_EQ(LayerMonopoly::endTime, 0);
}

TEST_F(MonopolyState, SecondsLeftInsideTheFiveDayWindow) {
  const struct {
    int left;
    // 432000 seconds are five days (5 * 86400), and that bound is inclusive. An end one second
    // further off gives -1, the same answer as an end that is now or past, so the result is either
    // -1 or between 1 and 432000.
    int expected;
  } cases[] = {{432000, 432000}, {432001, -1}, {1, 1}, {0, -1}, {-5, -1}};
  for (const auto& c : cases) {
    runFor(c.left);
    EXPECT_EQ(LayerMonopoly::getSecondsLeft(), c.expected) << c.left;
  }
}

TEST_F(MonopolyState, AutoShowForAFreshRunOrAFullBar) {
  struct Case {
    int left;
    int tickets;
    int shownAgo;  // 0: never shown
    bool shows;
  };
  // Two separate reasons can show the board. With no tickets the change lies between 259186
  // seconds left, which shows, and 259185, which does not. Below that a full bar of 12 tickets
  // still shows, while 0 or 13 do not. Both reasons give way to the last showing: 720 seconds ago
  // still blocks and 721 does not. An end outside the five-day window blocks even a full bar.
  const Case cases[] = {
      {432000, 0, 0, true},   {259186, 0, 0, true},     {259185, 0, 0, false},   {259185, 12, 0, true},
      {259185, 13, 0, false}, {1000, 12, 0, true},      {432001, 12, 0, false},  {432000, 0, 720, false},
      {432000, 0, 721, true}, {259185, 12, 720, false}, {259185, 12, 721, true},
  };
  for (const Case& c : cases) {
    runFor(c.left);
    setIntSetting(kMonopolyTicketKey, c.tickets);
    // Never shown has to be stored as a plain 0. Subtracting a shownAgo of 0 from the clock would
    // store the present second, which reads as shown just now and would block the case.
    setIntSetting(kMonopolyShowTimeKey, c.shownAgo == 0 ? 0 : getNowSecs() - c.shownAgo);
    EXPECT_EQ(LayerMonopoly::shouldAutoShow(), c.shows)
        << c.left << " left, " << c.tickets << " tickets, shown " << c.shownAgo;
  }
  LayerMonopoly::markShownNow();
  EXPECT_EQ(getIntSetting(kMonopolyShowTimeKey, 0), getNowSecs());
}

TEST_F(MonopolyState, ResetStartsTheBoardAndKeepsTicketsAndDice) {
  const struct {
    int dice;
    // The reset lifts the dice to a floor of 3 and does not add 3: one die becomes 3, but 7 stay
    // 7.
    int after;
  } cases[] = {{7, 7}, {3, 3}, {1, 3}, {0, 3}};
  // The reset overwrites several of these keys, so they are all stored again for each case. The
  // nonzero values make sure that a zero read afterwards comes from the reset and not from an
  // empty store.
  for (const auto& c : cases) {
    setIntSetting(kMonopolyDiceKey, c.dice);
    setIntSetting(kMonopolyTicketKey, 9);
    setIntSetting(kMonopolyShowTimeKey, 1234);
    setIntSetting(kMonopolyPosKey, 17);
    setIntSetting(kMonopolyFinishKey, 5);
    setIntSetting(kMonopolyCashKey, 4500);
    setIntSetting(kMonopolyExtraCoinKey, 5000);
    LayerMonopoly::resetEvent();
    EXPECT_EQ(LayerMonopoly::getDiceCount(), c.after) << c.dice;
    EXPECT_EQ(LayerMonopoly::getTickets(), 9);
    EXPECT_EQ(getIntSetting(kMonopolyShowTimeKey, 0), 1234);
    EXPECT_EQ(LayerMonopoly::getUserPos(), 0);
    EXPECT_EQ(LayerMonopoly::getFinishCount(), 0);
    EXPECT_EQ(LayerMonopoly::getCashCount(), 0);
    EXPECT_EQ(LayerMonopoly::getExtraCoin(), 0);
  }
}

TEST_F(MonopolyState, DiceNeverBelowZeroAndTheItemStoreReachesThem) {
  EXPECT_EQ(LayerMonopoly::getDiceCount(), 3) << "a new player starts with 3";
  setIntSetting(kMonopolyDiceKey, 2);
  LayerMonopoly::addDice(-5);
  // Taking 5 from 2 stores 0, not -3. The key is read directly because getDiceCount turns a
  // negative value into 0 and would hide a wrong stored one.
  EXPECT_EQ(getIntSetting(kMonopolyDiceKey, -1), 0);
  // Item 17 is the dice in the item store. Both ways of adding reach the same stored count, so the
  // total goes 0, 2, 3.
  ItemStore::addItem(17, 2);
  ItemStore::addItemFromReward(17, 1);
  EXPECT_EQ(ItemStore::getCount(17), 3);
}

TEST_F(MonopolyState, TicketsBecomeDiceThreePerTwelve) {
  const struct {
    int tickets;
    int dice;
    int ticketsAfter;
    // Only whole bars of twelve are exchanged, at three dice each. From 27 tickets and 1 die, two
    // bars take 24 tickets and give 6 dice, which leaves 3 tickets and 7 dice. With 11 tickets
    // nothing changes.
    int diceAfter;
  } cases[] = {{27, 1, 3, 7}, {12, 0, 0, 3}, {11, 2, 11, 2}, {0, 5, 0, 5}, {36, 0, 0, 9}};
  for (const auto& c : cases) {
    setIntSetting(kMonopolyTicketKey, c.tickets);
    setIntSetting(kMonopolyDiceKey, c.dice);
    // Read before convertTickets, while the tickets are still stored, and it must already equal
    // the dice held afterwards.
    EXPECT_EQ(LayerMonopoly::shownDice(), c.diceAfter) << "the badge counts the bars in advance";
    LayerMonopoly::convertTickets();
    EXPECT_EQ(LayerMonopoly::getTickets(), c.ticketsAfter) << c.tickets;
    EXPECT_EQ(LayerMonopoly::getDiceCount(), c.diceAfter) << c.tickets;
  }
}

TEST_F(MonopolyState, NegativeStoredCountsReadZero) {
  for (const char* key : {kMonopolyDiceKey, kMonopolyTicketKey, kMonopolyCashKey, kMonopolyExtraCoinKey})
    setIntSetting(key, -7);
  EXPECT_EQ(LayerMonopoly::getDiceCount(), 0);
  EXPECT_EQ(LayerMonopoly::getTickets(), 0);
  EXPECT_EQ(LayerMonopoly::getCashCount(), 0);
  EXPECT_EQ(LayerMonopoly::getExtraCoin(), 0);
  // The sum starts from the clamped count: 0 + 2 gives 2. Adding to the raw -7 would store -5,
  // which would read as 0.
  LayerMonopoly::addDice(2);
  EXPECT_EQ(LayerMonopoly::getDiceCount(), 2);
}

TEST_F(MonopolyState, StoredSquareAndCountReadClamped) {
  const struct {
    int stored;
    int square;
    // One stored number goes into both keys to show their different upper limits: squares run from
    // 0 to 23, finished buildings from 0 to 12. A stored 13 therefore reads as square 13 but as
    // count 12.
    int count;
  } cases[] = {{-3, 0, 0}, {0, 0, 0}, {12, 12, 12}, {13, 13, 12}, {23, 23, 12}, {24, 23, 12}, {999, 23, 12}};
  for (const auto& c : cases) {
    setIntSetting(kMonopolyPosKey, c.stored);
    setIntSetting(kMonopolyFinishKey, c.stored);
    EXPECT_EQ(LayerMonopoly::getUserPos(), c.square) << c.stored;
    EXPECT_EQ(LayerMonopoly::getFinishCount(), c.count) << c.stored;
  }
}

TEST_F(MonopolyState, BuildCostByFinishedCount) {
  // The index is the number of buildings already finished, so entry 0 is the price of the first
  // one. The thirteenth entry, for a finished count of 12, is 0 because nothing is left to build.
  const int expected[] = {3000, 8000, 8000, 8000, 10000, 10000, 10000, 13000, 13000, 13000, 18000, 25000, 0};
  for (int k = 0; k <= 12; ++k) {
    setIntSetting(kMonopolyFinishKey, k);
    EXPECT_EQ(LayerMonopoly::nextBuildCost(), expected[k]) << k;
  }
}

TEST_F(MonopolyState, SquareRewards) {
  using R = LayerMonopoly::SquareReward;
  const struct {
    int square;
    // The pay is a kind together with a number, and squares of one kind can differ in the number:
    // squares 1, 11 and 21 are all kBooster with 3, 0 and 1. Both parts are compared.
    LayerMonopoly::SquarePay pay;
  } cases[] = {{0, {R::kStartCash, 3000}},  {1, {R::kBooster, 3}},     {11, {R::kBooster, 0}},
               {21, {R::kBooster, 1}},      {9, {R::kCoins, 1000}},    {17, {R::kCoins, 1500}},
               {23, {R::kCoins, 1500}},     {12, {R::kGiftChoice, 0}}, {3, {R::kRandomReward, 0}},
               {14, {R::kRandomReward, 0}}, {6, {R::kNothing, 0}},     {18, {R::kNothing, 0}},
               {2, {R::kNothing, 0}}};
  for (const auto& c : cases) EXPECT_EQ(LayerMonopoly::squarePay(c.square), c.pay) << c.square;
}

}  // namespace
