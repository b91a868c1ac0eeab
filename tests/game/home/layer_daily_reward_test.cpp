/*
 * Sets the clock and the stored claim, then checks which day of the seven-day cycle is due,
 * whether the popup opens by itself and what a claim pays. The state is the last claim's day of
 * the year, its cycle index and, if stored, its full date. The touch on the claim button writes
 * these and pays coins and boosters at once; the icons that fly later only show the payment, and
 * the popup posts a notification as it closes. The static hasShow blocks a second automatic
 * opening, so tests clear it between rounds.
 */
#include "game/home/layer_daily_reward.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/system/calendar.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/widget.h"
#include "game/core/game_flags.h"
#include "game/core/settings.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "tests/support/asset_fixture.h"

namespace {

constexpr auto kEnded = engine::ui::TouchEventType::ENDED;
constexpr int kTicksPerSecond = 60;
// 10 March 2026 is day 68 of its year.
constexpr int kToday = 68;

// Searches depth first: a child is compared before its own subtree, and the first match wins. The
// starting node itself is not compared, and no match gives null.
engine::Node* findByName(engine::Node* node, const std::string& name) {
  for (engine::Node* child : node->getChildren()) {
    if (child->getName() == name) return child;
    if (engine::Node* found = findByName(child, name)) return found;
  }
  return nullptr;
}

// Items 3 and 4 are added up because the tests check how many boosters a day pays, not which of
// the two.
int boosters() { return ItemStore::getCount(3) + ItemStore::getCount(4); }

class DailyReward : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    LayerDailyReward::hasShow = false;
    HomePopupChooser::hooks = {};
    // Level 31 is above the limit of 4, so the level does not keep the popup from opening by
    // itself.
    LevelStore::setCurrentLevel(31);
    SceneHome::fromType = EnterFromLeftLevel;
    home_ = SceneHome::createScene();
    runScene(home_);
    // Stores the tick of each post. ticks_ grows in wait() alone, so time has to be advanced
    // through wait() for these numbers to mean anything.
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCheckShowLayer,
                                                           [this](engine::Ref*) { checkPosts_.push_back(ticks_); });
  }
  void TearDown() override {
    LayerDailyReward::hasShow = false;
    setTallScreen(0);
    SceneHome::fromType = EnterFromStartUp;
    engine::Director::getInstance()->reset();
    // The observer points back to this fixture, so the center is emptied before the fixture goes
    // and no later post can reach it.
    engine::NotificationCenter::getInstance()->reset();
    AssetFixture::TearDown();
  }
  // The last claim: day of the year and cycle index, as a store written before the full date was kept.
  static void claimedBefore(int day, int index) {
    // kDailyDateKey is left alone. A full date from an earlier claim no longer fits a different
    // day written here and is then set aside, which lets tests claim again and again in one loop.
    setIntSetting(kDailyDayKey, day);
    setIntSetting(kDailyIndexKey, index);
  }
  // The last claim with its full date.
  static void claimedOn(int year, int month, int day, int index) {
    const int date = engine::calendar::dayNumber(year, month, day);
    // The day of the year is derived from the same date, so the stored keys agree; a full date
    // that does not fit the stored day would not be used.
    claimedBefore(engine::calendar::dayOfYear(date), index);
    setIntSetting(kDailyDateKey, date);
  }
  LayerDailyReward* open() {
    popup_ = LayerDailyReward::create();
    home_->addChild(popup_);
    return popup_;
  }
  // Sends the touch straight to the popup, so a claim can be tried on a day that is already paid.
  void claim() {
    auto* button = dynamic_cast<engine::ui::Widget*>(findByName(popup_, "Button_claim"));
    ASSERT_NE(button, nullptr);
    popup_->onTouch(button, kEnded);
  }
  void wait(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      tick();
      // Counted after the tick, so a post made during the very first tick is stored as 0.
      ++ticks_;
    }
  }
  // The reward icons on the popup, by x.
  std::vector<engine::Vec2> iconPositions() const {
    std::vector<engine::Vec2> out;
    // rfind at position 0 tests for a name that starts with item_icon. The result is sorted by x
    // because the order of the children need not be their order on the screen.
    for (engine::Node* child : popup_->getChildren())
      if (child->getName().rfind("item_icon", 0) == 0) out.push_back(child->getPosition());
    std::sort(out.begin(), out.end(), [](const engine::Vec2& a, const engine::Vec2& b) { return a.x < b.x; });
    return out;
  }

  SceneHome* home_ = nullptr;
  LayerDailyReward* popup_ = nullptr;
  std::vector<int> checkPosts_;
  int ticks_ = 0;
};

TEST_F(DailyReward, TodaysIndexFollowsTheStoredClaim) {
  struct Case {
    const char* name;
    const char* clock;
    int day;
    int index;
    int expected;
    int storedAfter;
  };
  // A claim yesterday moves the index on by one, from 6 back to 0; a longer gap starts again at 0.
  // Days count from 0, so 10 March is 31 + 28 + 9 = 68 and 31 December is 364, or 365 in a leap
  // year. On 1 January "yesterday" therefore depends on the length of the year before: 364 counts
  // after 2025 but is a day too early after 2024.
  const Case cases[] = {
      {"never claimed", "2026-03-10 12:00:00", -1, -1, 0, 0},
      {"yesterday at 2", "2026-03-10 12:00:00", kToday - 1, 2, 3, 2},
      {"yesterday at 6 wraps", "2026-03-10 12:00:00", kToday - 1, 6, 0, 6},
      {"yesterday, never indexed", "2026-03-10 12:00:00", kToday - 1, -1, 0, -1},
      {"two days ago", "2026-03-10 12:00:00", kToday - 2, 4, 0, 0},
      {"claimed today", "2026-03-10 12:00:00", kToday, 5, 5, 5},
      {"stored index past the cycle", "2026-03-10 12:00:00", kToday - 1, 9, 0, 0},
      {"stored index past the cycle today", "2026-03-10 12:00:00", kToday, 40, 0, 40},
      {"last day of 2025, then day 0", "2026-01-01 09:00:00", 364, 3, 4, 3},
      {"last day of leap 2024, then day 0", "2025-01-01 09:00:00", 365, 1, 2, 1},
      {"day 364 of leap 2024 is two days back", "2025-01-01 09:00:00", 364, 1, 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Clock::setLocalTime(c.clock));
    claimedBefore(c.day, c.index);
    EXPECT_EQ(LayerDailyReward::getDailyRewardIndex(), c.expected) << c.name;
    // getDailyRewardIndex can also write: after a claim two days ago at index 4 the stored index
    // is 0. A wrap from 6 leaves the stored 6 until the claim. The default -7 is in no case, so a
    // missing key would fail.
    EXPECT_EQ(getIntSetting(kDailyIndexKey, -7), c.storedAfter) << c.name;
  }
}

TEST_F(DailyReward, OpensByItselfOnceARunAboveLevel4WhileTodayIsUnclaimed) {
  struct Case {
    int level;
    int lastDay;
    bool shown;
    bool opens;
  };
  // One reason per row: level 5 is just high enough, level 4 is not, today is claimed, yesterday
  // was claimed, and the popup was already shown in this run.
  const Case cases[] = {
      {5, -1, false, true},          {4, -1, false, false},         {31, kToday, false, false},
      {31, kToday - 1, false, true}, {31, kToday - 1, true, false},
  };
  for (const Case& c : cases) {
    LevelStore::setCurrentLevel(c.level);
    claimedBefore(c.lastDay, 0);
    LayerDailyReward::hasShow = c.shown;
    EXPECT_EQ(LayerDailyReward::shouldAutoShow(), c.opens) << c.level << " " << c.lastDay;
  }
  // Cleared so that the check below proves that opening the popup sets the flag.
  LayerDailyReward::hasShow = false;
  open();
  EXPECT_TRUE(LayerDailyReward::hasShow);
}

TEST_F(DailyReward, TheTouchStoresTheClaimWithItsGoodsAndTheCoinsOnlyFly) {
  // Index 0 claimed yesterday makes index 1 due today, the day that pays the 2500 coins checked
  // below.
  claimedBefore(kToday - 1, 0);
  const int before = ItemCoins::getCoins();
  open();
  claim();
  EXPECT_EQ(getIntSetting(kDailyDayKey, -7), kToday);
  EXPECT_EQ(getIntSetting(kDailyIndexKey, -7), 1);
  EXPECT_EQ(getIntSetting(kDailyDateKey, -7), engine::calendar::dayNumber(2026, 3, 10));
  EXPECT_EQ(ItemCoins::getCoins(), before + 2500) << "stored with the claim";
  EXPECT_FALSE(LayerDailyReward::shouldAutoShow());
  // The flight that follows from 5.4 s on pays nothing more.
  wait(10 * kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), before + 2500);
}

TEST_F(DailyReward, RewardsComeFrom3point4SecondsAndTheClosingByDay) {
  struct Case {
    int index;
    float closingStarts;
    int icons;
  };
  // The closing starts 0.3 s later for each further icon: 6.2 s with one, 6.5 s with two and 6.8 s
  // with three.
  const Case cases[] = {{0, 6.2f, 1}, {2, 6.2f, 1}, {3, 6.5f, 2}, {5, 6.5f, 2}, {6, 6.8f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Storing the index before as yesterday's makes c.index due today. For index 0 this stores -1,
    // which leads to 0 as well.
    claimedBefore(kToday - 1, c.index - 1);
    checkPosts_.clear();
    ticks_ = 0;
    const int coinsBefore = ItemCoins::getCoins();
    const int boostersBefore = boosters();
    open();
    claim();
    // 3.4 s is tick 204; this wait ends at 202 and the next at 206.
    wait(202);
    EXPECT_TRUE(iconPositions().empty()) << "no reward before 3.4 s";
    wait(4);
    EXPECT_EQ(iconPositions().size(), static_cast<std::size_t>(c.icons));
    // The popup posts and goes 5/12 s after its closing starts.
    const int posted = static_cast<int>((c.closingStarts + 5.0f / 12.0f) * kTicksPerSecond);
    // For index 0 the post is due after 6.2 + 0.417 s, about tick 397. The wait stops 2 ticks
    // before that and the next one ends 2 ticks after it.
    wait(posted - 2 - ticks_);
    EXPECT_TRUE(checkPosts_.empty());
    EXPECT_NE(popup_->getParent(), nullptr);
    wait(4);
    EXPECT_EQ(checkPosts_.size(), 1u);
    // Time for late flights to end, so that one that paid a second time would show in the totals.
    wait(4 * kTicksPerSecond);
    EXPECT_EQ(ItemCoins::getCoins(), coinsBefore + LayerDailyReward::coinsOfDay(c.index));
    // One icon stands for the coins and the others for one booster each.
    EXPECT_EQ(boosters(), boostersBefore + c.icons - 1);
    LayerDailyReward::hasShow = false;
  }
}

TEST_F(DailyReward, SeventhDaysIconsLandSideBySide) {
  for (bool tall : {false, true}) {
    setTallScreen(tall ? 1 : 0);
    // A tall screen moves the row down the y axis value from 640 to 720 while the x positions stay
    // the same.
    const float y = tall ? 720 : 640;
    claimedBefore(kToday - 1, 5);
    open();
    claim();
    // At 5.1 s the icons, which come from 3.4 s on, have settled, and the coin flight of 5.4 s has
    // not begun.
    wait(static_cast<int>(5.1f * kTicksPerSecond));
    const std::vector<engine::Vec2> icons = iconPositions();
    ASSERT_EQ(icons.size(), 3u);
    const float xs[] = {210, 360, 510};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(icons[i].x, xs[i], 0.5f) << tall;
      EXPECT_NEAR(icons[i].y, y, 0.5f) << tall;
    }
    popup_->removeFromParent();
    LayerDailyReward::hasShow = false;
  }
}

TEST_F(DailyReward, APopupThatGoesAfterTheTouchHasPaidTheDayOnce) {
  struct Case {
    const char* name;
    int index;
    float goneAt;
    int boosters;
  };
  // The moments run from right after the touch to the middle of the last flights. The totals do
  // not depend on them, since the touch has already paid everything.
  const Case cases[] = {
      {"day 1 at once, in the rain", 0, 0.1f, 0},
      {"day 4 at 3 s, before any flight", 3, 3.0f, 1},
      {"day 7 at 5.5 s, coins on their way", 6, 5.5f, 2},
      {"day 7 at 6.2 s, both boosters on their way", 6, 6.2f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    claimedBefore(kToday - 1, c.index - 1);
    const int coinsBefore = ItemCoins::getCoins();
    const int boostersBefore = boosters();
    open();
    claim();
    wait(static_cast<int>(c.goneAt * kTicksPerSecond));
    // Takes the old home scene and its popup away. Until home_ is set again below, the test reads
    // stored values and neither of the two pointers.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    wait(6 * kTicksPerSecond);
    EXPECT_EQ(ItemCoins::getCoins(), coinsBefore + LayerDailyReward::coinsOfDay(c.index));
    EXPECT_EQ(boosters(), boostersBefore + c.boosters);
    EXPECT_EQ(getIntSetting(kDailyDayKey, -7), kToday);
    LayerDailyReward::hasShow = false;
    home_ = SceneHome::createScene();
    engine::Director::getInstance()->replaceScene(home_);
    wait(1);
  }
}

// With the claim's full date stored, a clock set back never pays a day again
// and a year later is a new day; a store without it compares the day of the
// year as before.
TEST_F(DailyReward, TheFullClaimDateTellsAClockSetBackFromANewYear) {
  struct Case {
    const char* name;
    const char* clock;
    bool fullDate;
    int year, month, day;
    bool claimed;
    int index;
  };
  // The stored index is 4 in every row, so a claimed day reads 4, the day after it 5, and any
  // other day starts again at 0.
  const Case cases[] = {
      {"a day back", "2026-03-09 23:00:00", true, 2026, 3, 10, true, 4},
      {"a year back, the next day of that year", "2025-03-11 08:00:00", true, 2026, 3, 10, true, 4},
      {"the same day a year later", "2027-03-10 08:00:00", true, 2026, 3, 10, false, 0},
      {"the next day", "2026-03-11 08:00:00", true, 2026, 3, 10, false, 5},
      {"the next day across a new year", "2027-01-01 08:00:00", true, 2026, 12, 31, false, 5},
      {"the same day", "2026-03-10 20:00:00", true, 2026, 3, 10, true, 4},
      {"no full date: a day back pays as before", "2026-03-09 23:00:00", false, 2026, 3, 10, false, 0},
      {"no full date: a year later reads as claimed", "2027-03-10 08:00:00", false, 2026, 3, 10, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(engine::Clock::setLocalTime(c.clock));
    // Removes the full date of the row before, which could otherwise decide a row that is meant to
    // have none.
    engine::KeyValueStore::getInstance()->deleteKey(kDailyDateKey);
    if (c.fullDate)
      claimedOn(c.year, c.month, c.day, 4);
    else
      claimedBefore(engine::calendar::dayOfYear(engine::calendar::dayNumber(c.year, c.month, c.day)), 4);
    EXPECT_EQ(LayerDailyReward::isClaimedToday(), c.claimed);
    EXPECT_EQ(LayerDailyReward::shouldAutoShow(), !c.claimed);
    EXPECT_EQ(LayerDailyReward::getDailyRewardIndex(), c.index);
  }
  // A full date that does not go with the stored day (written by another version) is set aside.
  ASSERT_TRUE(engine::Clock::setLocalTime("2026-03-10 12:00:00"));
  claimedOn(2026, 3, 10, 2);
  // The full date now says day 68 and the stored day says 67. They disagree, so the day alone
  // counts: the claim was yesterday, and index 2 leads to 3.
  setIntSetting(kDailyDayKey, kToday - 1);
  EXPECT_FALSE(LayerDailyReward::isClaimedToday());
  EXPECT_EQ(LayerDailyReward::getDailyRewardIndex(), 3);
}

TEST_F(DailyReward, FlippingTheClockAcrossMidnightPaysTheDayOnce) {
  ASSERT_TRUE(engine::Clock::setLocalTime("2026-03-10 00:00:30"));
  // Yesterday's index 1 makes index 2 due, so the day pays once what coinsOfDay(2) gives.
  claimedBefore(kToday - 1, 1);
  const int coinsBefore = ItemCoins::getCoins();
  open();
  claim();
  wait(10 * kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), coinsBefore + LayerDailyReward::coinsOfDay(2));
  // The clock goes back over midnight, forward and back again. The claim stored the full date of
  // 10 March, so 9 March is not taken for a new day.
  for (const char* clock : {"2026-03-09 23:59:30", "2026-03-10 00:00:30", "2026-03-09 23:59:50"}) {
    SCOPED_TRACE(clock);
    ASSERT_TRUE(engine::Clock::setLocalTime(clock));
    LayerDailyReward::hasShow = false;
    EXPECT_FALSE(LayerDailyReward::shouldAutoShow());
    // The popup would not open by itself here, so it is opened and touched by hand: the claim has
    // to refuse the second payment on its own.
    open();
    claim();
    wait(10 * kTicksPerSecond);
    EXPECT_EQ(ItemCoins::getCoins(), coinsBefore + LayerDailyReward::coinsOfDay(2));
    EXPECT_EQ(getIntSetting(kDailyIndexKey, -7), 2);
    popup_->removeFromParent();
  }
  // The next day goes on with the cycle.
  ASSERT_TRUE(engine::Clock::setLocalTime("2026-03-11 09:00:00"));
  EXPECT_EQ(LayerDailyReward::getDailyRewardIndex(), 3);
}

TEST_F(DailyReward, TheCloseButtonRunsTheChooserAgain) {
  // A claim stored for today is what makes the close button visible.
  claimedBefore(kToday, 2);
  open();
  auto* close = dynamic_cast<engine::ui::Widget*>(findByName(popup_, "Button_close"));
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->isVisible()) << "today is claimed, so the popup can be closed";
  popup_->onTouch(close, kEnded);
  // The closing takes about 30 ticks; the waits end at 29 and 31.
  wait(29);
  EXPECT_TRUE(checkPosts_.empty());
  wait(2);
  EXPECT_EQ(checkPosts_.size(), 1u);
  // The chooser's next run may open another popup with a close button: look for the daily reward itself.
  bool stillOpen = false;
  for (engine::Node* child : home_->getChildren()) stillOpen |= dynamic_cast<LayerDailyReward*>(child) != nullptr;
  EXPECT_FALSE(stillOpen) << "the popup went";
}

TEST_F(DailyReward, TheClaimIsTheTouchsDayAcrossMidnight) {
  // The touch comes one second before midnight. After 3 s the stored claim must still be that of
  // the touch: day 68, and index 4 following yesterday's 3.
  ASSERT_TRUE(engine::Clock::setLocalTime("2026-03-10 23:59:59"));
  claimedBefore(kToday - 1, 3);
  open();
  claim();
  wait(3 * kTicksPerSecond);
  EXPECT_EQ(getIntSetting(kDailyDayKey, -7), kToday);
  EXPECT_EQ(getIntSetting(kDailyIndexKey, -7), 4);
}

}  // namespace
