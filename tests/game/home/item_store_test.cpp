/*
 * Pins down where ItemStore puts each kind of item. An id can be a plain count under booster_count
 * and its number, a timer filled in minutes, a bundle of other items, or an amount owned by the
 * coins, the lives or an event game. The tests add items and then look both at the raw setting and
 * at the getters, since the two can differ. The fixture also collects four kinds of notification.
 * A separate test covers the random control points for curves.
 */
#include "game/home/item_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/system/random.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_monopoly.h"
#include "game/home/item_coins.h"
#include "game/home/layer_lives.h"
#include "game/level/level_store.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// The control point is the midpoint pushed sideways by 0.3..0.7 of the length
// on each axis: to the right of the path, or to the left for Up.
TEST(ItemStoreCurves, ControlPointsLieBesideTheMidpoint) {
  // The shift is half the length times a factor from 0.3 to 0.7 in steps of 0.1, so a path of 100
  // gives 15, 20, 25, 30 or 35. The path runs towards larger x, which puts its right side at
  // negative y. The fixed seed makes the 200 draws repeatable, and they are enough for all five
  // values to turn up on both sides.
  engine::Random::seed(7);
  std::set<int> right;
  std::set<int> left;
  for (int i = 0; i < 200; ++i) {
    const engine::Vec2 r = ItemStore::randomBezierControl(engine::Vec2(0, 0), engine::Vec2(100, 0));
    const engine::Vec2 l = ItemStore::randomBezierControlUp(engine::Vec2(0, 0), engine::Vec2(100, 0));
    EXPECT_NEAR(r.x, 50, 1e-3);
    EXPECT_NEAR(l.x, 50, 1e-3);
    right.insert(static_cast<int>(std::lround(r.y)));
    left.insert(static_cast<int>(std::lround(l.y)));
  }
  EXPECT_EQ(right, (std::set<int>{-35, -30, -25, -20, -15}));
  EXPECT_EQ(left, (std::set<int>{15, 20, 25, 30, 35}));

  // Upwards from (10, 10): the left of the path is towards smaller x.
  const engine::Vec2 up = ItemStore::randomBezierControlUp(engine::Vec2(10, 10), engine::Vec2(10, 210));
  // The path is 200 long, so the shift lies between 0.5 * 0.3 * 200 = 30 and 0.5 * 0.7 * 200 = 70,
  // and x between -20 and -60. The 1e-3 allows for float rounding at both ends.
  EXPECT_NEAR(up.y, 110, 1e-3);
  EXPECT_LT(up.x, 10 - 0.5f * 0.3f * 200 + 1e-3);
  EXPECT_GT(up.x, 10 - 0.5f * 0.7f * 200 - 1e-3);
}

}  // namespace

namespace {

class ItemCounts : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // All four names go into one list, so comparing it checks the order and number of the notices
    // too.
    for (const char* name : {"booster_count_change", "refresh_level_chest", "refresh_star_chest", "add_dice_num"})
      engine::NotificationCenter::getInstance()->addObserver(
          this, name, [this, name](engine::Ref*) { notices.emplace_back(name); });
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    EngineFixture::TearDown();
  }
  std::vector<std::string> notices;
};

TEST_F(ItemCounts, CountsDefaultAndNeverGoBelowZero) {
  // Nothing is stored yet, so these are defaults: 3 for items 3 and 21, 0 for item 33. Item 14 is
  // the coins themselves.
  EXPECT_EQ(ItemStore::getCount(3), 3);
  EXPECT_EQ(ItemStore::getCount(33), 0);
  EXPECT_EQ(ItemStore::getCount(21), 3);
  EXPECT_EQ(ItemStore::getCount(14), ItemCoins::getCoins());

  // 3 - 5 would be -2. The count stops at 0, and the 0 is written out, which the fallback of -1
  // tells apart from a missing key.
  ItemStore::addItem(3, -5);
  EXPECT_EQ(ItemStore::getCount(3), 0);
  EXPECT_EQ(getIntSetting("booster_count3", -1), 0);
  EXPECT_EQ(notices, (std::vector<std::string>{"booster_count_change"}));

  notices.clear();
  // Item 37 is a bundle: it adds one to each of 33 to 36 and keeps no count itself. The four perks
  // post booster_count_change three times, not four, and each chest refresh once.
  ItemStore::addItem(37, 1);
  for (GameItem perk : {33, 34, 35, 36}) EXPECT_EQ(ItemStore::getCount(perk), 1) << perk;
  EXPECT_EQ(ItemStore::getCount(37), 0);
  EXPECT_EQ(notices, (std::vector<std::string>{"booster_count_change", "booster_count_change", "refresh_level_chest",
                                               "booster_count_change", "refresh_star_chest"}));

  const int coins = ItemCoins::getCoins();
  ItemStore::addItem(14, 250);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 250);
  // Unlike a plain count, item 22 leaves no key behind, however large the amount.
  ItemStore::addItem(22, 5000);
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("booster_count22"));
}

TEST_F(ItemCounts, TimersExtendWhileRunning) {
  const int now = getNowSecs();
  // Timer items are counted in minutes, so 30 adds 1800 seconds. The second grant goes on from the
  // stored end and reaches 3600. Item 7 is the timer of booster 3, so booster 4 stays limited.
  ItemStore::addItem(7, 30);
  EXPECT_EQ(getIntSetting("unlimitied_booster_end_time7", 0), now + 1800);
  ItemStore::addItem(7, 30);
  EXPECT_EQ(getIntSetting("unlimitied_booster_end_time7", 0), now + 3600);
  EXPECT_TRUE(ItemStore::isUnlimitedActive(3));
  EXPECT_EQ(ItemStore::getUnlimitedSecondsLeft(3), 3600);
  EXPECT_FALSE(ItemStore::isUnlimitedActive(4));
  EXPECT_EQ(ItemStore::getUnlimitedSecondsLeft(4), 0);

  // A timer that ran out starts again from now.
  setIntSetting("unlimitied_booster_end_time18", now - 100);
  // Going on from the old end would give now - 100 + 60, a time already past, and the grant would
  // be lost.
  ItemStore::addItem(18, 1);
  EXPECT_EQ(getIntSetting("unlimitied_booster_end_time18", 0), now + 60);
  EXPECT_TRUE(notices.empty());
}

TEST_F(ItemCounts, UnlocksPricesAndFreeIntroductionsByLevel) {
  struct Case {
    int level;
    GameItem id;
    bool unlocked;
    bool free;
    int price;
  };
  // Items 0, 2 and 42 are free at one level with no timer stored: item 0 at 13 but not at 14, item
  // 2 at 21 but not at 22. Item 12 unlocks at 5 without being free. Item 0 also costs 1500 up to
  // level 13 and 3000 at 14, while item 2 keeps its price.
  const Case cases[] = {
      {13, 0, true, true, 1500},   {14, 0, true, false, 3000},  {12, 0, false, false, 1500}, {21, 2, true, true, 3500},
      {22, 2, true, false, 3500},  {20, 2, false, false, 3500}, {4, 12, false, false, 7000}, {5, 12, true, false, 7000},
      {999, 3, true, false, 2500}, {1500, 1, true, false, 0},   {100, 7, false, false, 0},   {16, 42, true, true, 3500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " item " << c.id);
    LevelStore::setCurrentLevel(c.level);
    EXPECT_EQ(ItemStore::isItemUnlocked(c.id), c.unlocked);
    EXPECT_EQ(ItemStore::isUnlimitedActive(c.id), c.free);
    EXPECT_EQ(ItemStore::getBoosterPrice(c.id), c.price);
  }
  EXPECT_EQ(ItemStore::getUnlockLevel(11), 23);
  // An unlock level of 0 means that the item has none, not that it is open from the start: the
  // table has item 7 locked at level 100.
  EXPECT_EQ(ItemStore::getUnlockLevel(7), 0);
}

TEST_F(ItemCounts, EventDiceAndDropsGoToTheirOwnersWhileTheirPlainCountsStay) {
  ItemStore::addItem(21, 4);
  // The default of 3 plus 4. The dice go under a key of their own, so getCount(21) does not see
  // them.
  EXPECT_EQ(getIntSetting("dice_count", -1), 7);
  EXPECT_EQ(notices, (std::vector<std::string>{"add_dice_num"}));
  EXPECT_EQ(ItemStore::getCount(21), 3) << "the item's own count is what getCount reads";
  ItemStore::addItem(21, -20);
  EXPECT_EQ(GameDreamDash::getDiceCount(), 0);

  notices.clear();
  // Here too the default is 3, but getCount(17) reads the same value that the board uses. Taking 9
  // from 5 stops at 0.
  ItemStore::addItem(17, 2);
  EXPECT_EQ(getIntSetting("monopoly_dice_count", -1), 5);
  EXPECT_EQ(ItemStore::getCount(17), 5) << "the board's dice are the item's count";
  ItemStore::addItem(17, -9);
  EXPECT_EQ(LayerMonopoly::getDiceCount(), 0);
  EXPECT_TRUE(notices.empty()) << "the twelve-square board posts nothing";

  setIntSetting("dropFreeCount", 1);
  ItemStore::addItem(23, 4);
  EXPECT_EQ(getIntSetting("dropFreeCount", -1), 5);
  ItemStore::addItem(23, -7);
  EXPECT_EQ(getIntSetting("dropFreeCount", 0), -2) << "free drops are not clamped";

  // The configs are held in a static member. Emptying it makes the next getDice() load them again,
  // so the second clear below shows that the added dice were saved.
  GameAsiaJourney::configs.clear();
  const int journey = GameAsiaJourney::getDice();
  ItemStore::addItem(39, 3);
  EXPECT_EQ(GameAsiaJourney::getDice(), journey + 3);
  GameAsiaJourney::configs.clear();
  EXPECT_EQ(GameAsiaJourney::getDice(), journey + 3) << "the journey's dice are stored in its record";
  for (GameItem id : {21, 23, 39})
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("booster_count" + std::to_string(id))) << id;
  EXPECT_TRUE(notices.empty());
  GameAsiaJourney::configs.clear();
}

TEST_F(ItemCounts, UnlimitedLivesComeInMinutesAndFillTheLives) {
  // Starting from one life makes the jump to five visible. Two minutes give 120 seconds, and the
  // further minute is added to the time still running, not counted from now.
  LayerLives::setLivesCount(1);
  ItemStore::addItem(16, 2);
  EXPECT_EQ(LayerLives::getUnlimitedSecondsLeft(), 120);
  EXPECT_EQ(LayerLives::getLivesCount(), 5);
  ItemStore::addItem(16, 1);
  EXPECT_EQ(LayerLives::getUnlimitedSecondsLeft(), 180);
  // Unlimited lives have their own end time setting, so neither the count key nor the timer key
  // built from the id may appear.
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("booster_count16"));
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("unlimitied_booster_end_time16"));
}

TEST_F(ItemCounts, StoredValuesThatDoNotParseReadAsDefaults) {
  auto* store = engine::KeyValueStore::getInstance();
  store->setStringForKey("booster_count3", "many");
  store->setStringForKey("booster_count34", "x");
  store->setStringForKey("unlimitied_booster_end_time7", "soon");
  store->setStringForKey("dice_count", "?");
  EXPECT_EQ(ItemStore::getCount(3), 3);
  EXPECT_EQ(ItemStore::getCount(34), 0);
  EXPECT_FALSE(ItemStore::isUnlimitedActive(3));
  EXPECT_EQ(GameDreamDash::getDiceCount(), 3);
  // The addition builds on the default that replaces the unreadable text: 3 + 1 = 4.
  ItemStore::addItem(3, 1);
  EXPECT_EQ(ItemStore::getCount(3), 4);
  // An id outside the table is a plain count.
  ItemStore::addItem(99, -1);
  EXPECT_EQ(ItemStore::getCount(99), 2);
}

TEST_F(ItemCounts, RewardGrantsTheirIdsAndLogsTheRest) {
  const int now = getNowSecs();
  struct Case {
    GameItem id;
    int n;
    const char* key;  // where the grant lands
    int expected;
  };
  // Plain counts start from the default of 3, so two of item 0 make 5. Items 9, 18 and 16 take
  // minutes: 10 of item 9 end 600 seconds from now.
  const Case granted[] = {
      {0, 2, "booster_count0", 5},
      {6, 1, "booster_count6", 4},
      {15, 1, "booster_count15", 4},
      {17, 2, "monopoly_dice_count", 5},
      {9, 10, "unlimitied_booster_end_time9", now + 600},
      {18, 1, "unlimitied_booster_end_time18", now + 60},
      {16, 2, "unlimitied_live_end_time", now + 120},
  };
  for (const Case& c : granted) {
    ItemStore::addItemFromReward(c.id, c.n);
    EXPECT_EQ(getIntSetting(c.key, -1), c.expected) << c.id;
  }
  // Item 9 is the timer of booster 5, so the time is asked for under the booster's id.
  EXPECT_EQ(ItemStore::getUnlimitedSecondsLeft(5), 600);
  const int coins = ItemCoins::getCoins();
  ItemStore::addItemFromReward(14, 70);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 70);

  testing_support::LogCapture log;
  // Rewards accept fewer ids than addItem, which does handle 21, 23, 33 and 39. A refused id is
  // logged and changes nothing.
  for (GameItem id : {11, 12, 13, 21, 23, 33, 39, 42, -1, -5}) {
    ItemStore::addItemFromReward(id, 5);
    EXPECT_TRUE(log.contains("item " + std::to_string(id) + " is not granted")) << log.all();
  }
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("booster_count12"));
  // The -1 is the fallback, so dice_count was never written.
  EXPECT_EQ(getIntSetting("dice_count", -1), -1);
  EXPECT_EQ(ItemStore::getCount(33), 0);
}

}  // namespace
