/*
 * Exercises a booster slot as shown before a level: buying with coins, selecting, unlimited
 * timers, the locked state and spending one on use. Level, counts, coins and timers come from the
 * stores, while the choice lives in the static LayerLevelStart::isSelect, where boosters 3 to 6
 * take entries 0 to 3. A test therefore writes these values first and binds the slot afterwards,
 * because binding turns them into what the slot shows. Touches are handed straight to the slot's
 * handler.
 */
#include "game/home/item_pre_level_booster.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/layout/layout_reader.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "engine/ui/text.h"
#include "game/play/layer_level_start.h"
#include "tests/support/content_fixture.h"
#include "tests/support/store_commits.h"

namespace {

class PreLevelBooster : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene_ = runScene();
    // High enough for the boosters used here to be unlocked; the locked cases lower it to 5.
    LevelStore::setCurrentLevel(30);
    // The flags are static, so a choice left by an earlier test would show up as a selected slot
    // here. TearDown clears them again for the tests that follow.
    LayerLevelStart::isSelect = {};
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationShowCoinsStore,
                                                           [this](engine::Ref*) { ++coinStoreAsks; });
  }
  void TearDown() override {
    // The observer's callback captures this fixture, so it has to be removed before the fixture is
    // destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    LayerLevelStart::isSelect = {};
    ContentFixture::TearDown();
  }
  // A booster bound to a fresh copy of the slot layout.
  ItemPreLevelBooster* bind(GameItem item) {
    engine::Node* holder = engine::LayoutReader::createNode(getNameById(994));
    EXPECT_NE(holder, nullptr);
    scene_->addChild(holder);
    ItemPreLevelBooster* booster = ItemPreLevelBooster::create();
    // Set before bindNode, which needs the item to pick the price, count, timer and flag that the
    // slot shows.
    booster->item = item;
    booster->bindNode(holder, scene_);
    return booster;
  }
  static void touch(ItemPreLevelBooster* booster) {
    // Both halves of a touch are passed in by hand, so no position or hit test plays a part.
    booster->onTouch(booster->button(), engine::ui::TouchEventType::BEGAN);
    booster->onTouch(booster->button(), engine::ui::TouchEventType::ENDED);
  }
  bool shown(ItemPreLevelBooster* booster, const char* name) {
    return booster->holder()->getChildByName(name)->isVisible();
  }
  engine::Scene* scene_ = nullptr;
  int coinStoreAsks = 0;
};

TEST_F(PreLevelBooster, BuyingSelectsThenTouchesOnlyToggle) {
  setIntSetting("booster_count5", 0);
  const int price = ItemStore::getBoosterPrice(5);
  setIntSetting(kCoinsKey, price);  // exactly the price goes through
  ItemPreLevelBooster* booster = bind(5);
  EXPECT_TRUE(shown(booster, "Node_price"));
  EXPECT_TRUE(shown(booster, "Icon_booster3"));
  EXPECT_FALSE(shown(booster, "Icon_booster1"));
  {
    // The recorder lives only in this block, so it sees the purchase and not the later toggles.
    // Finding the new count in the same commit as the coins means that a stop between two writes
    // cannot leave the price paid without the booster.
    testing_support::StoreCommits commits;
    touch(booster);
    // The price and the booster land together.
    const auto paid = commits.with(kCoinsKey);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].count("booster_count5"), 1u);
  }
  EXPECT_TRUE(LayerLevelStart::isSelect[2]);
  EXPECT_EQ(ItemCoins::getCoins(), 0);
  EXPECT_EQ(ItemStore::getCount(5), 1);
  EXPECT_TRUE(shown(booster, "Sign_selected"));
  // The coins are at 0 and one booster is owned by now, so this touch and the next can only flip
  // the flag; neither could pay for another.
  touch(booster);
  EXPECT_FALSE(LayerLevelStart::isSelect[2]);
  EXPECT_EQ(ItemStore::getCount(5), 1) << "kept when unselected";
  touch(booster);
  EXPECT_TRUE(LayerLevelStart::isSelect[2]);
  EXPECT_EQ(ItemCoins::getCoins(), 0);
}

TEST_F(PreLevelBooster, ShortOfCoinsAsksForTheStoreAndChangesNothing) {
  setIntSetting("booster_count4", 0);
  // One coin short is the closest amount that is refused, the counterpart to the exact price that
  // goes through in the purchase test.
  setIntSetting(kCoinsKey, ItemStore::getBoosterPrice(4) - 1);
  ItemPreLevelBooster* booster = bind(4);
  touch(booster);
  EXPECT_EQ(coinStoreAsks, 1);
  EXPECT_FALSE(LayerLevelStart::isSelect[1]);
  EXPECT_EQ(ItemStore::getCount(4), 0);
}

TEST_F(PreLevelBooster, AnUnlimitedBoosterIsTakenFreeAndCannotBeSwitchedOff) {
  setIntSetting("unlimitied_booster_end_time7", getNowSecs() + 90);  // booster 3's timer
  ItemPreLevelBooster* booster = bind(3);
  // The flags were cleared in SetUp and nothing has been touched, so it is the binding that
  // selected the booster.
  EXPECT_TRUE(LayerLevelStart::isSelect[0]);
  EXPECT_FALSE(booster->button()->isEnabled());
  EXPECT_TRUE(shown(booster, "Panel_unlimited"));
  EXPECT_EQ(
      dynamic_cast<engine::ui::Text*>(booster->holder()->getChildByName("Panel_unlimited")->getChildByName("Text"))
          ->getString(),
      "01:30");
  // While the timer runs, useOne reports success without taking from the stored count.
  const int count = ItemStore::getCount(3);
  EXPECT_TRUE(ItemPreLevelBooster::useOne(3));
  EXPECT_EQ(ItemStore::getCount(3), count);
}

TEST_F(PreLevelBooster, UseOneTakesOneOrRefuses) {
  setIntSetting("booster_count6", 1);
  EXPECT_TRUE(ItemPreLevelBooster::useOne(6));
  EXPECT_EQ(ItemStore::getCount(6), 0);
  // Refusing at 0 keeps the count from reaching -1, so a caller learns from the result whether a
  // booster was really spent.
  EXPECT_FALSE(ItemPreLevelBooster::useOne(6));
  EXPECT_EQ(ItemStore::getCount(6), 0);
}

TEST_F(PreLevelBooster, ALockedBoosterIsDimmedAndDisabled) {
  LevelStore::setCurrentLevel(5);
  ItemPreLevelBooster* booster = bind(6);
  EXPECT_FALSE(booster->button()->isEnabled());
  EXPECT_EQ(booster->holder()->getChildByName("Node_coins")->getOpacity(), 128);
  EXPECT_FALSE(shown(booster, "Node_price"));
  EXPECT_FALSE(shown(booster, "Node_count"));
}

TEST_F(PreLevelBooster, EachSlotStateShowsItsOwnParts) {
  struct Case {
    const char* state;
    int level;
    int owned;
    bool selected;
    bool unlimited;
    // Plain frame, selected frame, price, count, selected sign, unlimited panel.
    std::array<bool, 6> shown;
    bool enabled;
  };
  // The locked and unlimited rows both own two boosters and still hide the count, so those states
  // come before the owned one. Selecting swaps the count for the sign and the plain frame for the
  // selected one.
  const Case cases[] = {
      {"locked", 5, 2, false, false, {true, false, false, false, false, false}, false},
      {"unlimited", 30, 2, false, true, {false, true, false, false, false, true}, false},
      {"none owned", 30, 0, false, false, {true, false, true, false, false, false}, true},
      {"owned", 30, 2, false, false, {true, false, false, true, false, false}, true},
      {"selected", 30, 2, true, false, {false, true, false, false, true, false}, true},
  };
  const char* parts[] = {"Node_coins", "Frame_selected", "Node_price",
                         "Node_count", "Sign_selected",  "Panel_unlimited"};
  for (const Case& c : cases) {
    LevelStore::setCurrentLevel(c.level);
    setIntSetting("booster_count5", c.owned);
    setIntSetting("unlimitied_booster_end_time9", c.unlimited ? getNowSecs() + 60 : 0);
    // Each row sets its inputs afresh: binding under a running timer turns the flag on by itself,
    // and that would carry over into the rows after it.
    LayerLevelStart::isSelect = {};
    LayerLevelStart::isSelect[2] = c.selected;
    // Slots from earlier rows stay on the scene, but the checks go through this booster's own
    // holder and do not meet them.
    ItemPreLevelBooster* booster = bind(5);
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(shown(booster, parts[i]), c.shown[i]) << c.state << ": " << parts[i];
    EXPECT_EQ(booster->button()->isEnabled(), c.enabled) << c.state;
  }
}

TEST_F(PreLevelBooster, AFlagLeftFromAnEndedTimerOnlyUnselects) {
  setIntSetting("booster_count6", 0);
  setIntSetting(kCoinsKey, 100000);
  // None is owned and 100000 coins are at hand, so a touch could buy one. The flag has to be
  // looked at first: the touch clears it and stops there.
  LayerLevelStart::isSelect[3] = true;  // set while the timer ran
  ItemPreLevelBooster* booster = bind(6);
  touch(booster);
  EXPECT_FALSE(LayerLevelStart::isSelect[3]);
  EXPECT_EQ(ItemCoins::getCoins(), 100000) << "nothing is bought";
  EXPECT_EQ(ItemStore::getCount(6), 0);
  EXPECT_EQ(coinStoreAsks, 0);
}

}  // namespace
