// The merge shop: the daily discount's on and off days, the coin chest that is
// added with its charge, and the information tip the buttons share.
#include "game/merge/layer_merge_store.h"

#include <string>

#include "engine/core/notification_center.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/home/item_coins.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/node_merge_tip.h"
#include "tests/game/merge/merge_fixture.h"

namespace {

class MergeStore : public MergeFixture {
 protected:
  // The observer is registered in a process-wide centre under this fixture's address and its
  // callback captures this, so it has to go before the fixture is destroyed, or a later post would
  // call into a dead object.
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(&coinShopAsks);
    MergeFixture::TearDown();
  }
  LayerMergeStore* openStore() {
    LayerMergeStore* shop = LayerMergeStore::create();
    scene->addChild(shop, 0, "LayerMergeStore");
    return shop;
  }
  // The counter's own address serves as the observer's identity, which lets TearDown remove it
  // without keeping a handle.
  void watchCoinShop() {
    engine::NotificationCenter::getInstance()->addObserver(&coinShopAsks, "show_coins_store",
                                                           [this](engine::Ref*) { ++coinShopAsks; });
  }
  int coinShopAsks = 0;
};

TEST_F(MergeStore, DiscountRunsADayThenRestsADay) {
  const int now = getNowSecs();
  struct Case {
    const char* what;
    int storedEnd;
    int left, endAfter;
  };
  // The stored number is the second at which the discount ends. Up to 86399 seconds after it the
  // shop rests and keeps the value; at 86400 a new day starts and the end moves to now + 86400. An
  // end 86401 ahead is more than any start can store, so it is replaced the same way.
  const Case cases[] = {
      {"first opening", 0, 86400, now + 86400},
      {"running", now + 100, 100, now + 100},
      {"a whole day left", now + 86400, 86400, now + 86400},
      {"at the end", now, 0, now},
      {"a day less a second after", now - 86399, 0, now - 86399},
      {"a day after", now - 86400, 86400, now + 86400},
      {"end too far ahead", now + 86401, 86400, now + 86400},
  };
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_store_disconut", c.storedEnd);
    EXPECT_EQ(LayerMergeStore::getDiscountSecondsLeft(), c.left) << c.what;
    EXPECT_EQ(store()->getIntegerForKey("merge_store_disconut"), c.endAfter) << c.what;
  }
  // An end equal to now is the first second of the rest day, so opening the shop must not start a
  // new discount.
  store()->setIntegerForKey("merge_store_disconut", now);
  LayerMergeStore* shop = openStore();
  EXPECT_FALSE(shop->isDiscountShown()) << "the pack of tag 7 is hidden on a day off";
}

TEST_F(MergeStore, CoinChestNeedsItsPriceAndIsAddedWithTheCharge) {
  watchCoinShop();
  struct Case {
    int coins;
    int taps;
    int coinsAfter, chestsAdded, coinShopAsked;
  };
  // The chest costs 4000. With 7999 coins the first tap pays and leaves 3999, and the second adds
  // no chest but asks for the coin shop once.
  const Case cases[] = {{3999, 1, 3999, 0, 1}, {4000, 1, 0, 1, 0}, {8000, 2, 0, 2, 0}, {7999, 2, 3999, 1, 1}};
  for (const Case& c : cases) {
    coinShopAsks = 0;
    store()->setIntegerForKey("goldCount", c.coins);
    // Chests from earlier rows stay in the store, so each row compares against its own starting
    // count.
    const int chests = ItemBlueChest::getChestCount(0);
    LayerMergeStore* shop = openStore();
    for (int i = 0; i < c.taps; ++i) shop->press(1);
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter) << c.coins;
    EXPECT_EQ(ItemBlueChest::getChestCount(0), chests + c.chestsAdded) << c.coins << ": added at once";
    EXPECT_EQ(coinShopAsks, c.coinShopAsked) << c.coins;
    // This gives the chest's flight time to land. If the landing added a chest as well, the count
    // would now be one too high.
    seconds(1.5);
    EXPECT_EQ(ItemBlueChest::getChestCount(0), chests + c.chestsAdded) << c.coins << ": the landing adds nothing more";
    shop->removeFromParent();
  }
}

TEST_F(MergeStore, ClosedDuringTheFlightKeepsTheChest) {
  store()->setIntegerForKey("goldCount", 4000);
  const int chests = ItemBlueChest::getChestCount(0);
  LayerMergeStore* shop = openStore();
  shop->press(1);
  // The shop is closed while the chest is still flying. The reward must not depend on the flight's
  // end, since the node that runs it goes away with the popup.
  shop->press(0);
  seconds(0.5);
  EXPECT_EQ(scene->getChildByName("LayerMergeStore"), nullptr);
  seconds(2);
  EXPECT_EQ(ItemBlueChest::getChestCount(0), chests + 1);
  EXPECT_EQ(ItemCoins::getCoins(), 0);
}

TEST_F(MergeStore, InformationButtonsReuseOneTip) {
  LayerMergeStore* shop = openStore();
  shop->press(4);
  NodeMergeTip* tip = shop->getTip();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->getShownText(), getStringById(417));
  shop->press(6);
  // Comparing pointers shows that the second button changes the text of the existing tip and does
  // not stack a new one on it.
  EXPECT_EQ(shop->getTip(), tip);
  EXPECT_EQ(tip->getShownText(), getStringById(419));
}

}  // namespace
