/*
 * Covers the journey's shops, the popups after a purchase, the two board offers, the help and the
 * tile chest. Shops only send a message for a pack; the purchase popup, chosen by that message
 * number, grants the goods when it is created. The tile chest likewise stores its prize before its
 * popup exists. The tests therefore check the stored counts first, then close the popup or let it
 * play out and check that they have not changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/events/board/asia_journey_offers.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_chest_open.h"
#include "game/events/board/layer_asia_journey_help.h"
#include "game/events/board/layer_asia_journey_shop.h"
#include "game/events/board/layer_asia_journey_shop_complete.h"
#include "game/home/item_store.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/events/board/asia_journey_fixture.h"
#include "tests/support/java_messages.h"

namespace {

class AsiaJourneyPopups : public quillow::test::AsiaJourneyFixture {
 protected:
  // The base is set up first, then a fresh bridge is installed, so the recorded messages are those
  // of this test alone. The pointer is borrowed from the bridge.
  void SetUp() override {
    AsiaJourneyFixture::SetUp();
    java_ = &platform::JavaBridgeStandIn::installFresh();
  }
  void seconds(float s) { tick(static_cast<int>(s * kTicksPerSecond)); }
  platform::JavaBridgeStandIn* java_ = nullptr;
};

TEST_F(AsiaJourneyPopups, ShopsAskForTheirPacksAndStayOpen) {
  for (bool plainShop : {true, false}) {
    // Both branches need one common type, hence the cast to the base class.
    AsiaJourneyShop* shop = plainShop ? static_cast<AsiaJourneyShop*>(LayerAsiaJourneyShopDice::create())
                                      : LayerAsiaJourneyShopSuperDice::create();
    // Closing takes the shop out of the scene, so this reference keeps it alive for the later
    // getParent() check.
    engine::RefPtr<AsiaJourneyShop> kept(shop);
    scene->addChild(shop);
    tick(30);
    // Tags from 1 up are the packs and tag 0 closes. A pack tap must leave the shop in the scene,
    // which is why all packs can be tapped in one opening.
    for (int tag = 1; tag <= AsiaJourneyShop::kPacks; ++tag) {
      ASSERT_NE(shop->buttonWithTag(tag), nullptr);
      tapCentre(shop->buttonWithTag(tag));
    }
    tick();
    EXPECT_EQ(shop->getParent(), scene);
    tapCentre(shop->buttonWithTag(0));
    seconds(0.5f);
    EXPECT_EQ(shop->getParent(), nullptr);
  }
  // The plain shop opens first and sends 90 to 92, and the super dice shop then sends 93 to 95, in
  // the order of the tags.
  EXPECT_EQ(quillow::test::javaMessages(*java_), (std::vector<int>{90, 91, 92, 93, 94, 95}));
}

TEST_F(AsiaJourneyPopups, PurchaseDonePopupsGrantThePackAndTheBonusDiceAtOnce) {
  struct Case {
    int message;
    std::vector<int> filled;
    int dice;
    GameItem booster;
    int boosters;
  };
  // Packs fill either slots 0 to 2 or slots 3 to 6, and the largest pack of each shop, 92 and 95,
  // uses the second group. The record starts without dice, so the dice column is the whole grant,
  // bonus included.
  const std::vector<Case> cases{
      {90, {0, 1, 2}, 10, 2, 5}, {91, {0, 1, 2}, 14, 3, 4}, {92, {3, 4, 5, 6}, 20, 6, 5},
      {93, {0, 1, 2}, 11, 4, 2}, {94, {0, 1, 2}, 17, 3, 3}, {95, {3, 4, 5, 6}, 25, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const int now = getNowSecs();
    // Entry 5 is the end of the extra coins period and entry 6 that of the super dice period. Only
    // the first is running, so one pack must extend a period and the other must start one.
    storeEntries({{5, now + 600}, {6, 0}});
    const int boosters = ItemStore::getCount(c.booster);
    AsiaJourneyShopComplete* popup = nullptr;
    if (c.message <= 92) {
      // The message is static and read for the grant, so it is set before create().
      LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = c.message;
      popup = LayerAsiaJourneyShopExtraCoinsComplete::create();
    } else {
      LayerAsiaJourneyShopSuperDiceComplete::buyIndex = c.message;
      popup = LayerAsiaJourneyShopSuperDiceComplete::create();
    }
    scene->addChild(popup, 0, "done");
    EXPECT_TRUE(popup->granted());
    EXPECT_EQ(GameAsiaJourney::getDice(), c.dice);
    EXPECT_EQ(ItemStore::getCount(c.booster), boosters + c.boosters);
    for (int k = 0; k < AsiaJourneyShopComplete::kRewardSlots; ++k) {
      ASSERT_NE(popup->rewardSlot(k), nullptr);
      // Slots outside the list must stay empty, so a pack laid out in the wrong group fails as
      // well.
      const bool filled = std::find(c.filled.begin(), c.filled.end(), k) != c.filled.end();
      EXPECT_EQ(popup->rewardSlot(k)->getChildrenCount() > 0, filled) << "slot " << k;
    }
    if (c.message <= 92) {
      EXPECT_EQ(GameAsiaJourney::getExtraCoinsSecondsLeft(), 2400) << "10 minutes left and 30 more";
      EXPECT_EQ(GameAsiaJourney::getFreeDiceSecondsLeft(), 0);
    } else {
      EXPECT_EQ(GameAsiaJourney::getFreeDiceSecondsLeft(), 1800);
    }
    tick(30);
    tapCentre(popup->buttonWithTag(0));
    seconds(0.5f);
    // Closing the purchase popup is what brings up the dice popup, and the number of dice must be
    // the same before and after.
    auto* dice =
        dynamic_cast<LayerAsiaJourneyShopCompleteDice*>(scene->getChildByName("LayerAsiaJourneyShopCompleteDice"));
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(scene->getChildByName("done"), nullptr);
    EXPECT_EQ(dice->showsSuperDie(), c.message > 92);
    EXPECT_EQ(GameAsiaJourney::getDice(), c.dice) << "the dice popup only shows the bonus";
    dice->removeFromParent();
  }
}

TEST_F(AsiaJourneyPopups, AnUnknownPurchaseGrantsNothingAndExtendsNoPeriod) {
  // 93 and 95 are real packs but belong to the super dice popup, so the extra coins popup has to
  // refuse them just as it refuses 0.
  for (int message : {0, 93, 95}) {
    SCOPED_TRACE(message);
    storeEntries({});
    LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = message;
    auto* popup = LayerAsiaJourneyShopExtraCoinsComplete::create();
    scene->addChild(popup, 0, "done");
    EXPECT_FALSE(popup->granted());
    EXPECT_EQ(GameAsiaJourney::getDice(), 0);
    EXPECT_EQ(GameAsiaJourney::getExtraCoinsSecondsLeft(), 0);
    for (int k = 0; k < AsiaJourneyShopComplete::kRewardSlots; ++k)
      EXPECT_EQ(popup->rewardSlot(k)->getChildrenCount(), 0u);
    tick(30);
    tapCentre(popup->buttonWithTag(0));
    tick(kTicksPerSecond);
    EXPECT_EQ(scene->getChildByName("done"), nullptr);
    EXPECT_EQ(scene->getChildByName("LayerAsiaJourneyShopCompleteDice"), nullptr) << "no bonus dice to show";
  }
}

TEST_F(AsiaJourneyPopups, OffersTakeTurnsByMinuteUnlessAPeriodRuns) {
  struct Case {
    bool extraCoins;
    bool own;
    bool other;
    int minute;
    bool shows;
  };
  // With no period running, minute 14 belongs to the extra coins offer and minute 15 to the other.
  // A running period shows its own offer at any minute and hides the other, and with both running
  // both show.
  const std::vector<Case> cases{
      {true, false, false, 14, true},  {false, false, false, 14, false}, {true, false, false, 15, false},
      {false, false, false, 15, true}, {true, true, false, 15, true},    {false, false, true, 15, false},
      {true, true, true, 7, true},     {false, true, true, 7, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AsiaJourneyOffer::showsAt(c.extraCoins, c.own, c.other, c.minute), c.shows)
        << c.extraCoins << c.own << c.other << c.minute;
}

TEST_F(AsiaJourneyPopups, ARunningOfferOnlyPopsItsTipWhileDiceAreLeft) {
  const int now = getNowSecs();
  struct Case {
    int dice;
    bool shop;
  };
  // The super dice period runs in both cases. With 3 dice a tap only pops the tip, and with none
  // it opens the shop.
  for (const Case& c : std::vector<Case>{{3, false}, {0, true}}) {
    SCOPED_TRACE(c.dice);
    storeEntries({{1, c.dice}, {6, now + 600}});
    auto* board = GameAsiaJourney::create();
    scene->addChild(board, 0, "GameAsiaJourney");
    tick();
    auto* offer = dynamic_cast<AsiaJourneyOffer*>(board->getChildByName("AsiaJourneySuperDice"));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->holder()->isVisible());
    EXPECT_FALSE(board->offerHolder(0)->isVisible()) << "the other offer hides while a period runs";
    tapCentre(offer->offerButton());
    seconds(0.3f);
    EXPECT_EQ(scene->getChildByName("LayerAsiaJourneyShopSuperDice") != nullptr, c.shop);
    // The tip counts as shown when its scale is above 0, so exactly one of shop and tip may
    // appear.
    EXPECT_EQ(offer->tip()->getScale() > 0, !c.shop);
    for (engine::Node* child : std::vector<engine::Node*>(scene->getChildren())) child->removeFromParent();
  }
}

TEST_F(AsiaJourneyPopups, TheHelpShowsItsRulesAndCloses) {
  auto* help = LayerAsiaJourneyHelp::create();
  // Holds the help past its own removal, so that its parent can still be read.
  engine::RefPtr<LayerAsiaJourneyHelp> kept(help);
  scene->addChild(help);
  seconds(2);
  ASSERT_NE(help->buttonWithTag(0), nullptr);
  tapCentre(help->buttonWithTag(0));
  seconds(0.5f);
  EXPECT_EQ(help->getParent(), nullptr);
}

// A tile chest's prize is stored as it is decided, without a board too; the
// popup and its payout only show it, and nothing more is stored when it goes.
TEST_F(AsiaJourneyPopups, ATileChestStoresItsPrizeAsItOpens) {
  for (int prize = 0; prize < LayerAsiaJourneyChestOpen::kPrizes; ++prize) {
    // The balloon is skipped, so this test says nothing about how that prize is handled.
    if (prize == LayerAsiaJourneyChestOpen::kBalloonPrize) continue;
    SCOPED_TRACE(prize);
    const auto at = static_cast<std::size_t>(prize);
    const GameItem item = LayerAsiaJourneyChestOpen::rewardItems[at];
    const int count = LayerAsiaJourneyChestOpen::rewardItemCount[at];
    const bool extra = LayerAsiaJourneyChestOpen::isExtraCoinsPrize(prize);
    // The journey's dice (item 39) and extra coins live in the journey's own record.
    auto held = [&] {
      // The extra coins prize is told by its index and must be tested first, before the item
      // number decides between the journey's dice and the item store.
      if (extra) return GameAsiaJourney::getExtraCoins();
      return item == 39 ? GameAsiaJourney::getDice() : ItemStore::getCount(item);
    };
    const int before = held();
    // The queued draw makes the chest pick this prize, so the loop covers each prize in turn
    // instead of a random one.
    drawInTurn({prize});
    const int stored = LayerAsiaJourneyChestOpen::storePrize(nullptr);
    EXPECT_EQ(stored, prize);
    EXPECT_EQ(held(), before + count) << "stored as the chest is decided";
    // The popup is given the prize already stored and must not draw again. The reference keeps it
    // alive after it leaves the scene by itself.
    engine::RefPtr<LayerAsiaJourneyChestOpen> chest(LayerAsiaJourneyChestOpen::create(stored));
    ASSERT_NE(chest, nullptr);
    scene->addChild(chest.get());
    EXPECT_EQ(held(), before + count) << "opening it stores nothing";
    seconds(8);
    EXPECT_EQ(chest->getParent(), nullptr) << "the payout shown, the popup gone";
    EXPECT_EQ(held(), before + count) << "the payout stores nothing more";
  }
}

}  // namespace
