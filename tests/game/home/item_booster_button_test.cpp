/*
 * Binds the booster buttons and the perk timer to their layouts in a running scene and checks what
 * they show, spend and open. A case writes the level, the counts or the coins first, then binds,
 * because the button takes its enabled state and labels at that point. A press goes straight to
 * the touch handler, and the outcome is read back from the settings-backed stores, the holder's
 * nodes and the counter of coin shop requests.
 */
#include "game/home/item_booster_button.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "engine/ui/text.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/item_unlimited_timer.h"
#include "game/level/level_store.h"
#include "game/shop/layer_coin_reward_small.h"
#include "tests/support/content_fixture.h"

namespace {

class BoosterButtons : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene_ = runScene();
    // Fixes the price of booster 0 for the purchase test: 700 coins buy it and 699 do not.
    LevelStore::wildCost = 700;
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationShowCoinsStore,
                                                           [this](engine::Ref*) { ++coinStoreAsks; });
  }
  void TearDown() override {
    // The observer's lambda captures this fixture, so it has to be gone before the fixture is
    // destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // A static outlives the test, so the price must not leak into the next one.
    LevelStore::wildCost = 0;
    ContentFixture::TearDown();
  }
  // Each call adds another holder to the scene, and earlier ones stay. Nodes are therefore looked
  // up through the item's own holder, not by name from the scene.
  template <class Button>
  Button* bind(int layoutSlot) {
    engine::Node* holder = engine::LayoutReader::createNode(getNameById(layoutSlot));
    EXPECT_NE(holder, nullptr);
    scene_->addChild(holder);
    Button* button = Button::create();
    button->bindNode(holder, scene_);
    return button;
  }
  // Sends both halves of a tap to onTouch directly, so neither hit testing nor the widget's
  // enabled flag takes part.
  static void press(ItemBoosterButtonBase* item) {
    item->onTouch(item->button(), engine::ui::TouchEventType::BEGAN);
    item->onTouch(item->button(), engine::ui::TouchEventType::ENDED);
  }
  static engine::Node* count(ItemBoosterButtonBase* item) { return item->holder()->getChildByName("Node_count"); }
  static engine::ui::Text* price(ItemBoosterButtonBase* item) {
    return item->holder()
        ->getChildByName("Holder_panel")
        ->getChildByName("Node_price")
        ->getChildByName<engine::ui::Text>("Text");
  }
  engine::Scene* scene_ = nullptr;
  int coinStoreAsks = 0;
};

TEST_F(BoosterButtons, EachButtonUnlocksAtItsLevel) {
  struct Case {
    const char* name;
    int layoutSlot;
    int unlockLevel;
    GameItem booster;
  };
  for (const Case& c : {Case{"booster 2", 908, 21, 2}, Case{"booster 1", 918, 15, 1}, Case{"booster 0", 913, 13, 0}}) {
    // Tries the last locked level and the first unlocked one, such as 20 and 21 for booster 2, so
    // an off-by-one in the comparison shows.
    for (int level : {c.unlockLevel - 1, c.unlockLevel}) {
      LevelStore::setCurrentLevel(level);
      // With two in stock an unlocked button shows its count, and the price stays hidden on both
      // sides of the limit.
      setIntSetting(("booster_count" + std::to_string(c.booster)).c_str(), 2);
      // The branches of a conditional need a common type, and the button classes differ, hence the
      // casts to the base.
      ItemBoosterButtonBase* item =
          c.booster == 2   ? static_cast<ItemBoosterButtonBase*>(bind<ItemBoosterButton>(c.layoutSlot))
          : c.booster == 1 ? static_cast<ItemBoosterButtonBase*>(bind<ItemBoosterButton1>(c.layoutSlot))
                           : bind<ItemBoosterButton0>(c.layoutSlot);
      const bool unlocked = level >= c.unlockLevel;
      EXPECT_EQ(item->button()->isEnabled(), unlocked) << c.name << " at " << level;
      EXPECT_EQ(item->button()->getOpacity(), unlocked ? 255 : 128) << c.name << " at " << level;
      EXPECT_EQ(count(item)->isVisible(), unlocked) << c.name << " at " << level;
      EXPECT_FALSE(price(item)->isVisible()) << c.name << " at " << level;
    }
  }
}

TEST_F(BoosterButtons, AnOwnedBoosterIsUsedAndTheWildBallIsFreeOnLevelTwelve) {
  struct Case {
    int level;
    int left;
  };
  for (const Case& c : {Case{13, 1}, Case{12, 2}}) {
    setIntSetting("booster_count0", 2);
    // Booster 0 is enabled from level 13 on, so both cases bind at 13. The level under test is set
    // afterwards and takes effect at the press: at 13 the count drops from 2 to 1, at 12 it stays
    // 2.
    LevelStore::setCurrentLevel(c.level < 13 ? 13 : c.level);
    ItemBoosterButton0* item = bind<ItemBoosterButton0>(913);
    LevelStore::setCurrentLevel(c.level);
    press(item);
    EXPECT_EQ(ItemStore::getCount(0), c.left) << "level " << c.level;
  }
  setIntSetting("booster_count1", 1);
  LevelStore::setCurrentLevel(12);
  ItemBoosterButton1* one = bind<ItemBoosterButton1>(918);
  press(one);
  EXPECT_EQ(ItemStore::getCount(1), 0) << "booster 1 is used up on level 12 too";
}

TEST_F(BoosterButtons, BuyingPaysThePriceAndOnlyBoosterOneCountsPurchases) {
  LevelStore::setCurrentLevel(30);
  setIntSetting("booster_count1", 0);
  ItemBoosterButton1* item = bind<ItemBoosterButton1>(918);
  // Kept from before the purchase, since buying booster 1 once changes what price() returns.
  const int first = item->price();
  EXPECT_EQ(price(item)->getString(), CsvText::formatThousands(first));
  EXPECT_TRUE(price(item)->isVisible());
  // One coin short: the press asks for the coin shop and leaves coins and purchases as they were.
  setIntSetting(kCoinsKey, first - 1);
  press(item);
  EXPECT_EQ(coinStoreAsks, 1);
  EXPECT_EQ(ItemCoins::getCoins(), first - 1);
  EXPECT_EQ(item->purchases(), 0);
  setIntSetting(kCoinsKey, first);
  press(item);
  EXPECT_EQ(ItemCoins::getCoins(), 0) << "coins exactly equal to the price buy";
  EXPECT_EQ(item->purchases(), 1);
  EXPECT_EQ(item->price(), LevelStore::getRepeatPurchaseCost(1));

  setIntSetting("booster_count2", 0);
  ItemBoosterButton* undo = bind<ItemBoosterButton>(908);
  setIntSetting(kCoinsKey, undo->price());
  press(undo);
  EXPECT_EQ(ItemCoins::getCoins(), 0);
  // Booster 2 took the coins, yet its purchase count stays 0, unlike booster 1 above.
  EXPECT_EQ(undo->purchases(), 0);

  setIntSetting("booster_count0", 0);
  ItemBoosterButton0* wild = bind<ItemBoosterButton0>(913);
  EXPECT_EQ(wild->price(), 700);
  setIntSetting(kCoinsKey, 699);
  press(wild);
  // The counter runs through the whole test: one request came from booster 1, this is the second.
  EXPECT_EQ(coinStoreAsks, 2);
  EXPECT_EQ(ItemCoins::getCoins(), 699);
}

TEST_F(BoosterButtons, ThePerkTimerHidesWhenRunOutAndATapOpensItsPopup) {
  struct Case {
    int secondsLeft;
    bool shown;
  };
  for (const Case& c : {Case{0, false}, Case{-30, false}, Case{1, true}, Case{3700, true}}) {
    // The setting holds an absolute end time in seconds, not a duration. An end equal to now
    // already counts as run out.
    setIntSetting("unlimitied_booster_end_time18", getNowSecs() + c.secondsLeft);
    engine::Node* holder = engine::LayoutReader::createNode(getNameById(967));
    ASSERT_NE(holder, nullptr);
    scene_->addChild(holder);
    ItemUnlimitedTimer* timer = ItemUnlimitedTimer::create();
    timer->bindNode(holder, scene_);
    EXPECT_EQ(holder->isVisible(), c.shown) << c.secondsLeft << " s left";
    // The timer is a child of the scene, not of the holder, so each is removed separately. A
    // leftover timer could answer the lookup by kName below.
    timer->removeFromParent();
    holder->removeFromParent();
  }
  setIntSetting("unlimitied_booster_end_time18", getNowSecs() + 2);
  engine::Node* holder = engine::LayoutReader::createNode(getNameById(967));
  scene_->addChild(holder);
  ItemUnlimitedTimer* timer = ItemUnlimitedTimer::create();
  timer->bindNode(holder, scene_);
  EXPECT_EQ(scene_->getChildByName(ItemUnlimitedTimer::kName), timer);
  timer->onTouch(timer->button(), engine::ui::TouchEventType::BEGAN);
  timer->onTouch(timer->button(), engine::ui::TouchEventType::ENDED);
  bool opened = false;
  for (engine::Node* child : scene_->getChildren()) opened |= dynamic_cast<LayerCoinRewardSmall*>(child) != nullptr;
  EXPECT_TRUE(opened);
  // 180 frames make 3 s, one more than the 2 s the perk had left.
  tick(60 * 3);
  EXPECT_FALSE(holder->isVisible()) << "the holder hides at the tick after the perk runs out";
}

}  // namespace
