// The wonder deals: the deal table and the stored ladder, the automatic show,
// the ladder popup's move, the rows' free and paid deals, the home icon, the
// purchase-done popup with the delivery of its product, and the scheduler
// and chooser around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/activity_manager.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_wonder_deals.h"
#include "game/shop/layer_wonder_deals_complete.h"
#include "game/shop/node_wonder_deals_item.h"
#include "game/shop/wonder_deals_arrow.h"
#include "game/shop/wonder_deals_icon.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/java_messages.h"
#include "tests/support/store_commits.h"

namespace {

using Deals = LayerWonderDeals;
using Item = NodeWonderDealsItem;
using List = std::vector<int>;
using Grants = std::vector<std::pair<GameItem, int>>;
using TouchType = engine::ui::TouchEventType;

constexpr int kTicksPerSecond = 60;
constexpr int kDay = 86400;
// From the tap: item 0's flight lands after 1.9 s, the ladder's last step 2.1 s later.
constexpr float kFreeDealSeconds = 1.9f + 2.1f;

// Runs the deals against a stored list of the form current*shown*bought: the deal at the top of
// the ladder, the second of the last automatic show, and the deal last sent for purchase. Deals
// keeps that list and the event's end in static caches, so the helpers that write a setting also
// drop the matching cache.
class WonderDeals : public quillow::test::EngineFixture {
 protected:
  // The caches are dropped before the event is set up, so nothing read in an earlier test
  // survives. Level 32 is the lowest at which the ladder shows by itself, and the event has a
  // whole day left, so a test has to change something to see a refusal.
  void SetUp() override {
    EngineFixture::SetUp();
    java_ = &platform::JavaBridgeStandIn::installFresh();
    forget();
    runEvent(kDay);
    LevelStore::setCurrentLevel(32);
    scene_ = runScene();
  }
  // A purchase left pending would be delivered or would block the scheduler in a later test, so
  // its mark is cleared along with the caches and observers.
  void TearDown() override {
    LayerCoinStore::addPendingPurchase(Deals::kProduct, false);
    forget();
    engine::NotificationCenter::getInstance()->reset();
    platform::JavaBridgeStandIn::installFresh();
    EngineFixture::TearDown();
  }
  // An empty list and an end time of -1 both mean not loaded yet, so the next read goes back to
  // the settings.
  static void forget() {
    Deals::configs.clear();
    Deals::endTime = -1;
  }
  // The event ends that many seconds from now (0: it has ended).
  static void runEvent(int secondsLeft) {
    // Without this the old end time would stay in use and the setting written next would go
    // unread.
    Deals::endTime = -1;
    setDoubleSetting(kWonderDealsEndKey, getNowSecs() + secondsLeft);
  }
  // Writes the raw list, even a malformed one, and clears the parsed copy so that the next access
  // parses it again.
  static void store(const std::string& list) {
    setStringSetting(kWonderDealsConfigKey, list);
    Deals::configs.clear();
  }
  // Reads the setting itself and not the parsed copy, so it proves what was saved. The "?" sets a
  // missing key apart from an empty list.
  static std::string stored() { return getStringSetting(kWonderDealsConfigKey, "?"); }

  // Adds the ladder directly, with no check for one already open, so a test can have two at once.
  // The name matters: the popup tests find the ladder by it.
  Deals* open() {
    Deals* deals = Deals::create();
    EXPECT_NE(deals, nullptr);
    if (deals) scene_->addChild(deals, 0, getNameById(2535));
    return deals;
  }
  // The deals from the top row down, as the rows hold them. They can lag behind the stored list,
  // because the rows change only when a move or a refresh ends.
  static List shownDeals(const Deals* deals) {
    List shown;
    for (int i = 0; i < Deals::kRows; ++i) shown.push_back(deals->row(i)->deal);
    return shown;
  }
  // Sends the touch straight to the row's handler, so it arrives even when the button is disabled
  // and the handler's own checks are tested. A missing button ends only this helper; the calling
  // test runs on.
  static void take(Item* row) {
    ASSERT_NE(row->buyButton(), nullptr);
    row->onTouch(row->buyButton(), TouchType::BEGAN);
    row->onTouch(row->buyButton(), TouchType::ENDED);
  }
  template <typename T>
  static void press(T* owner, engine::ui::Widget* button) {
    ASSERT_NE(button, nullptr);
    owner->onTouch(button, TouchType::BEGAN);
    owner->onTouch(button, TouchType::ENDED);
  }
  // Taken before an action and handed to expectGained after it, with the same grants in the same
  // order, since the two are matched by index.
  static std::vector<int> counts(const Grants& grants) {
    std::vector<int> now;
    for (const auto& grant : grants) now.push_back(ItemStore::getCount(grant.first));
    return now;
  }
  // Expects each item to have grown by times its amount. With 0 it proves that nothing was
  // granted, with 1 that the grant came exactly once.
  static void expectGained(const Grants& grants, const std::vector<int>& before, int times) {
    for (std::size_t i = 0; i < grants.size(); ++i)
      EXPECT_EQ(ItemStore::getCount(grants[i].first), before[i] + times * grants[i].second) << grants[i].first;
  }
  // Counts by type and not by name, so a second ladder is found whatever it is called.
  int ladders() const {
    int n = 0;
    for (engine::Node* child : scene_->getChildren()) n += dynamic_cast<Deals*>(child) ? 1 : 0;
    return n;
  }
  // The cast cuts off part ticks and the added tick makes up for it, so the wait ends just past
  // the asked time: 0.34 s is 20.4 ticks, cut to 20, and runs 21.
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond) + 1); }
  std::vector<int> messages() const { return quillow::test::javaMessages(*java_); }

  platform::JavaBridgeStandIn* java_ = nullptr;
  engine::Scene* scene_ = nullptr;
};

// ---- the deal table and the stored list ---------------------------------------------

TEST_F(WonderDeals, DealsPastTheTableRepeatRowsTwelveToThirtyTwo) {
  const std::pair<int, int> rows[] = {{0, 0}, {32, 32}, {33, 12}, {44, 23}, {53, 32}, {54, 12}, {75, 12}};
  for (const auto& [deal, row] : rows) EXPECT_EQ(Deals::getDealRow(deal), row) << deal;
  EXPECT_EQ(Deals::getDealValue(33, 1), 299) << "deal 33 is row 12, paid";
  EXPECT_EQ(Deals::getDealValue(33, 2), 4);
  // A column past the last item reads as 0 instead of running into the next row.
  for (int deal : {0, 4, 33}) EXPECT_EQ(Deals::getDealValue(deal, 10), 0) << deal;
  // Every row's item count matches its filled pairs, and the paid rows are 4, 12 and 23.
  for (int d = 0; d < Deals::kDeals; ++d) {
    const int n = Deals::getDealValue(d, 0);
    EXPECT_TRUE(n == 1 || n == 2 || n == 4) << d;
    // A row with two items has columns 3 and 5 above zero and 7 and 9 not. The check uses these
    // columns because 0 is itself a valid item, as in the grant {0, 1}.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Deals::getDealValue(d, 3 + 2 * k) > 0, k < n) << d << " item " << k;
    EXPECT_EQ(Deals::getDealValue(d, 1) != 0, d == 4 || d == 12 || d == 23) << d;
  }
}

// Missing entries are filled with 0, but a text without any separator is not taken as a deal, so
// "7" reads as three zeros. The loaded list keeps negative and surplus entries as they are; only
// the getters turn a negative deal into deal 0.
TEST_F(WonderDeals, StoredEntriesReadAsThreeAndBelowZeroAsDealZero) {
  struct Case {
    const char* stored;
    List list;
    int current;
    int bought;
  };
  const Case cases[] = {
      {"", {0, 0, 0}, 0, 0},
      {"7", {0, 0, 0}, 0, 0},
      {"5*900", {5, 900, 0}, 5, 0},
      {"-3*0*-5", {-3, 0, -5}, 0, 0},
      {"12*4*23*9", {12, 4, 23, 9}, 12, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    EXPECT_EQ(Deals::loadedConfigs(), c.list);
    EXPECT_EQ(Deals::getCurrentDeal(), c.current);
    EXPECT_EQ(Deals::getBoughtDeal(), c.bought);
  }
  // The step up starts from the deal as read and not from the raw entry: -3 counts as 0, so 1 is
  // stored and not -2.
  store("-3*0*0");
  Deals::takeCurrentDeal();
  EXPECT_EQ(stored(), "1*0*0");
}

// ---- time and automatic shows ----------------------------------------------------------

TEST_F(WonderDeals, SecondsLeftAndTheAutomaticShow) {
  runEvent(172800);
  EXPECT_EQ(Deals::getSecondsLeft(), 172800);
  runEvent(0);
  EXPECT_EQ(Deals::getSecondsLeft(), -1);

  struct Case {
    int sinceShow;
    int level;
    bool running;
    bool shows;
  };
  const Case cases[] = {
      {1200, 32, true, false}, {1201, 32, true, true},   {1201, 31, true, false},
      {5000, 40, true, true},  {5000, 40, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sinceShow << " s, level " << c.level << ", running " << c.running);
    runEvent(c.running ? kDay : 0);
    LevelStore::setCurrentLevel(c.level);
    store("0*" + std::to_string(getNowSecs() - c.sinceShow) + "*0");
    EXPECT_EQ(Deals::shouldAutoShow(), c.shows);
  }
  runEvent(kDay);
  store("0*0*0");
  // Only the middle entry changes. The stamp starts the 1200 s wait, so the very next question is
  // answered with no.
  Deals::markShownNow();
  EXPECT_EQ(stored(), "0*" + std::to_string(getNowSecs()) + "*0");
  EXPECT_FALSE(Deals::shouldAutoShow());
}

TEST_F(WonderDeals, TheChoosersRowStampsTheShowAndAsksForTheLadder) {
  // The row is taken by its place in the chooser's list, so adding or moving a row there changes
  // what this index means; the name check catches that.
  const HomePopupRow& row = HomePopupChooser::rows()[5];
  EXPECT_STREQ(row.name, "wonder deals");
  // A last show at second 0 lies far back, so the waiting time cannot be what refuses the row
  // below.
  store("0*0*0");
  EXPECT_TRUE(row.applies());
  runEvent(0);
  EXPECT_FALSE(row.applies()) << "not outside the run";
}

// ---- the ladder ---------------------------------------------------------------------------

TEST_F(WonderDeals, AFreeDealMovesTheStoredLadderAtOnceAndTheRowsAfterTheMove) {
  store("5*0*0");
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  EXPECT_EQ(shownDeals(deals), (List{5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(deals->row(0)->timeline()->getCurrentFrame(), 150) << "the current row";
  EXPECT_EQ(deals->row(1)->timeline()->getCurrentFrame(), 0);
  EXPECT_EQ(deals->row(6)->timeline()->getCurrentFrame(), 1) << "the last row held at frame 1";
  EXPECT_FALSE(deals->overlay()->isVisible());
  const int coins = ItemCoins::getCoins();

  // Starts recording just before the tap, so the single commit with coins is the one made by the
  // grant. Coins and ladder step must be in it together, or a stop between two commits could leave
  // the deal paid and still current.
  testing_support::StoreCommits recorder;
  take(deals->row(0));
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2000) << "deal 5 pays at once";
  EXPECT_EQ(stored(), "6*0*0") << "stored with the grant";
  ASSERT_EQ(recorder.with(kCoinsKey).size(), 1u);
  EXPECT_EQ(recorder.with(kCoinsKey).front().count(kWonderDealsConfigKey), 1u) << "in one commit";
  EXPECT_FALSE(deals->row(0)->buyButton()->isEnabled());
  seconds(0.1f);
  EXPECT_TRUE(deals->overlay()->isVisible()) << "while the items fly";
  seconds(1.9f);
  EXPECT_FALSE(deals->overlay()->isVisible()) << "hidden once item 0 has arrived";
  // Row 0 was already turned off at the tap; the others follow when the move begins, so no deal
  // can be taken from a row in motion.
  for (int i = 1; i < Deals::kRows; ++i) EXPECT_FALSE(deals->row(i)->buyButton()->isEnabled()) << i;
  EXPECT_EQ(shownDeals(deals), (List{5, 6, 7, 8, 9, 10, 11})) << "during the move";
  seconds(2.1f);
  EXPECT_EQ(shownDeals(deals), (List{6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(stored(), "6*0*0") << "the move stores nothing more";
  // The row nodes are used again: after the move each returns to its own place and shows the next
  // deal, so row 0 stands at the top once more, now with deal 6.
  for (int i = 0; i < Deals::kRows; ++i) {
    EXPECT_TRUE(deals->row(i)->buyButton()->isEnabled()) << i;
    EXPECT_EQ(deals->row(i)->rowNode()->getPosition(), deals->rowPositions()[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(deals->row(6)->timeline()->getCurrentFrame(), 1);
}

TEST_F(WonderDeals, TheRowsMoveUpOneAfterAnotherToThePlaceAbove) {
  store("0*0*0");
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  deals->advanceDeals();
  // Row i starts 0.1667 s + (i - 1) × 0.15 s after the call and moves for 0.4167 s.
  seconds(0.1667f + 0.4167f);
  // Row 1 ends at 0.1667 + 0.4167 = 0.5834 s and row 2 at 0.7334 s. The first wait runs 36 ticks,
  // or 0.6 s, which lies between the two.
  EXPECT_EQ(deals->row(1)->rowNode()->getPosition(), deals->rowPositions()[0]);
  EXPECT_NE(deals->row(2)->rowNode()->getPosition(), deals->rowPositions()[1]);
  seconds(0.15f);
  EXPECT_EQ(deals->row(2)->rowNode()->getPosition(), deals->rowPositions()[1]);
  seconds(0.6f);
  // Row 6 ends at 0.1667 + 5 × 0.15 + 0.4167 = 1.3334 s. The three waits add up to 36 + 10 + 37 =
  // 83 ticks, about 1.38 s, just past it.
  EXPECT_EQ(deals->row(6)->rowNode()->getPosition(), deals->rowPositions()[5]);
  EXPECT_EQ(shownDeals(deals), (List{0, 1, 2, 3, 4, 5, 6})) << "nothing taken: the same deals come back";
}

// ---- the rows -------------------------------------------------------------------------------

TEST_F(WonderDeals, RowsShowTheirDealsPanelsPlacesAndPrices) {
  struct Case {
    int deal;
    int panel;
    List places;
    std::string price;
  };
  const Case cases[] = {
      {0, 1, {0, 7}, CsvText::getString(kWonderDealsTexts, 22)},
      {11, 2, {1, 2, 8, 9}, CsvText::getString(kWonderDealsTexts, 22)},
      {4, 4, {3, 4, 5, 6, 10, 11, 12, 13}, "$2.99"},
      {33, 4, {3, 4, 5, 6, 10, 11, 12, 13}, "$2.99"},
  };
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  Item* row = deals->row(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deal);
    row->deal = c.deal;
    row->refresh();
    for (int look = 0; look < 2; ++look)
      for (int items : {1, 2, 4})
        EXPECT_EQ(row->panel(look, items)->isVisible(), items == c.panel) << look << "/" << items;
    // Deals 4 and 33 fill the same places one after the other, so a single child also shows that a
    // refresh removes the earlier icon instead of adding to it.
    for (int place : c.places) EXPECT_EQ(row->slot(place)->getChildrenCount(), 1u) << place;
    EXPECT_EQ(row->priceLabel(0)->getString(), c.price);
    EXPECT_EQ(row->priceLabel(1)->getString(), c.price);
  }
  // If the text table had not loaded, the free deals' labels and the expected text would both be
  // empty and the checks above would pass for nothing.
  EXPECT_FALSE(CsvText::getString(kWonderDealsTexts, 22).empty());
}

// The tap on a paid deal sends the purchase message and writes the deal into the third entry, so
// the delivery knows later what to grant. The first entry stays at 4: the ladder moves with the
// grant, not with the tap.
TEST_F(WonderDeals, APaidDealSendsThePurchaseAndStoresItGrantingNothing) {
  store("4*0*0");
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  const Grants goods{{3, 2}, {4, 2}, {ItemStore::kCoins, 10000}, {1, 2}};
  const std::vector<int> before = counts(goods);
  take(deals->row(0));
  EXPECT_EQ(messages(), (std::vector<int>{96}));
  EXPECT_EQ(stored(), "4*0*4");
  expectGained(goods, before, 0);
  seconds(5);
  EXPECT_EQ(shownDeals(deals)[0], 4) << "the ladder waits for the delivery";

  // While the purchase waits, another tap keeps the deal it was made for.
  LayerCoinStore::addPendingPurchase(Deals::kProduct, true);
  // The delivery grants whatever deal is stored here. Were 12 to replace 4 while the purchase
  // waits, the payment for deal 4 would bring the goods of deal 12.
  Deals::setBoughtDeal(12);
  EXPECT_EQ(Deals::getBoughtDeal(), 4);
}

// A free and a paid deal are both tried further down the ladder. Neither may pay, send a message
// or change the list, or a player could pass over the deals above.
TEST_F(WonderDeals, OnlyTheTopRowTakesItsDeal) {
  store("0*0*0");
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  const int coins = ItemCoins::getCoins();
  take(deals->row(2));  // deal 2, free coins
  take(deals->row(4));  // deal 4, paid
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(stored(), "0*0*0");
}

// The four items are granted together at the tap and the flights are only for show. The ladder
// must move once for the deal and not once for each landing, which the extra 5 s check: the top
// row stays at 8 and the counts do not change.
TEST_F(WonderDeals, AFourItemFreeDealGrantsAllAtOnceFliesFourAndMovesOnce) {
  store("7*0*0");
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  const Grants goods{{6, 2}, {4, 2}, {0, 1}, {5, 2}};
  const std::vector<int> before = counts(goods);
  Item* top = deals->row(0);
  // The flights are children of the row, so the count before the tap is what the row must return
  // to.
  const std::size_t children = top->getChildrenCount();
  take(top);
  expectGained(goods, before, 1);
  EXPECT_EQ(top->getChildrenCount(), children + 4) << "four flights";
  seconds(kFreeDealSeconds);
  EXPECT_EQ(top->getChildrenCount(), children) << "the flights remove themselves";
  EXPECT_EQ(shownDeals(deals)[0], 8);
  seconds(5);
  EXPECT_EQ(shownDeals(deals)[0], 8) << "one move only";
  expectGained(goods, before, 1);
}

// The end of the event is handled twice. The first ladder's tap is refused when it comes, whatever
// its button looks like; the second ladder opens with 1 s left and has turned its buttons off by
// itself after 2 s.
TEST_F(WonderDeals, OutsideTheRunNoFreeDealIsGivenAndAnOpenLadderTurnsItsButtonsOff) {
  store("0*0*0");
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  runEvent(0);
  const int coins = ItemCoins::getCoins();
  take(deals->row(0));
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  EXPECT_EQ(stored(), "0*0*0");

  runEvent(1);
  Deals* late = open();
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->row(0)->buyButton()->isEnabled());
  seconds(2);
  for (int i = 0; i < Deals::kRows; ++i) EXPECT_FALSE(late->row(i)->buyButton()->isEnabled()) << i;
}

// ---- a deal taken once -----------------------------------------------------------------------

TEST_F(WonderDeals, AFreeDealClosedBeforeTheMoveIsNotGivenAgain) {
  store("0*0*0");
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  const int coins = ItemCoins::getCoins();
  take(deals->row(0));
  press(deals, deals->closeButton());
  seconds(0.4f);
  EXPECT_EQ(ladders(), 0);
  Deals* again = open();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(shownDeals(again)[0], 1) << "the next deal is current";
  EXPECT_EQ(ItemCoins::getCoins(), coins + 1000);
}

// The notification comes when the closing is done, not at the press: none after 19 ticks, one
// after 26. The second press must not add another. The observer holds a reference to the local
// counter and is removed before the test ends.
TEST_F(WonderDeals, TheClosePostsTheChoosersNextStep) {
  int posted = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCheckShowLayer,
                                                         [&posted](engine::Ref*) { ++posted; });
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  press(deals, deals->closeButton());
  press(deals, deals->closeButton());
  seconds(0.3f);
  EXPECT_EQ(posted, 0);
  seconds(0.1f);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(ladders(), 0);
  engine::NotificationCenter::getInstance()->removeObserver(this, kNotificationCheckShowLayer);
}

// A map holder with the icon's button, countdown holder and light holder.
engine::Node* iconHolder(engine::Node* scene) {
  engine::Node* holder = engine::Node::create();
  engine::ui::Button* button = engine::ui::Button::create();
  holder->addChild(button, 0, getNameById(385));
  engine::Node* countdown = engine::Node::create();
  countdown->addChild(engine::ui::Text::create("", "", 20), 0, "Text");
  button->addChild(countdown, 0, getNameById(298));
  button->addChild(engine::Node::create(), 0, getNameById(105));
  scene->addChild(holder);
  return holder;
}

// Binding fills the countdown at once and puts a light into its holder. The second press meets a
// ladder already open and adds none. When the event ends, the icon hides the whole holder within
// about a second, without a new bind.
TEST_F(WonderDeals, TheIconCountsDownOpensOneLadderAndHidesAtTheEnd) {
  auto* icon = WonderDealsIcon::create();
  engine::Node* holder = iconHolder(scene_);
  icon->bindNode(holder, scene_);
  EXPECT_EQ(icon->getName(), "WonderDealsIcon");
  EXPECT_TRUE(holder->isVisible());
  EXPECT_EQ(icon->countdown()->getString(), formatCountdown(kDay));
  EXPECT_NE(icon->button()->getChildByName(getNameById(105))->getChildByName("light"), nullptr);
  press(icon, icon->button());
  press(icon, icon->button());
  EXPECT_EQ(ladders(), 1) << "one ladder at a time";
  runEvent(0);
  seconds(1);
  EXPECT_FALSE(holder->isVisible());
}

// ---- the purchase-done popup and the delivery ------------------------------------------------

TEST_F(WonderDeals, ThePurchaseDonePopupGrantsTheBoughtDealOnceAndMovesTheLadderWithIt) {
  struct Case {
    const char* stored;
    Grants goods;
    const char* after;
  };
  const Case cases[] = {
      {"4*0*4", {{3, 2}, {4, 2}, {ItemStore::kCoins, 10000}, {1, 2}}, "5*0*4"},
      {"33*0*33", {{4, 2}, {6, 2}, {0, 1}, {3, 2}}, "34*0*33"},
      // A second purchase of a deal already moved past grants it without skipping a deal.
      {"5*0*4", {{3, 2}, {4, 2}, {ItemStore::kCoins, 10000}, {1, 2}}, "5*0*4"},
      {"0*0*-2", {{ItemStore::kCoins, 1000}}, "1*0*-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    store(c.stored);
    // Counted before the popup is created, so the grant is caught whether it comes with the
    // creation or with adding the popup to the scene.
    const std::vector<int> before = counts(c.goods);
    auto* popup = LayerWonderDealsComplete::create();
    ASSERT_NE(popup, nullptr);
    scene_->addChild(popup);
    expectGained(c.goods, before, 1);
    EXPECT_EQ(popup->shownItems(), static_cast<int>(c.goods.size()));
    EXPECT_EQ(stored(), c.after);
    popup->removeFromParent();
  }
}

// The player ends up with one moving ladder either way: one already open is used, otherwise the
// close opens one. The popup is held by a reference because it has left the scene by the time its
// parent is read.
TEST_F(WonderDeals, ClosingThePurchaseDonePopupOpensALadderWhenNoneIsOpenAndMovesIt) {
  for (bool ladderOpen : {true, false}) {
    SCOPED_TRACE(ladderOpen);
    store("4*0*4");
    if (ladderOpen) open();
    engine::RefPtr<LayerWonderDealsComplete> popup = LayerWonderDealsComplete::create();
    ASSERT_NE(popup, nullptr);
    scene_->addChild(popup.get(), 0, "LayerWonderDealsComplete");
    press(popup.get(), popup->okButton());
    seconds(0.34f);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(ladders(), 1);
    auto* deals = scene_->getChildByName<Deals>(getNameById(2535));
    ASSERT_NE(deals, nullptr);
    // Row 1's button is off only during a move, so this shows that the move began without a tap on
    // the ladder.
    EXPECT_FALSE(deals->row(1)->buyButton()->isEnabled()) << "moving";
    seconds(2.1f);
    EXPECT_EQ(shownDeals(deals)[0], 5);
    EXPECT_TRUE(deals->row(0)->buyButton()->isEnabled());
    // Without this the second round would find the ladder of the first and would not test the case
    // where none is open.
    deals->removeFromParent();
  }
}

// Runs in a SceneBase, which picks up the waiting purchase within about a second, opens the popup
// on itself and clears the pending mark. The cleared mark is what keeps the next three seconds
// from granting the 10000 coins again.
TEST_F(WonderDeals, TheDeliveryTakesProductFortySixOnceAndRefreshesTheOpenLadder) {
  SceneBase* base = SceneBase::createScene();
  ASSERT_NE(base, nullptr);
  scene_ = runScene(base);
  store("4*0*4");
  // Opened before the delivery, so it shows deal 4 and has to be brought up to date while it is on
  // screen.
  Deals* deals = open();
  ASSERT_NE(deals, nullptr);
  const int coins = ItemCoins::getCoins();
  LayerCoinStore::addPendingPurchase(Deals::kProduct, true);
  tick(kTicksPerSecond + 1);
  EXPECT_FALSE(LayerCoinStore::hasPendingPurchase(Deals::kProduct));
  EXPECT_EQ(ItemCoins::getCoins(), coins + 10000);
  EXPECT_NE(base->getChildByName("LayerWonderDealsComplete"), nullptr);
  EXPECT_EQ(shownDeals(deals)[0], 5) << "refreshed";
  tick(3 * kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 10000) << "granted once";
}

// A new run resets the stored list to 0*0*0, which would wipe the bought deal 4 before its goods
// arrive. So the scheduler may start the run only when no purchase is pending; otherwise the list
// must stay as it is, down to the last entry.
TEST_F(WonderDeals, TheSchedulerHoldsTheNextRunWhileABoughtDealWaits) {
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending);
    ActivityManager::actives.clear();
    ActivityManager::min = 0;
    ActivityManager::max = 0;
    setStringSetting(kActivityCountsKey, "");
    // The last run ended six days ago, outside its cooldown.
    Deals::endTime = -1;
    setDoubleSetting(kWonderDealsEndKey, getNowSecs() - 6 * kDay);
    // All three entries differ from zero, so a reset of any of them would show.
    store("9*5*4");
    if (pending) LayerCoinStore::addPendingPurchase(Deals::kProduct, true);
    LevelStore::setCurrentLevel(31);
    engine::Clock::setLocalTime(2026, 3, 10, 12, 0, 14);
    ActivityManager::startActivities();
    const bool started = std::find(ActivityManager::actives.begin(), ActivityManager::actives.end(),
                                   ActivityWonderDeals) != ActivityManager::actives.end();
    EXPECT_EQ(started, !pending);
    EXPECT_EQ(stored(), pending ? "9*5*4" : "0*0*0");
    // The pending mark is not part of the list and would stay set, so it is taken back by hand.
    if (pending) LayerCoinStore::addPendingPurchase(Deals::kProduct, false);
  }
  ActivityManager::actives.clear();
}

// The timeline is first moved to frame 12, as the arrow may already rest on frame 0 after binding
// and a refresh that did nothing would then go unnoticed.
TEST_F(WonderDeals, TheArrowRestsOnItsFirstFrame) {
  engine::Node* node = engine::Node::create();
  scene_->addChild(node);
  auto* arrow = WonderDealsArrow::create();
  arrow->bindNode(node, scene_);
  EXPECT_EQ(arrow->getName(), "WonderDealsArrow");
  ASSERT_NE(arrow->timeline(), nullptr);
  arrow->timeline()->gotoFrameAndPause(12);
  arrow->refresh();
  EXPECT_EQ(arrow->timeline()->getCurrentFrame(), 0);
}

}  // namespace
