/*
 * Checks the static GameDreamDash functions for the run clock, the turning of tickets into dice,
 * the gift countdown and the layer to open. The tests write settings first, call the functions and
 * then compare the results and what was stored. The end of the run is cached in the static
 * endTime, so a newly stored end counts only after endTime has been put back to -1. Many checks
 * compare exact seconds with getNowSecs(), so they hold only while the clock stays within one
 * second during a test.
 */
#include "game/events/board/game_dream_dash.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "engine/system/clock.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "tests/support/engine_fixture.h"

namespace {

class DreamDash : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The field is static and outlives a test. -1 means that the stored end has not been read yet,
    // while 0 is the cached answer for no stored end.
    GameDreamDash::endTime = -1;
    // 31 is the lowest level at which a run counts as active, so the tests start just above the
    // limit.
    setIntSetting("levelId", 31);
  }

  // A run whose end lies the given seconds ahead, stored and not yet cached.
  static void storeEndIn(double seconds) {
    // Without this the getters would keep the end cached by an earlier call, and the later rows of
    // a table would be measured against the first row's end.
    GameDreamDash::endTime = -1;
    setDoubleSetting(kDreamDashEndKey, getNowSecs() + seconds);
  }
  static bool hasKey(const char* key) { return engine::KeyValueStore::getInstance()->hasKey(key); }
};

// The first call does the reading, so it has to come before the look at endTime: it turns -1 into
// 0, and the later calls find that 0.
TEST_F(DreamDash, MissingEndReadsNoRunAndCachesZero) {
  EXPECT_EQ(GameDreamDash::getSecondsLeft(), -1);
  EXPECT_EQ(GameDreamDash::endTime, 0);
  EXPECT_FALSE(GameDreamDash::isDreamDashActive());
  EXPECT_FALSE(GameDreamDash::shouldAutoShow());
}

// A run lasts 432000 s, which is 5 days of 86400 s. The time left reads -1 beyond that length as
// well as at or after the end, whereas the active flag still holds in the very second of the end.
TEST_F(DreamDash, RunClockTable) {
  struct Case {
    double endIn;
    int tickets;
    int shownAgo;  // 0: never shown
    int left;
    bool active;
    bool autoShow;
  };
  // Opening by itself needs a fresh run or exactly 12 tickets, and no showing within the last 1020
  // s. With 431986 s left, 432000 - 431986 = 14 s have passed and the run is fresh; at 15 s it no
  // longer is. 11 and 13 tickets do not help, 12 do.
  const std::vector<Case> cases{
      {432001, 0, 0, -1, false, false},    // further ahead than a run: no run
      {432000, 0, 0, 432000, true, true},  // the run's first second
      {431986, 0, 0, 431986, true, true},  // 14 s in: still fresh
      {431985, 0, 0, 431985, true, false},
      {431985, 12, 0, 431985, true, true},  // a full bar opens it again
      {431985, 11, 0, 431985, true, false},
      {431985, 13, 0, 431985, true, false},
      {432000, 0, 1020, 432000, true, false},  // within the pause after a showing
      {432000, 0, 1021, 432000, true, true},
      {100, 12, 1020, 100, true, false},
      {100, 12, 5000, 100, true, true},
      {0, 12, 0, -1, true, false},  // ends this second: active, but no time left
      {-1, 12, 0, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("end in " + std::to_string(c.endIn) + ", tickets " + std::to_string(c.tickets));
    storeEndIn(c.endIn);
    setIntSetting("dream_ticket", c.tickets);
    // A row's 0 must be stored as 0 and not as the current time, which would read as shown this
    // very second and fall within the pause.
    setIntSetting("dream_showtime", c.shownAgo == 0 ? 0 : getNowSecs() - c.shownAgo);
    EXPECT_EQ(GameDreamDash::getSecondsLeft(), c.left);
    EXPECT_EQ(GameDreamDash::isDreamDashActive(), c.active);
    EXPECT_EQ(GameDreamDash::shouldAutoShow(), c.autoShow);
  }
}

// The stored end is the same for both calls and only the level changes, which also shows that the
// level is read anew each time and not cached with the end.
TEST_F(DreamDash, ActiveOnlyAboveLevelThirty) {
  storeEndIn(1000);
  setIntSetting("levelId", 30);
  EXPECT_FALSE(GameDreamDash::isDreamDashActive());
  setIntSetting("levelId", 31);
  EXPECT_TRUE(GameDreamDash::isDreamDashActive());
}

TEST_F(DreamDash, TheCachedEndStaysUntilTheProcessRestarts) {
  storeEndIn(1000);
  EXPECT_EQ(GameDreamDash::getSecondsLeft(), 1000);
  // endTime is deliberately not reset here, so the next read must still give 1000 and not the
  // newly stored 5000.
  setDoubleSetting(kDreamDashEndKey, getNowSecs() + 5000.0);
  EXPECT_EQ(GameDreamDash::getSecondsLeft(), 1000);
}

TEST_F(DreamDash, ResetStartsAFreshRunAndLeavesTheCachedEnd) {
  // 77 is a marker: the reset writes a new end to the settings but must leave this cached value
  // alone.
  GameDreamDash::endTime = 77;
  // Each value stored here differs from the one the reset writes, for example 40 dice against 3,
  // so a key that the reset skipped would fail its check below.
  setIntSetting("m_arrowIndex", 17);
  setIntSetting("show_reward_times", 2);
  setIntSetting("dice_index", 4);
  setIntSetting("dice_level_1", 3);
  setBoolSetting("initDeamData", true);
  setIntSetting("dice_count", 40);
  setIntSetting("dream_ticket", 9);
  setIntSetting("collect_money", 1500);
  setIntSetting("dice_level_old", 2);
  setBoolSetting("showDiceLevelAni", true);
  setIntSetting("gold_star_0", 8);
  std::vector<std::string> written;
  auto* store = engine::KeyValueStore::getInstance();
  // The watcher notes the key of each write, in order. It holds a reference to the local vector,
  // so the former watcher is put back before the vector goes out of scope.
  const auto before = store->setWriteWatcher(
      [&written](const std::string& key, const std::optional<std::string>&) { written.push_back(key); });
  GameDreamDash::resetEvent();
  store->setWriteWatcher(before);
  // Comparing the whole list fixes the order of the writes and also fails on an extra or a
  // repeated one.
  EXPECT_EQ(written,
            (std::vector<std::string>{"m_arrowIndex", "show_reward_times", "dice_index", "dice_level_1", "initDeamData",
                                      "dice_count", "dream_ticket", "collect_money", "dream_endTime", "dice_level_old",
                                      "showDiceLevelAni", "gold_star_0", "giftTime_endTime"}));
  EXPECT_EQ(GameDreamDash::endTime, 77);
  // The default of -1 differs from the expected 0, so a missing key cannot pass for a reset one.
  // The boolean checks use true for the same reason.
  EXPECT_EQ(getIntSetting("m_arrowIndex", -1), 0);
  EXPECT_EQ(getIntSetting("show_reward_times", -1), 0);
  EXPECT_EQ(getIntSetting("dice_index", -1), 1);
  EXPECT_EQ(getIntSetting("dice_level_1", -1), 0);
  EXPECT_FALSE(getBoolSetting("initDeamData", true));
  EXPECT_EQ(GameDreamDash::getDiceCount(), 3);
  EXPECT_EQ(GameDreamDash::getTickets(), 0);
  EXPECT_EQ(getIntSetting("collect_money", -1), 0);
  // The new end lies exactly one full run ahead, the furthest distance that the run clock still
  // accepts.
  EXPECT_EQ(getDoubleSetting(kDreamDashEndKey, 0), getNowSecs() + 432000.0);
  EXPECT_EQ(getIntSetting("dice_level_old", -1), 0);
  EXPECT_FALSE(getBoolSetting("showDiceLevelAni", true));
  EXPECT_EQ(getIntSetting("gold_star_0", -1), 0);
  EXPECT_EQ(getDoubleSetting("giftTime_endTime", 0), getNowSecs() + 600.0);
}

TEST_F(DreamDash, TicketsBecomeDicePerFullBar) {
  struct Case {
    int tickets, dice, diceAfter, ticketsAfter;
  };
  // Each 12 tickets give 3 dice and the rest stays: 25 tickets are two full bars, so 0 + 2 * 3 = 6
  // dice and 25 - 24 = 1 ticket. 11 tickets change nothing.
  for (const Case& c : std::vector<Case>{{25, 0, 6, 1}, {12, 3, 6, 0}, {11, 3, 3, 11}, {0, 3, 3, 0}, {36, 1, 10, 0}}) {
    SCOPED_TRACE(c.tickets);
    setIntSetting("dream_ticket", c.tickets);
    GameDreamDash::setDiceCount(c.dice);
    GameDreamDash::convertTickets();
    EXPECT_EQ(GameDreamDash::getDiceCount(), c.diceAfter);
    EXPECT_EQ(GameDreamDash::getTickets(), c.ticketsAfter);
  }
}

TEST_F(DreamDash, DiceNeverBelowZeroAndEveryChangeIsPosted) {
  int posted = 0;
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationDiceAdded, [&](engine::Ref*) { ++posted; });
  // With nothing stored the count reads 3, the same number that a reset writes.
  EXPECT_EQ(GameDreamDash::getDiceCount(), 3);
  // 3 - 5 is held at 0, and the 4 added next count from there: the result is 4, not 2.
  GameDreamDash::addDice(-5);
  EXPECT_EQ(GameDreamDash::getDiceCount(), 0);
  GameDreamDash::addDice(4);
  EXPECT_EQ(GameDreamDash::getDiceCount(), 4);
  EXPECT_EQ(posted, 2);
  // The observer refers to the local counter, so it has to go before the test returns.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // Tickets have no such floor: -3 is kept as it is.
  GameDreamDash::addTickets(-3);
  EXPECT_EQ(GameDreamDash::getTickets(), -3);
}

TEST_F(DreamDash, GiftCountdownTable) {
  struct Case {
    const char* what;
    int level;
    bool stored;
    int endIn;  // stored end relative to now
    int left;
    bool written;  // a new countdown of 600 was stored
  };
  // A countdown runs for 1 to 600 s. Once it has ended, the answer is -1 until 600 s have passed
  // since the end, and then the call itself stores a new one. An end 601 s ahead is longer than a
  // countdown can be and reads -1 without being replaced.
  const std::vector<Case> cases{
      {"level 30", 30, false, 0, -1, false},          {"none yet", 31, false, 0, 600, true},
      {"running", 31, true, 250, 250, false},         {"just ended", 31, true, 0, -1, false},
      {"ended 599 s ago", 31, true, -599, -1, false}, {"ended 600 s ago", 31, true, -600, 600, true},
      {"too far ahead", 31, true, 601, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Deleting the key first keeps a countdown written by one row from being found by the next.
    engine::KeyValueStore::getInstance()->deleteKey("giftTime_endTime");
    setIntSetting("levelId", c.level);
    if (c.stored) setDoubleSetting("giftTime_endTime", getNowSecs() + static_cast<double>(c.endIn));
    EXPECT_EQ(GameDreamDash::getGiftSecondsLeft(), c.left);
    // Three outcomes are told apart: a new countdown was stored, the key is still absent, or the
    // stored end was left untouched.
    if (c.written)
      EXPECT_EQ(getDoubleSetting("giftTime_endTime", 0), getNowSecs() + 600.0);
    else if (!c.stored)
      EXPECT_FALSE(hasKey("giftTime_endTime"));
    else
      EXPECT_EQ(getDoubleSetting("giftTime_endTime", 0), getNowSecs() + static_cast<double>(c.endIn));
  }
}

// The fixture does not set the guide flag, so the first call sees a guide not yet shown and gives
// 2; with the flag set it gives 1.
TEST_F(DreamDash, OpensTheTrackUntilItsGuideWasSeen) {
  EXPECT_EQ(GameDreamDash::openLayerKind(), 2);
  setBoolSetting("showDreamDashLevelGuide", true);
  EXPECT_EQ(GameDreamDash::openLayerKind(), 1);
}

}  // namespace
