// The treasure express: its stored list and tier, the sale popup's spins,
// walk, restarts, labels and purchase, the purchase-done popup, the level-win
// row, the in-level ticket counter and the home icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/system/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"
#include "game/home/activity_manager.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/home/scene_home.h"
#include "game/shop/layer_treasure_express_reward.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/treasure_express_icon.h"
#include "game/shop/treasure_express_popups.h"
#include "game/shop/treasure_express_ticket.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/java_messages.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/store_commits.h"

namespace {

using Sale = LayerTreasureExpressSale;
using List = std::vector<int>;
using TouchType = engine::ui::TouchEventType;

constexpr int kTicksPerSecond = 60;
constexpr int kDay = 86400;

// Each test starts with the sale running for one more day, an empty Java journal, no list in
// memory and a new scene. The stored list has nine entries: tickets, free restarts, the cursor's
// cell, the number of reveals, four revealed cells, and a count of sales that decides the tier.
// The board has twelve cells, 0 to 11.
class TreasureExpress : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Points at the bridge just installed; TearDown installs another, so the pointer is good only
    // within the test.
    java_ = &platform::JavaBridgeStandIn::installFresh();
    forget();
    runSale(true);
    scene_ = runScene();
  }
  void TearDown() override {
    forget();
    // A failed ASSERT leaves a test before it removes its own observers, and those may refer to
    // its local variables, so the center is reset here as well.
    engine::NotificationCenter::getInstance()->reset();
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }
  static void forget() {
    Sale::configs.clear();
    Sale::endTime = -1;
    TreasureExpressTicket::levelTickets = 0;
  }
  // The end time in memory is dropped first, so that the next question about the sale reads the
  // end stored here. An end of 0 lies in the past and means no sale.
  static void runSale(bool running) {
    Sale::endTime = -1;
    setDoubleSetting(kTreasureExpressEndKey, running ? getNowSecs() + kDay : 0);
  }
  // The list in memory is emptied after the write; otherwise the sale would go on using the old
  // one.
  static void store(const std::string& list) {
    setStringSetting(kTreasureExpressConfigKey, list);
    Sale::configs.clear();
  }
  static std::string stored() { return getStringSetting(kTreasureExpressConfigKey, "?"); }
  // Coins can only be added, so the difference is: going from 100 to 1999 adds 1899, and a lower
  // target adds a negative amount.
  static void setCoins(int coins) { ItemCoins::addCoins(coins - ItemCoins::getCoins()); }
  static std::string row(int n) { return CsvText::getString(kTreasureExpressTexts, n); }

  // Added under the same name by which the icon's test later looks the popup up.
  Sale* open() {
    Sale* sale = Sale::create();
    EXPECT_NE(sale, nullptr);
    if (sale) scene_->addChild(sale, 0, getNameById(2358));
    return sale;
  }
  // Calls the handler directly, so the press arrives even when the button is disabled; several
  // tests rely on this to show that the handler itself refuses. The ASSERT leaves only this
  // helper, not the calling test.
  static void press(Sale* sale, engine::ui::Widget* button) {
    ASSERT_NE(button, nullptr);
    sale->onTouch(button, TouchType::BEGAN);
    sale->onTouch(button, TouchType::ENDED);
  }
  // Rounds down to whole frames and adds one, so the time asked for has passed: 0.34 s is 20.4
  // frames and runs 21.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond) + 1); }
  std::vector<int> messages() const { return quillow::test::javaMessages(*java_); }

  platform::JavaBridgeStandIn* java_ = nullptr;
  engine::Scene* scene_ = nullptr;
};

// ---- the stored list ----------------------------------------------------------

TEST_F(TreasureExpress, StoredListsReadAsNineEntriesAndOffBoardCellsAreNeverIndexes) {
  struct Case {
    const char* stored;
    List list;
    int cursor;
    List cells;  // getRevealedCell(0..3)
  };
  // The list keeps what was stored, and the readers do the range check. In the third case the
  // cursor 15 reads as 0, and the revealed cells 12 and -1 both read as -1, while 3 and 11 pass. A
  // value without a separator gives nine zeros, and text that is no number counts as 0.
  const Case cases[] = {
      {"7", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0}},
      {"10*1*8", {10, 1, 8, 0, 0, 0, 0, 0, 0}, 8, {0, 0, 0, 0}},
      {"10*1*15*4*12*-1*3*11*2", {10, 1, 15, 4, 12, -1, 3, 11, 2}, 0, {-1, -1, 3, 11}},
      {"x*1*-3", {0, 1, -3, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    EXPECT_EQ(Sale::loadedConfigs(), c.list);
    EXPECT_EQ(Sale::index(), c.cursor);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Sale::getRevealedCell(k), c.cells[static_cast<std::size_t>(k)]) << k;
  }
  // Reveal k is entry 4 + k, so k = 4 would hit entry 8, the sale count, if it were not refused.
  EXPECT_EQ(Sale::getRevealedCell(4), -1);
  EXPECT_EQ(Sale::getCellCount(12), 0);
  EXPECT_EQ(Sale::getCellCount(-1), 0);
}

TEST_F(TreasureExpress, TheFirstSaleOfAFreshStoreIsTheHigherTierThenTheyAlternate) {
  setStringSetting(kTreasureExpressConfigKey, "");
  Sale::configs.clear();
  // The sale count goes from 0 to 1, and an odd count is the higher tier here; the second reset
  // makes it 2, the lower one. Price, purchase message and the amounts on the cells all follow the
  // tier: cell 0 is worth 3 in the higher tier and 1 in the lower.
  Sale::resetEvent();
  EXPECT_EQ(stored(), "10*1*8*0*0*0*0*0*1");
  EXPECT_TRUE(Sale::isHigherTier());
  EXPECT_EQ(Sale::priceLabel(), "US$6.99");
  EXPECT_EQ(Sale::purchaseMessage(), 83);
  EXPECT_EQ(Sale::getCellCount(0), 3);
  EXPECT_EQ(Sale::getCellCount(2), 50000);
  Sale::resetEvent();
  EXPECT_FALSE(Sale::isHigherTier());
  EXPECT_EQ(Sale::priceLabel(), "US$2.99");
  EXPECT_EQ(Sale::purchaseMessage(), 82);
  EXPECT_EQ(Sale::getCellCount(0), 1);
  EXPECT_EQ(Sale::getCellCount(8), 10000);
}

TEST_F(TreasureExpress, TicketsNeverGoBelowZero) {
  store("5*1*8");
  Sale::addTickets(7);
  EXPECT_EQ(Sale::ticket(), 12);
  // 12 - 20 would be -8 and is held at 0; the short list is saved padded to nine entries.
  Sale::addTickets(-20);
  EXPECT_EQ(Sale::ticket(), 0);
  EXPECT_EQ(stored(), "0*1*8*0*0*0*0*0*0");
}

// ---- spins ------------------------------------------------------------------

TEST_F(TreasureExpress, ASpinNeedsTenTicketsAndABoardNotFull) {
  struct Case {
    const char* stored;
    int tipRow;  // -1: the spin walks
  };
  // One ticket short gives tip 15, exactly ten tickets start a walk and leave 0, and a full board
  // gives tip 14 although 40 tickets would pay for four spins.
  const Case cases[] = {
      {"9*1*8*0*0*0*0*0*1", 15},
      {"10*1*8*0*0*0*0*0*1", -1},
      {"40*1*8*4*0*1*3*4*1", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    Sale* sale = open();
    ASSERT_NE(sale, nullptr);
    // A full board disables the spin button; its press still answers with the tip.
    press(sale, sale->spinButton());
    // Half a second is enough for the tip to show and too short for a walk to end, since the
    // shortest has 25 steps.
    tick(30);
    if (c.tipRow >= 0) {
      EXPECT_EQ(stored(), c.stored) << "nothing taken";
      EXPECT_FALSE(sale->isWalking());
      ASSERT_NE(sale->tip(), nullptr);
      EXPECT_TRUE(sale->tip()->isVisible());
      // The label is broken into lines to fit, so the breaks are taken out before it is compared
      // with the row.
      std::string tip = sale->tipText()->getString();
      std::erase(tip, '\n');
      EXPECT_EQ(tip, row(c.tipRow)) << "in three lines";
    } else {
      EXPECT_TRUE(sale->isWalking());
      EXPECT_EQ(Sale::ticket(), 0);
      EXPECT_EQ(Sale::getRevealedCount(), 1);
    }
    sale->removeFromParent();
  }
}

TEST_F(TreasureExpress, TheDrawPicksTheLandingAndForcesACoinCellOnBoardsWithoutOne) {
  // The landing is (cursor + draw + 1) modulo 12: 8 + 0 + 1 is 9, and 3 + 11 + 1 is 15, which
  // wraps to 3, so a draw of 11 goes round to the starting cell.
  EXPECT_EQ(Sale::landingCell(8, 0), 9);
  EXPECT_EQ(Sale::landingCell(3, 11), 3);

  // Two reveals without a coin cell: forced exactly when the second draw is at most 49.
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    // The test makes the same draws as drawSpin in the same order: the plain draw, the chance of
    // forcing, then the side. Changing that order in drawSpin changes what is expected here.
    engine::Random::seed(seed);
    const int plain = engine::Random::next() % 12;
    const bool forced = engine::Random::next() % 100 <= 49;
    const int side = engine::Random::next() % 2;
    for (int p : {0, 5, 11}) {
      store("10*1*" + std::to_string(p) + "*2*0*5*0*0*1");
      // Seeded again so that drawSpin meets the numbers just predicted, not the ones after them.
      engine::Random::seed(seed);
      const int a = Sale::drawSpin(p);
      // The forced draw cancels the cursor out: p + (side * 6 - p + 13) + 1 is 14 or 20, which
      // modulo 12 is cell 2 or cell 8. It can be larger than 11; from cell 0 it is 13 or 19.
      EXPECT_EQ(a, forced ? side * 6 - p + 13 : plain);
      const int cell = Sale::landingCell(p, a);
      if (forced) {
        EXPECT_TRUE(cell == 2 || cell == 8) << cell;
      }
    }
  }
  // Three reveals without a coin cell: always a coin cell; with one, a plain draw.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // With three reveals stored the next one fills the board, so this is the last chance for
    // coins: 0, 5 and 1 hold none and the landing is forced from any cell. In the second list cell
    // 8 already pays coins, and the draw stays plain.
    for (int p = 0; p < 12; ++p) {
      store("10*1*" + std::to_string(p) + "*3*0*5*1*0*1");
      engine::Random::seed(seed);
      const int cell = Sale::landingCell(p, Sale::drawSpin(p));
      EXPECT_TRUE(cell == 2 || cell == 8) << seed << " from " << p;
      store("10*1*" + std::to_string(p) + "*3*0*8*1*0*1");
      engine::Random::seed(seed);
      const int plain = engine::Random::next() % 12;
      engine::Random::seed(seed);
      EXPECT_EQ(Sale::drawSpin(p), plain);
    }
  }
}

TEST_F(TreasureExpress, ASpinIsStoredWhenItStartsAndTheSlotFillsWhenTheIconLands) {
  store("20*1*8*0*0*0*0*0*1");
  Sale* sale = open();
  ASSERT_NE(sale, nullptr);
  // The first draw after seeding is the landing draw, as the board has no reveal yet; the seed is
  // set again so the spin draws the same number.
  engine::Random::seed(7);
  const int a = engine::Random::next() % 12;
  engine::Random::seed(7);
  press(sale, sale->spinButton());
  const int cell = Sale::landingCell(8, a);
  // Ten of the 20 tickets are gone, and the landing cell is saved both as the cursor and as the
  // first reveal, before the icon has moved.
  EXPECT_EQ(stored(), "10*1*" + std::to_string(cell) + "*1*" + std::to_string(cell) + "*0*0*0*1");
  EXPECT_FALSE(sale->spinButton()->isEnabled());
  EXPECT_FALSE(sale->closeButton()->isEnabled());

  // The walk: a + 25 jumps of the cursor, the slot still empty until the icon lands.
  int jumps = 0;
  engine::Vec2 at = sale->cursor()->getPosition();
  // Ten seconds is a limit for a walk that does not end; the check after the loop then fails
  // instead of the test hanging.
  for (int frame = 0; frame < 10 * kTicksPerSecond && sale->isWalking(); ++frame) {
    tick();
    if (sale->cursor()->getPosition() != at) {
      ++jumps;
      at = sale->cursor()->getPosition();
    }
    if (sale->isWalking()) {
      EXPECT_FALSE(sale->slotLabel(0)->isVisible());
      EXPECT_FALSE(sale->spinButton()->isEnabled());
    }
  }
  EXPECT_FALSE(sale->isWalking());
  // Two jumps onto the same cell in a row do not move it; a + 25 steps never repeat a cell.
  EXPECT_EQ(jumps, a + 25);
  EXPECT_EQ(sale->cursor()->getPosition(), sale->cell(cell)->getPosition());
  EXPECT_TRUE(sale->slotLabel(0)->isVisible());
  EXPECT_TRUE(sale->spinButton()->isEnabled());
  EXPECT_TRUE(sale->closeButton()->isEnabled());
}

TEST_F(TreasureExpress, LeavingMidWalkKeepsTheSpinsTicketsAndReveal) {
  store("10*1*8*0*0*0*0*0*1");
  Sale* sale = open();
  ASSERT_NE(sale, nullptr);
  press(sale, sale->spinButton());
  const std::string afterSpin = stored();
  // Well inside the walk. The ten seconds after the removal give a leftover step the time to run
  // and change the store, if there were one.
  tick(40);
  sale->removeFromParent();
  tick(10 * kTicksPerSecond);
  EXPECT_EQ(stored(), afterSpin);
  EXPECT_EQ(Sale::getRevealedCount(), 1);
  EXPECT_EQ(Sale::ticket(), 0);
  Sale* again = open();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->slotLabel(0)->isVisible()) << "the reveal shows in a new popup";
  // The new popup puts the icon straight on the stored landing cell, without walking the rest.
  EXPECT_EQ(again->cursor()->getPosition(), again->cell(Sale::index())->getPosition());
}

TEST_F(TreasureExpress, EachWalkStepTakesThreeTimesItsDelay) {
  struct Case {
    int steps;
    float seconds;
  };
  // The delay is 0.025 s down to 7 steps left and then grows by 0.025 s with each step: 4 left
  // gives 0.1 s, three times that is 0.3 s, and the last step takes 0.6 s.
  for (const Case c : {Case{30, 0.075f}, Case{8, 0.075f}, Case{7, 0.075f}, Case{4, 0.3f}, Case{0, 0.6f}})
    EXPECT_FLOAT_EQ(3 * Sale::stepDelay(c.steps), c.seconds) << c.steps;
  // A walk started with 30 steps left: 23 fast steps, then eight slowing ones.
  float walk = 0;
  int fast = 0;
  for (int s = 30; s >= 0; --s) {
    walk += 3 * Sale::stepDelay(s);
    if (Sale::stepDelay(s) == Sale::stepDelay(30)) ++fast;
  }
  EXPECT_EQ(fast, 24) << "23 of s = 30..8 and s = 7, whose delay is the same";
  // The slowing steps weigh 1 + 2 + ... + 8 = 36 fast ones, so the whole walk takes 59 * 0.075 =
  // 4.425 s.
  EXPECT_NEAR(walk, 23 * 0.075f + 0.075f * 36, 1e-4);
}

// ---- restart, buy, labels ---------------------------------------------------------

TEST_F(TreasureExpress, RestartIsFreeOnceThenCostsCoins) {
  struct Case {
    int freeRestarts;
    int coins;
    bool restarts;
    int coinsAfter;
    int freeAfter;
  };
  // A restart costs 2000 coins once the free one is used. The counter goes down on paid restarts
  // too, from 0 to -1 and on to -2, so "no free restart" must be tested as below 1 and not as
  // equal to 0. At 1999 coins nothing is taken and the coin store is asked for instead.
  const Case cases[] = {
      {1, 100, true, 100, 0},
      {0, 1999, false, 1999, 0},
      {0, 2000, true, 0, -1},
      {-1, 5000, true, 3000, -2},
  };
  int storeOpened = 0;
  // The observer writes to a local variable of this test, so it has to be removed before the test
  // returns.
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationShowCoinsStore,
                                                         [&storeOpened](engine::Ref*) { ++storeOpened; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeRestarts * 10000 + c.coins);
    storeOpened = 0;
    store("0*" + std::to_string(c.freeRestarts) + "*8*4*1*3*4*5*1");
    setCoins(c.coins);
    Sale* sale = open();
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->restartButton()->isEnabled());
    EXPECT_EQ(sale->coinPrice()->isVisible(), c.freeRestarts < 1);
    // Created after the coins and the list are set up and the popup is open, so it sees only what
    // the press commits.
    testing_support::StoreCommits recorder;
    press(sale, sale->restartButton());
    if (c.restarts) {
      // The price and the reset board land in one commit.
      const auto commits = recorder.with(kTreasureExpressConfigKey);
      ASSERT_EQ(commits.size(), 1u);
      // A free restart must not touch the coins; a paid one writes them together with the board,
      // so that a stop in between cannot leave the price taken and the board still full.
      EXPECT_EQ(commits.front().count(kCoinsKey), c.coinsAfter != c.coins ? 1u : 0u);
      EXPECT_EQ(recorder.with(kCoinsKey).size(), c.coinsAfter != c.coins ? 1u : 0u);
    }
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter);
    EXPECT_EQ(storeOpened, c.restarts ? 0 : 1);
    EXPECT_EQ(Sale::getRevealedCount(), c.restarts ? 0 : 4);
    EXPECT_EQ(Sale::getFreeRestarts(), c.freeAfter);
    // The revealed cells stay until new reveals overwrite them.
    EXPECT_EQ(Sale::getRevealedCell(3), 5);
    if (c.restarts) {
      // The board is now empty, so there is nothing to restart.
      EXPECT_FALSE(sale->restartButton()->isEnabled());
    }
    sale->removeFromParent();
  }
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(TreasureExpress, ABoardBoughtAndNotYetDeliveredCannotBeRestartedNorStartedAgain) {
  // The list still has a free restart, so only the waiting purchase can be what blocks it.
  // Restarting would wipe the reveals that the delivery has yet to pay out.
  for (int product : {32, 33}) {
    SCOPED_TRACE(product);
    store("0*1*8*4*1*3*4*5*1");
    LayerCoinStore::addPendingPurchase(product, true);
    EXPECT_FALSE(Sale::mayRestart());
    Sale* sale = open();
    ASSERT_NE(sale, nullptr);
    EXPECT_FALSE(sale->restartButton()->isEnabled());
    EXPECT_TRUE(sale->buyButton()->isEnabled());
    // The button is disabled, but the press still reaches the handler, which must refuse by
    // itself.
    press(sale, sale->restartButton());
    EXPECT_EQ(Sale::getRevealedCount(), 4);
    EXPECT_EQ(Sale::getFreeRestarts(), 1);
    // Taken back before the next product, or the first purchase would still block the restart
    // there.
    LayerCoinStore::addPendingPurchase(product, false);
    EXPECT_TRUE(Sale::mayRestart());
    sale->removeFromParent();
  }
}

TEST_F(TreasureExpress, BuySendsTheTiersMessage) {
  for (const auto& [list, message] : {std::pair{"0*1*8*4*1*3*4*5*1", 83}, std::pair{"0*1*8*4*1*3*4*5*2", 82}}) {
    store(list);
    // Empties the journal, so the messages compared below come from this popup alone.
    java_->takeJournal();
    Sale* sale = open();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->priceText()->getString(), message == 83 ? "US$6.99" : "US$2.99");
    press(sale, sale->buyButton());
    EXPECT_EQ(messages(), List{message});
    sale->removeFromParent();
  }
}

TEST_F(TreasureExpress, SlotAndCellLabels) {
  struct Case {
    const char* stored;
    const char* slot0;  // nullptr: hidden
    int cell;
    const char* cellText;
  };
  // Coins are written with a thousands separator, other goods as a factor, with a small x on the
  // slots and a capital X on the board. A revealed cell of 12 or -4 is off the board: its slot
  // stays without icon and label, while the board's own cells are drawn as usual.
  const Case cases[] = {
      {"0*1*8*1*8*0*0*0*2", "10,000", 8, "10,000"}, {"0*1*8*1*5*0*0*0*2", "x5", 5, "X5"},
      {"0*1*8*1*2*0*0*0*1", "50,000", 0, "X3"},     {"0*1*8*1*12*0*0*0*1", nullptr, 11, "X5"},
      {"0*1*8*1*-4*0*0*0*1", nullptr, 2, "50,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    Sale* sale = open();
    ASSERT_NE(sale, nullptr);
    engine::ui::Text* label = sale->slotLabel(0);
    ASSERT_NE(label, nullptr);
    if (c.slot0) {
      EXPECT_TRUE(label->isVisible());
      EXPECT_EQ(label->getString(), c.slot0);
      EXPECT_EQ(sale->slotIcon(0)->getChildrenCount(), 1u);
    } else {
      EXPECT_FALSE(label->isVisible());
      EXPECT_EQ(sale->slotIcon(0)->getChildrenCount(), 0u);
    }
    // Entry 5 holds 0, which is a valid cell, but only one reveal is counted, so the second slot
    // stays empty.
    EXPECT_FALSE(sale->slotLabel(1)->isVisible());
    EXPECT_EQ(sale->cellLabel(c.cell)->getString(), c.cellText);
    sale->removeFromParent();
  }
}

// ---- the purchase-done popup and the delivery ---------------------------------------

TEST_F(TreasureExpress, ThePurchaseDonePopupPaysTheStoredRevealsOnceSkippingCellsOffTheBoard) {
  struct Case {
    const char* stored;
    std::vector<std::pair<GameItem, int>> gains;
    int shown;
  };
  // Equal reveals add up: cell 3 twice pays 4 + 4 of item 4 in the higher tier and 2 + 2 in the
  // lower. In the last case 12 and -1 pay nothing and take no place among the shown rewards,
  // leaving cells 0 and 5.
  const Case cases[] = {
      {"0*1*8*4*3*3*9*2*1", {{4, 8}, {6, 4}, {ItemStore::kCoins, 50000}}, 4},
      {"0*1*8*4*3*3*9*2*2", {{4, 4}, {6, 2}, {ItemStore::kCoins, 20000}}, 4},
      {"0*1*8*4*12*-1*0*5*1", {{1, 3}, {2, 5}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    // Read before the popup is created, so the payment falls between the two readings.
    std::vector<int> before;
    for (const auto& gain : c.gains) before.push_back(ItemStore::getCount(gain.first));
    auto* popup = LayerSaleTreasureExpressComplete::create();
    ASSERT_NE(popup, nullptr);
    scene_->addChild(popup);
    for (std::size_t i = 0; i < c.gains.size(); ++i)
      EXPECT_EQ(ItemStore::getCount(c.gains[i].first), before[i] + c.gains[i].second) << c.gains[i].first;
    EXPECT_EQ(popup->shownRewards(), c.shown);
    popup->removeFromParent();
  }
}

// The delivery stores the paid board's reset with its unit and its goods; the
// open sale popup only shows the bought reveals until its board slides away.
TEST_F(TreasureExpress, TheDeliveryStoresTheBoughtBoardsResetWithOrWithoutTheSalePopup) {
  // Both ways must end with the same store and the same goods, as the sale popup only draws the
  // result.
  for (bool saleOpen : {true, false}) {
    SCOPED_TRACE(saleOpen);
    SceneBase* base = SceneBase::createScene();
    ASSERT_NE(base, nullptr);
    scene_ = runScene(base);
    store("0*1*8*4*1*1*1*1*1");
    Sale* sale = saleOpen ? open() : nullptr;
    const int before = ItemStore::getCount(3);
    LayerCoinStore::addPendingPurchase(33, true);
    if (sale) {
      // Reported before the delivery runs: the restart does nothing.
      press(sale, sale->restartButton());
      EXPECT_EQ(Sale::getRevealedCount(), 4);
    }
    // Just over a second of frames, in which the delivery runs on the scene.
    tick(kTicksPerSecond + 1);
    EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(33));
    // Four reveals of cell 1 pay 4 each, hence 16.
    EXPECT_EQ(ItemStore::getCount(3), before + 16);
    EXPECT_EQ(Sale::getRevealedCount(), 0) << "stored with the delivery";
    // Only the count of reveals goes to 0: the free restart, the cursor, the old cells and the
    // tier stay as they were.
    EXPECT_EQ(stored(), "0*1*8*0*1*1*1*1*1");
    auto* popup = base->getChildByName<LayerSaleTreasureExpressComplete>("LayerSaleTreasureExpressComplete");
    ASSERT_NE(popup, nullptr);
    if (sale) {
      // The bought board stays on show, and can be neither bought nor restarted again.
      EXPECT_TRUE(sale->slotLabel(3)->isVisible());
      EXPECT_FALSE(sale->buyButton()->isEnabled());
      EXPECT_FALSE(sale->restartButton()->isEnabled());
    }
    popup->onTouch(popup->okButton(), TouchType::BEGAN);
    popup->onTouch(popup->okButton(), TouchType::ENDED);
    seconds(0.34f);
    EXPECT_EQ(base->getChildByName("LayerSaleTreasureExpressComplete"), nullptr);
    if (sale) {
      EXPECT_TRUE(sale->slotLabel(3)->isVisible()) << "until the board is off screen";
      // By now the board has slid out, and only then do the bought reveals go; at the end of the
      // next wait it is back at x 318 and a new spin is possible.
      seconds(2.6f);
      EXPECT_FALSE(sale->slotLabel(0)->isVisible());
      seconds(2.1f);
      EXPECT_FLOAT_EQ(sale->board()->getPositionX(), 318);
      EXPECT_TRUE(sale->closeButton()->isEnabled());
      EXPECT_FALSE(sale->buyButton()->isEnabled());
      EXPECT_TRUE(sale->spinButton()->isEnabled());
    } else {
      // Opened afterwards, the board is empty and nothing bought is offered again.
      sale = open();
      ASSERT_NE(sale, nullptr);
      EXPECT_FALSE(sale->slotLabel(0)->isVisible());
      EXPECT_FALSE(sale->buyButton()->isEnabled());
      EXPECT_TRUE(sale->spinButton()->isEnabled());
    }
    // Three more seconds leave room for a second payment or reset to show itself.
    tick(3 * kTicksPerSecond);
    EXPECT_EQ(ItemStore::getCount(3), before + 16) << "paid once";
    EXPECT_EQ(Sale::getRevealedCount(), 0);
    sale->removeFromParent();
  }
}

// ---- the level-win row --------------------------------------------------------------

TEST_F(TreasureExpress, TheWinRowMovesTheLevelsTicketsIntoTheStockAndRunsTheBar) {
  struct Case {
    int stock;
    int tickets;
    const char* startText;
    float startBar;
    bool startBadge;
    bool wraps;
    float toFull;
    const char* endText;
    float endBar;
    const char* endBadge;  // nullptr: hidden
  };
  // The bar shows the stock modulo ten and the badge the spins it pays for. When the end is not
  // past the start, the bar fills up and starts again from empty: 7 + 5 goes from 70 to 100, then
  // from 0 to 20, 50 in all, so the first run takes 30/50 = 0.6 of the time. With no tickets won
  // it still makes a full round, 0.3 up and 0.7 from empty.
  const Case cases[] = {
      {25, 0, "5/10", 50, true, true, 0.5f, "5/10", 50, "2"},
      {7, 2, "7/10", 70, false, false, 1.0f, "9/10", 90, nullptr},
      {7, 5, "7/10", 70, false, true, 0.6f, "2/10", 20, "1"},
      {7, 0, "7/10", 70, false, true, 0.3f, "7/10", 70, nullptr},
      {3, 17, "3/10", 30, false, true, 1.0f, "0/10", 0, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stock) + " + " + std::to_string(c.tickets));
    store(std::to_string(c.stock) + "*1*8");
    // Set before create, since the row takes the level's tickets into the stock at once; only the
    // bar and the text lag behind.
    TreasureExpressTicket::levelTickets = c.tickets;
    auto* row = LayerTreasureExpressReward::create();
    ASSERT_NE(row, nullptr);
    scene_->addChild(row);
    EXPECT_EQ(Sale::ticket(), c.stock + c.tickets) << "stored at once";
    EXPECT_EQ(row->progressText()->getString(), c.startText);
    EXPECT_FLOAT_EQ(row->bar()->getPercent(), c.startBar);
    // The knob travels 222 over the whole bar, so 50 percent puts it at 111.
    EXPECT_FLOAT_EQ(row->knob()->getPositionX(), c.startBar / 100 * 222);
    EXPECT_EQ(row->badge()->isVisible(), c.startBadge);
    const float w = c.startBar;
    const float k = static_cast<float>((c.stock + c.tickets) % 10) * 10;
    const LayerTreasureExpressReward::BarRun run = LayerTreasureExpressReward::barRun(c.tickets, w, k);
    EXPECT_EQ(run.wraps, c.wraps);
    EXPECT_NEAR(run.toFull, c.toFull, 1e-5);
    if (run.wraps) {
      // The two runs share one second, however it is split between them.
      EXPECT_NEAR(run.toFull + run.fromEmpty, 1.0f, 1e-5);
    }
    // Half way through the first run.
    seconds(0.7833f + c.toFull / 2);
    const float target = run.wraps ? 100 : k;
    EXPECT_NEAR(row->bar()->getPercent(), w + (target - w) / 2, 3);
    seconds(1.7f);
    EXPECT_EQ(row->progressText()->getString(), c.endText);
    EXPECT_FLOAT_EQ(row->bar()->getPercent(), c.endBar);
    EXPECT_NEAR(row->knob()->getPositionX(), c.endBar / 100 * 222, 1e-3);
    EXPECT_EQ(row->badge()->isVisible(), c.endBadge != nullptr);
    if (c.endBadge) {
      EXPECT_EQ(row->badgeLabel()->getString(), c.endBadge);
    }
    row->removeFromParent();
  }
}

TEST_F(TreasureExpress, TheWinRowsTextCountsUpInTwentyTicks) {
  store("7*1*8");
  TreasureExpressTicket::levelTickets = 2;
  auto* row = LayerTreasureExpressReward::create();
  ASSERT_NE(row, nullptr);
  scene_->addChild(row);
  seconds(0.7833f);
  std::vector<std::string> shown;
  for (int frame = 0; frame < kTicksPerSecond; ++frame) {
    tick();
    const std::string text = row->progressText()->getString();
    // Only changes are kept, so the list shows each text in order; a skipped 8/10 or a step back
    // would make it differ.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"7/10", "8/10", "9/10"}));
  // The tag holds the number of ticks counted and stops at 20.
  EXPECT_EQ(row->progressText()->getTag(), 20);
}

// ---- the ticket counter and the home icon ---------------------------------------------

class TreasureExpressHolders : public TreasureExpress {
 protected:
  // A HUD holder with its "Text" label.
  engine::Node* counterHolder() {
    // The label must be named "Text" directly below the holder for the counter to show its number
    // there.
    engine::Node* holder = engine::Node::create();
    holder->addChild(engine::ui::Text::create("0", "", 20), 0, "Text");
    scene_->addChild(holder);
    holder->setPosition(600, 1100);
    return holder;
  }
  // A map holder with the icon's button, countdown holder and badge.
  engine::Node* iconHolder() {
    // The icon expects this nesting: the button below the holder, the countdown and the badge
    // below the button, each with its own "Text" child.
    engine::Node* holder = engine::Node::create();
    engine::ui::Button* button = engine::ui::Button::create();
    holder->addChild(button, 0, getNameById(385));
    engine::Node* countdown = engine::Node::create();
    countdown->addChild(engine::ui::Text::create("", "", 20), 0, "Text");
    button->addChild(countdown, 0, getNameById(298));
    engine::Node* badge = engine::Node::create();
    badge->addChild(engine::ui::Text::create("", "", 20), 0, "Text");
    button->addChild(badge, 0, getNameById(743));
    scene_->addChild(holder);
    return holder;
  }
};

TEST_F(TreasureExpressHolders, TicketsCountAtOnceAndTheLabelFollowsTheFirstLanding) {
  // Nine tickets left over from an earlier level, which the bind must clear.
  TreasureExpressTicket::levelTickets = 9;
  auto* counter = TreasureExpressTicket::create();
  engine::Node* holder = counterHolder();
  counter->bindNode(holder, scene_);
  EXPECT_EQ(TreasureExpressTicket::levelTickets, 0) << "reset at bind";
  EXPECT_TRUE(holder->isVisible());
  EXPECT_EQ(counter->label()->getString(), "x0");
  const std::size_t children = holder->getChildrenCount();
  TreasureExpressTicket::addTicketsWithFly({100, 300}, 3);
  TreasureExpressTicket::addTicketsWithFly({200, 300}, 4);
  EXPECT_EQ(TreasureExpressTicket::levelTickets, 7);
  EXPECT_EQ(holder->getChildrenCount(), children + 4) << "a particle and a ticket per flight";
  // The number counts up in the store at once but on the label only when a ticket lands, about
  // 1.33 s after the start. The first landing shows the total of 7 and not just its own 3.
  seconds(1.0f + 0.30f);
  EXPECT_EQ(counter->label()->getString(), "x0");
  seconds(0.05f);
  EXPECT_EQ(counter->label()->getString(), "x7");
  seconds(0.5f);
  EXPECT_EQ(holder->getChildrenCount(), children) << "the flights remove themselves";

  runSale(false);
  // The end of the sale alone does not hide the holder here; the counter checks it when asked to.
  counter->updateVisibility();
  EXPECT_FALSE(holder->isVisible());
  // Without a bound counter the tickets still count.
  counter->removeFromParent();
  TreasureExpressTicket::addTicketsWithFly({0, 0}, 2);
  EXPECT_EQ(TreasureExpressTicket::levelTickets, 9);
}

TEST_F(TreasureExpressHolders, TheIconShowsTheSpinsTheStockPaysForAndOpensTheSale) {
  struct Case {
    const char* stored;
    bool badge;
    const char* label;
  };
  // Ten tickets pay for a spin and the rest is dropped: 25 gives 2, and 9 gives none, so the badge
  // is hidden rather than showing 0.
  for (const Case c : {Case{"25*1*8", true, "2"}, Case{"9*1*8", false, ""}, Case{"40*1*8", true, "4"}}) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    auto* icon = TreasureExpressIcon::create();
    engine::Node* holder = iconHolder();
    icon->bindNode(holder, scene_);
    EXPECT_EQ(icon->getName(), "TreasureExpressIcon");
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(icon->countdown()->getString(), formatCountdown(kDay));
    EXPECT_EQ(icon->badge()->isVisible(), c.badge);
    if (c.badge) {
      EXPECT_EQ(icon->badgeLabel()->getString(), c.label);
    }
    icon->removeFromParent();
    holder->removeFromParent();
  }
  auto* icon = TreasureExpressIcon::create();
  engine::Node* holder = iconHolder();
  icon->bindNode(holder, scene_);
  // The first guide step counts as seen, so opening the sale from the icon leads on to the second.
  setIntSetting("te_guide", 1);
  LayerGuide* guide = LayerGuide::create();
  scene_->addChild(guide, 1);
  icon->onTouch(icon->button(), TouchType::BEGAN);
  icon->onTouch(icon->button(), TouchType::ENDED);
  EXPECT_NE(scene_->getChildByName<Sale>(getNameById(2358)), nullptr);
  // 19 frames, one short of the third of a second; the next wait makes it 22.
  seconds(0.3f);
  EXPECT_EQ(getIntSetting("te_guide", -1), 1) << "not before 1/3 s";
  seconds(0.04f);
  EXPECT_EQ(getIntSetting("te_guide", -1), 2) << "the second step, on the spin button";
  EXPECT_TRUE(guide->isVisible());
  runSale(false);
  // The icon looks at the sale once a second, so a second and a frame is enough to catch the
  // change.
  tick(kTicksPerSecond + 1);
  EXPECT_FALSE(holder->isVisible()) << "hidden at the next second once the sale ends";
}

}  // namespace

namespace {

TEST_F(TreasureExpress, TheChoosersGuideRowOffersTheFirstStepOnceWhileTheSaleRuns) {
  // The row is taken by its place in the table, so its name is checked to notice when the rows are
  // reordered.
  const HomePopupRow& guides = HomePopupChooser::rows()[3];
  EXPECT_STREQ(guides.name, "home guides");
  EXPECT_FALSE(guides.applies()) << "no home scene, no overlay";
  runScene(SceneHome::createScene());
  // Asking is not without effect: when the row applies, the call itself shows the step and sets
  // te_guide to 1, which is why the same question is answered with no just below.
  EXPECT_TRUE(guides.applies()) << "the step shows on the home scene's overlay";
  EXPECT_EQ(getIntSetting("te_guide", -1), 1);
  EXPECT_TRUE(LayerGuide::instance->isVisible());
  EXPECT_FALSE(guides.applies()) << "shown once";
  // Set back to 0, so that the ended sale is the only reason left for the refusal; the value must
  // then stay 0.
  setIntSetting("te_guide", 0);
  runSale(false);
  EXPECT_FALSE(guides.applies());
  EXPECT_EQ(getIntSetting("te_guide", -1), 0);
}

}  // namespace

namespace {

TEST_F(TreasureExpress, TheSchedulerHoldsTheNextSaleWhileABoughtBoardWaits) {
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending);
    // The running activities are static, so each pass clears them, or the sale started in the
    // first would be found again in the second.
    ActivityManager::actives.clear();
    ActivityManager::min = 0;
    ActivityManager::max = 0;
    setStringSetting(kActivityCountsKey, "");
    // The last sale ended six days ago, outside its cooldown.
    Sale::endTime = -1;
    setDoubleSetting(kTreasureExpressEndKey, getNowSecs() - 6 * kDay);
    store("0*0*3*4*1*2*3*4*1");
    if (pending) LayerCoinStore::addPendingPurchase(33, true);
    LevelStore::setCurrentLevel(31);
    engine::Clock::setLocalTime(2026, 3, 10, 12, 0, 7);
    ActivityManager::startActivities();
    const bool started = std::find(ActivityManager::actives.begin(), ActivityManager::actives.end(),
                                   ActivityTreasureExpress) != ActivityManager::actives.end();
    EXPECT_EQ(started, !pending);
    // A started sale resets the list and raises the sale count from 1 to 2. With the purchase
    // waiting, the list must stay exactly as it was, because the delivery pays out the reveals 1,
    // 2, 3 and 4 from it.
    EXPECT_EQ(stored(), pending ? "0*0*3*4*1*2*3*4*1" : "10*1*8*0*0*0*0*0*2");
    // The purchase is withdrawn so that it does not stay pending after the test.
    if (pending) LayerCoinStore::addPendingPurchase(33, false);
  }
  ActivityManager::actives.clear();
}

}  // namespace
