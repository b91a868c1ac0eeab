/*
 * Checks how bought products are handed over while a scene runs. A purchase is first stored as a
 * pending unit in the key-value store; about once a second the scene takes a unit, grants its
 * goods and shows a popup. The tests buy, step the engine by seconds and compare coins, items,
 * dice and pending units with their earlier values. They also hold the scene to its limits: a
 * second unit waits for the next run, an unknown product stays pending, and a unit is stored
 * together with its goods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/board/layer_gameplay.h"
#include "game/core/csv_text.h"
#include "game/core/layer_message_popup.h"
#include "game/core/settings.h"
#include "game/core/name_table.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_asia_journey_shop.h"
#include "game/events/board/layer_dream_dash_offer.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_jigsaw_complete.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/layer_wish_wheel_collect.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/merge/item_blue_chest.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/purchase_popups.h"
#include "game/minigames/layer_mini_game_buy_complete.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/store_commits.h"

namespace {

constexpr int kTicksPerSecond = 60;

class PurchaseDelivery : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The record of popup calls is shared by the tests, and several of them compare it as a whole.
    purchasePopupCalls().clear();
    scene = SceneBase::createScene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
  }

  // Adds units without granting anything: after buy(17, 2) two units wait, and it takes two runs
  // of the scene to hand them over.
  static void buy(int product, int times = 1) {
    for (int i = 0; i < times; ++i) LayerCoinStore::addPendingPurchase(product, true);
  }
  static int pending(int product) {
    // A product with no stored entry reads as 0, the same as one whose units have all been
    // delivered.
    return engine::KeyValueStore::getInstance()->getIntegerForKey(LayerCoinStore::pendingPurchaseKey(product), 0);
  }
  // Looks at direct children of the scene by their dynamic type, so objects of derived classes
  // count as well.
  template <typename T>
  int countChildren() const {
    int n = 0;
    for (engine::Node* child : scene->getChildren())
      if (dynamic_cast<T*>(child)) ++n;
    return n;
  }
  // One second of ticks gives the scene one delivery run, so the number of calls is the number of
  // runs a test allows.
  void second() { tick(kTicksPerSecond); }

  SceneBase* scene = nullptr;
};

TEST_F(PurchaseDelivery, CoinPacksOnePerTickEachWithItsMessageShowingTheAmount) {
  const int coins = ItemCoins::getCoins();
  buy(1);
  buy(2);
  second();
  // Product 1 brings 15000 and product 2 must wait. The next run adds its 50000, which makes 65000
  // in all.
  EXPECT_EQ(ItemCoins::getCoins(), coins + 15000);
  EXPECT_EQ(pending(1), 0);
  EXPECT_EQ(pending(2), 1);
  ASSERT_EQ(countChildren<LayerMessagePopup>(), 1);
  second();
  EXPECT_EQ(ItemCoins::getCoins(), coins + 65000);
  EXPECT_EQ(pending(2), 0);
  std::vector<std::string> bodies;
  for (engine::Node* child : scene->getChildren())
    if (auto* popup = dynamic_cast<LayerMessagePopup*>(child))
      if (popup->getMessageText()) bodies.push_back(popup->getMessageText()->getString());
  // The first popup is still in the scene after the second run, so the list holds both amounts in
  // order of delivery.
  EXPECT_EQ(bodies, (std::vector<std::string>{"15000", "50000"}));
}

TEST_F(PurchaseDelivery, OnePerRunGroupsDeliverTheirFirstPendingProductEachTick) {
  struct Case {
    int first;
    int second;
  };
  // Both products of a pair wait at the same time. The run takes 26 and leaves 28 for the next
  // one, and likewise 24 before 25.
  for (const Case c : {Case{26, 28}, Case{24, 25}}) {
    SCOPED_TRACE(c.first);
    buy(c.first);
    buy(c.second);
    second();
    EXPECT_EQ(pending(c.first), 0);
    EXPECT_EQ(pending(c.second), 1);
    second();
    EXPECT_EQ(pending(c.second), 0);
  }
}

TEST_F(PurchaseDelivery, ChestPacksGrantAKindTwoChestAndFiftyThousandCoinsEach) {
  const int coins = ItemCoins::getCoins();
  buy(24);
  buy(25);
  second();
  EXPECT_EQ(ItemBlueChest::getChestCount(2), 1);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 50000);
  second();
  EXPECT_EQ(ItemBlueChest::getChestCount(2), 2);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 100000);
  // Both packs give chests of kind 2, so the count of kind 1 must not move.
  EXPECT_EQ(ItemBlueChest::getChestCount(1), 0);
  EXPECT_EQ(purchasePopupCalls(),
            (std::vector<std::string>{"LayerMergeStoreComplete::init type 2", "LayerMergeStoreComplete::init type 2"}));
}

TEST_F(PurchaseDelivery, TheMiniGamePopupIsToldItsAmountsAndTheTicketsGoToTheMagicPair) {
  // A static member, set to a known value so that nothing from an earlier popup carries over.
  LayerMiniGameBuyComplete::type = 0;
  const int coins = ItemCoins::getCoins();
  const int boosters = ItemStore::getCount(0);
  buy(28);
  second();
  EXPECT_EQ(ItemCoins::getCoins(), coins + 40000);
  EXPECT_EQ(ItemStore::getCount(0), boosters + 6);
  // The read falls back to 0, not 30, so the 30 starting tickets must have been stored along with
  // the 240 from the pack.
  EXPECT_EQ(engine::KeyValueStore::getInstance()->getIntegerForKey("magicpair_run_ticket", 0), 30 + 240);
  // The comparison also fixes the order: init runs first, and the amounts and items are set
  // afterwards.
  EXPECT_EQ(purchasePopupCalls(), (std::vector<std::string>{"LayerMiniGameBuyComplete::init",
                                                            "LayerMiniGameBuyComplete::setRewardCounts 6 40000 240",
                                                            "LayerMiniGameBuyComplete::setRewardItems 0 14 20"}));
}

TEST_F(PurchaseDelivery, ABundleBoughtTwiceIsDeliveredTwiceOnTwoTicks) {
  const int coins = ItemCoins::getCoins();
  const int boosters = ItemStore::getCount(6);
  buy(17, 2);
  second();
  EXPECT_EQ(pending(17), 1);
  second();
  EXPECT_EQ(pending(17), 0);
  // A third run with nothing pending must add nothing: the totals stay at twice 70000 coins and
  // twice 2 of item 6.
  second();
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2 * 70000);
  EXPECT_EQ(ItemStore::getCount(6), boosters + 4);
  EXPECT_EQ(countChildren<LayerPurchaseComplete>(), 2);
}

TEST_F(PurchaseDelivery, ADicePackWithoutItsScreenStillGrantsAndShowsItsOffer) {
  const int dice = GameDreamDash::getDiceCount();
  const int boosters = ItemStore::getCount(6);
  // No dice screen has been added to the scene, so the grant can't depend on one being open.
  buy(22);
  second();
  EXPECT_EQ(GameDreamDash::getDiceCount(), dice + 20);
  EXPECT_EQ(ItemStore::getCount(6), boosters + 15);
  ASSERT_EQ(countChildren<LayerDreamDashOffer>(), 1);
  EXPECT_EQ(purchasePopupCalls(), (std::vector<std::string>{"LayerDreamDashOffer::show 2"}));
}

TEST_F(PurchaseDelivery, UnknownProductsStayPending) {
  buy(99);
  const int coins = ItemCoins::getCoins();
  // Three runs pass over the unit. It is neither used up nor paid, so the purchase isn't lost.
  tick(3 * kTicksPerSecond);
  EXPECT_EQ(pending(99), 1);
  EXPECT_EQ(ItemCoins::getCoins(), coins);
  EXPECT_TRUE(purchasePopupCalls().empty());
}

TEST_F(PurchaseDelivery, JourneyDicePacksGrantOnceThroughTheirPopups) {
  struct Case {
    int product;
    const char* popup;
    int dice;  // the pack's and the five bonus dice
    bool plainShopStays;
  };
  const Case cases[] = {
      {40, "LayerAsiaJourneyShopExtraCoinsComplete", 10, false},
      {45, "LayerAsiaJourneyShopSuperDiceComplete", 25, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // The dice are compared as absolute numbers below, so dice left from the case before would
    // spoil the sums.
    GameAsiaJourney::configs.clear();
    setStringSetting(kAsiaJourneyConfigKey, "");
    auto* plainShop = LayerAsiaJourneyShopDice::create();
    // Stands in the scene under the name that the checks below look up: after product 40 it is
    // gone, after 45 it is still there.
    scene->addChild(plainShop, 0, getNameById(2979));
    const int item2 = ItemStore::getCount(2);
    buy(c.product, 2);
    second();
    EXPECT_EQ(pending(c.product), 1) << "one purchase a run";
    EXPECT_EQ(GameAsiaJourney::getDice(), c.dice);
    EXPECT_EQ(scene->getChildByName(getNameById(2979)) != nullptr, c.plainShopStays);
    second();
    EXPECT_EQ(pending(c.product), 0);
    // For product 40 the dice go from 10 to 20, for 45 from 25 to 50. A grant made by both the
    // scene and the popup would give more.
    EXPECT_EQ(GameAsiaJourney::getDice(), 2 * c.dice) << "each purchase grants once";
    if (c.product == 40) {
      // Two units at five of item 2 each.
      EXPECT_EQ(ItemStore::getCount(2), item2 + 10);
    }
    int popups = 0;
    for (engine::Node* child : scene->getChildren())
      if (child->getName() == c.popup) ++popups;
    EXPECT_EQ(popups, 2);
    // Iterates over a copy, because removeFromParent changes the scene's own list of children.
    // With shop and popups gone, the next case counts from zero.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren()))
      if (child->getName() == c.popup || child->getName() == getNameById(2979)) child->removeFromParent();
  }
  // The configs are static and would outlive this test.
  GameAsiaJourney::configs.clear();
}

TEST_F(PurchaseDelivery, JigsawDicePacksGrantOnceThroughTheirPopup) {
  struct Case {
    int product, message;
    int coins, item0, item1, item2, dice;
    const char* label;
    std::vector<int> filledSlots;
  };
  const Case cases[] = {
      {37, 87, 20000, 0, 2, 0, 3, "x3", {0, 1}},
      {38, 88, 40000, 5, 0, 0, 6, "x6", {0, 1}},
      {39, 89, 80000, 5, 0, 10, 10, "x10", {2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // Leaves one die to start with, hence the 1 + c.dice below: product 37 ends at 4.
    setStringSetting(kJigsawConfigKey, "0*1");
    // The configs in memory are static too and would otherwise still hold the dice of the case
    // before.
    LayerJigsaw::configs.clear();
    // The open screen counts the pack's dice at once.
    LayerJigsaw* screen = LayerJigsaw::create();
    scene->addChild(screen, 0, "LayerJigsaw");
    const int coins = ItemCoins::getCoins(), i0 = ItemStore::getCount(0), i1 = ItemStore::getCount(1),
              i2 = ItemStore::getCount(2);
    buy(c.product);
    second();
    EXPECT_EQ(pending(c.product), 0);
    EXPECT_EQ(LayerJigsawComplete::buyIndex, c.message);
    ASSERT_NE(screen->diceText(), nullptr);
    EXPECT_EQ(screen->diceText()->getString(), std::to_string(1 + c.dice));
    auto* popup = dynamic_cast<LayerJigsawComplete*>(scene->getChildByName("LayerJigsawComplete"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->granted());
    ASSERT_NE(popup->diceLabel(), nullptr);
    EXPECT_EQ(popup->diceLabel()->getString(), c.label);
    for (int k = 0; k < 5; ++k) {
      ASSERT_NE(popup->rewardSlot(k), nullptr);
      // One slot is filled for each kind of goods besides the dice. Product 37 has coins and item
      // 1 and fills two; product 39 has coins, item 0 and item 2 and fills three. Slots outside
      // the list must stay empty.
      const bool filled = std::find(c.filledSlots.begin(), c.filledSlots.end(), k) != c.filledSlots.end();
      EXPECT_EQ(popup->rewardSlot(k)->getChildrenCount() > 0, filled) << "slot " << k;
    }
    // Further runs go by before the goods are counted, so a second grant by the popup or the scene
    // would show up.
    tick(3 * kTicksPerSecond);
    EXPECT_EQ(ItemCoins::getCoins() - coins, c.coins);
    EXPECT_EQ(ItemStore::getCount(0) - i0, c.item0);
    EXPECT_EQ(ItemStore::getCount(1) - i1, c.item1);
    EXPECT_EQ(ItemStore::getCount(2) - i2, c.item2);
    EXPECT_EQ(LayerJigsaw::getDice(), 1 + c.dice);
    // Its close removes it and posts nothing.
    std::vector<std::string> posts;
    auto* centre = engine::NotificationCenter::getInstance();
    auto previous = centre->setPostWatcher([&posts](const std::string& name) { posts.push_back(name); });
    ASSERT_NE(popup->closeButton(), nullptr);
    tapCentre(popup->closeButton());
    tick(kTicksPerSecond / 2);
    // Put back before posts goes out of scope, since the watcher refers to it.
    centre->setPostWatcher(previous);
    EXPECT_EQ(scene->getChildByName("LayerJigsawComplete"), nullptr);
    EXPECT_TRUE(posts.empty());
    // Each case adds its own screen under the same name, so the old one must go first.
    screen->removeFromParent();
  }
}

TEST_F(PurchaseDelivery, WishWheelBundlesPayOnceEachAtTheWheelsValueAndReset) {
  // Two bought bundles: one a second, each through its own collect popup, with the wheel closed.
  setIntSetting(kWishWheelValueKey, 70);
  setIntSetting(kWishWheelTicketsKey, 3);
  setIntSetting(kWishWheelSpinsKey, 4);
  buy(31, 2);
  const int coins = ItemCoins::getCoins();
  const int boosters = ItemStore::getCount(0);
  second();
  EXPECT_EQ(pending(31), 1);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 30000);
  EXPECT_EQ(ItemStore::getCount(0), boosters + 3);
  ASSERT_EQ(countChildren<LayerWishWheelCollect>(), 1);
  EXPECT_NE(scene->getChildByName(kWishWheelCollectName), nullptr);
  EXPECT_EQ(LayerWishWheel::getTickets(), 10);
  EXPECT_EQ(LayerWishWheel::getValue(), 30);
  EXPECT_EQ(LayerWishWheel::getSpinTimes(), 0);
  second();
  EXPECT_EQ(pending(31), 0);
  // At value 30 the bundle gives 23000 coins and 2 of item 0, against 30000 and 3 at value 70.
  // Together that makes 53000.
  EXPECT_EQ(ItemCoins::getCoins(), coins + 30000 + 23000);
  EXPECT_EQ(ItemStore::getCount(0), boosters + 3 + 2);
  EXPECT_EQ(countChildren<LayerWishWheelCollect>(), 2);
  // Nothing more is paid on later seconds.
  tick(3 * kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 53000);
}

// A delivery takes its unit, grants its goods and resets its event in one
// store commit: a killed app keeps either all of it or none.
TEST_F(PurchaseDelivery, AUnitItsGoodsAndItsEventsResetLandInOneCommit) {
  struct Case {
    int product;
    std::vector<std::string> withTheUnit;
  };
  const Case cases[] = {
      {31, {kCoinsKey, kWishWheelTicketsKey, kWishWheelValueKey, kWishWheelSpinsKey}},
      {30, {kCoinsKey, kMagicalSaleConfigKey}},
      {1, {kCoinsKey}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // Written anew for each case, because a delivery resets its event and would leave the next
    // case with changed values.
    setIntSetting(kWishWheelValueKey, 70);
    setIntSetting(kWishWheelTicketsKey, 3);
    setIntSetting(kWishWheelSpinsKey, 4);
    setStringSetting(kMagicalSaleConfigKey, "3*2*5*1");
    buy(c.product, 1);
    // Created after the purchase, so the write that added the unit isn't recorded and the
    // delivery's commit is the one left to find.
    testing_support::StoreCommits recorder;
    second();
    const std::string unit = LayerCoinStore::pendingPurchaseKey(c.product);
    const auto commits = recorder.with(unit);
    ASSERT_EQ(commits.size(), 1u) << "the unit is taken once";
    for (const std::string& key : c.withTheUnit) EXPECT_TRUE(commits[0].count(key)) << key;
    // The other half of the rule: a commit without the unit must not contain one of these keys.
    // Coins stored in a commit of their own would fail here.
    for (const auto& keys : recorder.commits())
      for (const std::string& key : c.withTheUnit)
        EXPECT_TRUE(keys.count(unit) || !keys.count(key)) << key << " written apart from the unit";
    // Clears away the popups of this case, again over a copy of the list.
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }
}

TEST_F(PurchaseDelivery, WishWheelCollectLeadsToTheKeepSpinningPopup) {
  buy(31);
  second();
  auto* collect = dynamic_cast<LayerWishWheelCollect*>(scene->getChildByName(kWishWheelCollectName));
  ASSERT_NE(collect, nullptr);
  ASSERT_NE(collect->okButton(), nullptr);
  // Read after the delivery, so the check at the end shows that closing the popup pays nothing
  // more.
  const int coins = ItemCoins::getCoins();
  tapCentre(collect->okButton());
  tick(kTicksPerSecond / 2);
  EXPECT_EQ(scene->getChildByName(kWishWheelCollectName), nullptr);
  EXPECT_NE(scene->getChildByName(kWishWheelKeepSpinningName), nullptr);
  EXPECT_EQ(ItemCoins::getCoins(), coins);
}

TEST_F(PurchaseDelivery, TheCoinStoreOpensOnRequestAndItsLabelFollowsACoinPack) {
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
  // No tick lies between the post and this lookup, so the store has to open within the post
  // itself.
  auto* store = dynamic_cast<LayerCoinStore*>(scene->getChildByName("LayerCoinStore"));
  ASSERT_NE(store, nullptr);
  engine::Node* coins = store->getChildren()
                            .front()
                            ->getChildByName("Holder_panel")
                            ->getChildByName("Panel_main")
                            ->getChildByName("Button_add_coins");
  ASSERT_NE(coins, nullptr);
  auto* label = coins->getChildByName<engine::ui::Text>("Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), CsvText::formatThousands(ItemCoins::getCoins()));
  // The store stays open during the delivery, so its label has to change without being built
  // again.
  buy(3);
  second();
  EXPECT_EQ(label->getString(), CsvText::formatThousands(ItemCoins::getCoins()));
  // A lower bound, as the balance before the pack isn't recorded here.
  EXPECT_GE(ItemCoins::getCoins(), 100000);
}

TEST_F(PurchaseDelivery, AReplacedSceneHearsNothingAndDeliversNothing) {
  // Holds the old scene across the switch, so its last reference held by this test is dropped on
  // purpose, after the new scene is running.
  engine::RefPtr<SceneBase> gone = scene;
  SceneBase* next = SceneBase::createScene();
  runScene(next);
  gone = nullptr;
  scene = next;
  // The notification reaches only the running scene's observer.
  engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
  EXPECT_NE(next->getChildByName("LayerCoinStore"), nullptr);
  // One delivery per tick of the running scene only.
  buy(17, 2);
  second();
  // Two units were waiting and one is left. Had the old scene still delivered as well, none would
  // be.
  EXPECT_EQ(pending(17), 1);
}

TEST_F(PurchaseDelivery, AFullRandomPoolStaysAsItIs) {
  // Fills the pool exactly to its target with one value. Comparing the whole vector catches added
  // numbers as well as replaced ones.
  LayerGameplay::rands.assign(SceneBase::kRandomPoolTarget, 7);
  second();
  EXPECT_EQ(LayerGameplay::rands, std::vector<int>(SceneBase::kRandomPoolTarget, 7));
  // The pool is static, so the sevens must not reach later tests.
  LayerGameplay::rands.clear();
}

}  // namespace
