/*
 * Checks which events ActivityManager lists as running and what a start leaves in the settings
 * store. The tests put a level, a clock second, start counts or end times in place, call init() or
 * tryStartActivity(), and read back actives, the counts string and the stored ends. The manager's
 * lists and bounds and the events' cached ends are statics, so forgetEvents() has to clear them
 * whenever the store is replaced. The clock's second matters because it decides where the search
 * for new starts begins.
 */
#include "game/home/activity_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/clock.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_tournament.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/level/level_store.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "game/shop/layer_flower_sale.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/layer_wonder_deals.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/store_commits.h"

namespace {

using Kinds = std::vector<EActivitiesType>;
constexpr int kDay = 86400;
// Each kind's run, by kind.
constexpr int kRunLength[kActivityKinds] = {0,    2 * kDay, 2 * kDay, 3 * kDay, 5 * kDay, 2 * kDay, 5 * kDay, kDay,
                                            kDay, kDay,     2 * kDay, kDay,     kDay,     5 * kDay, 2 * kDay};

// Starts a test from a fresh store with the tournament kept out as just over. Both hooks call
// forgetEvents() while the engine fixture is up, because it writes a setting as well as clearing
// statics.
class ActivityScheduler : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    forgetEvents();
  }
  void TearDown() override {
    forgetEvents();
    EngineFixture::TearDown();
  }
  // Every event's cached end and list dropped, so each reads the fresh store.
  static void forgetEvents() {
    for (int* end :
         {&LayerTournament::endTime, &LayerMonkeyRun::endTime, &LayerMagicPair::endTime, &LayerShellEvent::endTime,
          &LayerMonopoly::endTime, &SceneJackpotDrop::endTime, &GameDreamDash::endTime, &LayerTreasureWheel::endTime,
          &LayerWishWheel::endTime, &LayerTreasureExpressSale::endTime, &LayerMagicalSale::endTime,
          &LayerFlowerSale::endTime, &LayerJigsaw::endTime, &GameAsiaJourney::endTime, &LayerWonderDeals::endTime})
      *end = -1;
    LayerTreasureExpressSale::configs.clear();
    LayerMagicalSale::configs.clear();
    LayerFlowerSale::configs.clear();
    LayerWonderDeals::configs.clear();
    // The tournament keeps its own timer: a contest just over keeps it out of the slots.
    setDoubleSetting(kTournamentEndKey, getNowSecs() - 1.0);
    ActivityManager::actives.clear();
    ActivityManager::min = 0;
    ActivityManager::max = 0;
  }
  static void atSecond(int second) { engine::Clock::setLocalTime(2026, 3, 10, 12, 0, second); }
  static void endAt(EActivitiesType type, double end) { setDoubleSetting(ActivityManager::endTimeKey(type), end); }
  // The "?" fallback tells a key that was not written apart from one that holds an empty string.
  static std::string counts() { return getStringSetting(kActivityCountsKey, "?"); }
};

TEST_F(ActivityScheduler, LevelGatesOnAFreshStore) {
  struct Case {
    int level;
    int second;
    Kinds started;
  };
  // The expected lists fit a start slot of the clock's second modulo 15: 7 begins at the dream
  // dash, and 57 begins at slot 12, the jigsaw, then wraps past slot 14 to the treasure wheel at
  // slot 0. At level 31 the list stops at four. At lower levels the gates decide: 25 starts
  // nothing, 26 admits the jackpot and 29 adds the monopoly ahead of it.
  const Case cases[] = {
      {25, 0, {}},
      {26, 0, {ActivityJackpot}},
      {29, 0, {ActivityMonopoly, ActivityJackpot}},
      {31, 0, {ActivityTreasureWheel, ActivityMagicPair, ActivityShell, ActivityMonopoly}},
      {31, 7, {ActivityDreamDash, ActivityWishWheel, ActivityTreasureExpress, ActivityMagicalSale}},
      {31, 14, {ActivityWonderDeals, ActivityTreasureWheel, ActivityMagicPair, ActivityShell}},
      {31, 57, {ActivityJigsaw, ActivityAsiaJourney, ActivityWonderDeals, ActivityTreasureWheel}},
  };
  for (const Case& c : cases) {
    // The qualified calls run the engine fixture's own steps, not the overrides here, to give the
    // case a new store. forgetEvents() has to follow, since the statics still hold the previous
    // case's events.
    quillow::test::EngineFixture::TearDown();
    quillow::test::EngineFixture::SetUp();
    forgetEvents();
    LevelStore::setCurrentLevel(c.level);
    atSecond(c.second);
    ActivityManager::init();
    EXPECT_EQ(ActivityManager::actives, c.started) << "level " << c.level << " second " << c.second;
    for (EActivitiesType type : c.started) {
      EXPECT_EQ(getDoubleSetting(ActivityManager::endTimeKey(type), 0),
                static_cast<double>(getNowSecs() + kRunLength[type]))
          << type;
      EXPECT_EQ(ActivityManager::getActivityStartCount(type), 1) << type;
    }
    EXPECT_EQ(ActivityManager::getActivityStartCount(ActivityMonkeyRun), 0);
  }
}

// A start is one store commit: the kind's end, the start counts and the event's
// reset (the wish wheel's start tickets among them) land together, so a killed
// app never keeps a count without its event or tickets without their start.
TEST_F(ActivityScheduler, EachStartIsOneStoreCommitWithItsReset) {
  for (const int second : {0, 7, 14, 57}) {
    SCOPED_TRACE(second);
    quillow::test::EngineFixture::TearDown();
    quillow::test::EngineFixture::SetUp();
    forgetEvents();
    LevelStore::setCurrentLevel(31);
    atSecond(second);
    std::vector<testing_support::StoreCommits::Keys> commits;
    {
      // The recorder lives in this block, so it sees the commits of init() and not the fixture's
      // earlier writes. The list is copied out before the recorder goes away.
      testing_support::StoreCommits recorder;
      ActivityManager::init();
      commits = recorder.commits();
    }
    // Fatal, because the loop below pairs commit i with actives[i]. The pairing works since the
    // kinds are listed in the order they start.
    ASSERT_EQ(commits.size(), ActivityManager::actives.size()) << "one commit a start";
    for (std::size_t i = 0; i < commits.size(); ++i) {
      const EActivitiesType type = ActivityManager::actives[i];
      EXPECT_TRUE(commits[i].count(ActivityManager::endTimeKey(type))) << type;
      EXPECT_TRUE(commits[i].count(kActivityCountsKey)) << type;
      if (type == ActivityWishWheel) {
        EXPECT_TRUE(commits[i].count(kWishWheelTicketsKey)) << "the start tickets";
      }
    }
  }
}

TEST_F(ActivityScheduler, StartedEventsCountAsRunningOnTheNextVisit) {
  LevelStore::setCurrentLevel(31);
  atSecond(0);
  ActivityManager::init();
  EXPECT_EQ(getIntSetting(kMagicPairStageKey, 0), 1) << "a started run begins at stage 1";
  EXPECT_EQ(counts(), "0*0*1*1*1*0*0*1*0*0*0*0*0*0*0");
  // Drops what is cached but leaves the store, as an app restart would. On a fresh store second 7
  // would begin with the dream dash, but here four stored ends still lie ahead and take the four
  // places, so nothing starts and the counts stay.
  forgetEvents();
  atSecond(7);
  ActivityManager::init();
  EXPECT_EQ(ActivityManager::actives,
            (Kinds{ActivityTreasureWheel, ActivityMagicPair, ActivityShell, ActivityMonopoly}));
  EXPECT_EQ(counts(), "0*0*1*1*1*0*0*1*0*0*0*0*0*0*0");
}

TEST_F(ActivityScheduler, StartRules) {
  const int now = getNowSecs();
  struct Case {
    const char* name;
    const char* storedCounts;
    int least;
    double storedEnd;
    int cooldown;
    bool starts;
  };
  // The treasure wheel is field 7 of the counts, from 0. With a least of 1, a count of 4 is three
  // ahead and refused, while 3 is two ahead and allowed. The cooldown is 5 * 86400 = 432000
  // seconds, and an end exactly that old already lets the kind start. An end one hour ahead means
  // a running event, but one ten days ahead lies beyond the cooldown and does not block the start.
  const Case cases[] = {
      {"never started", "", 0, 0, 5 * kDay, true},
      {"three ahead of the least started", "1*0*1*1*1*1*1*4", 1, 0, 5 * kDay, false},
      {"two ahead of the least started", "1*0*1*1*1*1*1*3", 1, 0, 5 * kDay, true},
      {"ended 100 s ago", "", 0, now - 100.0, 5 * kDay, false},
      {"ended one cooldown ago", "", 0, now - 432000.0, 5 * kDay, true},
      {"running now", "", 0, now + 3600.0, 5 * kDay, false},
      {"end ten days ahead", "", 0, now + 10.0 * kDay, 5 * kDay, true},
  };
  LevelStore::setCurrentLevel(31);
  for (const Case& c : cases) {
    setStringSetting(kActivityCountsKey, c.storedCounts);
    endAt(ActivityTreasureWheel, c.storedEnd);
    // Set by hand, because init(), which works out min from the counts, is not called here.
    ActivityManager::min = c.least;
    // Emptied so that there is room whatever the earlier cases did.
    ActivityManager::actives.clear();
    EXPECT_EQ(ActivityManager::tryStartActivity(ActivityTreasureWheel, 31, kDay, c.cooldown), c.starts) << c.name;
  }
}

TEST_F(ActivityScheduler, NeverStartedKindsDoNotHoldTheOthersBack) {
  // Every kind started five times except the monkey run, which a player below level 3000 never starts.
  setStringSetting(kActivityCountsKey, "5*0*5*5*5*5*5*5*5*5*5*5*5*5*5");
  LevelStore::setCurrentLevel(31);
  atSecond(0);
  ActivityManager::init();
  // The monkey run's 0 is left out of the least. Counted in, it would put the other kinds five
  // ahead, past the gap of three that StartRules shows refused. max is 5 although four counts
  // reach 6 below, so the bounds come from the counts before this call's starts.
  EXPECT_EQ(ActivityManager::min, 5);
  EXPECT_EQ(ActivityManager::max, 5);
  EXPECT_EQ(ActivityManager::actives.size(), 4u);
  EXPECT_EQ(counts(), "5*0*6*6*6*5*5*6*5*5*5*5*5*5*5");

  // Once every balanced kind has started, the least of them holds.
  setStringSetting(kActivityCountsKey, "2*1*2*2*2*2*2*2*4*2");
  forgetEvents();
  ActivityManager::init();
  // The monkey run, field 1, now holds 1 and sets the least. The wish wheel, field 8, holds 4 and
  // so is three ahead. The fields missing after the tenth read as 0 and do not lower min.
  EXPECT_EQ(ActivityManager::min, 1);
  EXPECT_EQ(ActivityManager::getActivityStartCount(ActivityWishWheel), 4);
  EXPECT_FALSE(ActivityManager::tryStartActivity(ActivityWishWheel, 31, kDay, 5 * kDay));
}

TEST_F(ActivityScheduler, FourRunningRefuseAllButTheTournament) {
  LevelStore::setCurrentLevel(31);
  for (EActivitiesType type : {ActivityMagicPair, ActivityShell, ActivityMonopoly, ActivityJigsaw})
    endAt(type, getNowSecs() + 3600.0);
  // Undoes the just-ended contest that forgetEvents() stored, which would keep the tournament from
  // starting. It then joins as a fifth entry, so the limit of four does not hold for it.
  setDoubleSetting(kTournamentEndKey, 0.0);
  atSecond(0);
  ActivityManager::init();
  EXPECT_EQ(ActivityManager::actives,
            (Kinds{ActivityMagicPair, ActivityShell, ActivityMonopoly, ActivityJigsaw, ActivityTournament}));
  EXPECT_EQ(counts(), "1*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
  // The first contest from level 31 starts at once.
  EXPECT_EQ(LayerTournament::getContestIndex(), 1);
}

TEST_F(ActivityScheduler, StoredCountsReadAndRewriteWhole) {
  struct Case {
    const char* stored;
    EActivitiesType counted;
    const char* rewritten;
  };
  // A field keeps its leading digits, so "4x" gives 4, while an empty field, "junk" and the
  // overlong 99999999999 give 0. Missing fields at the end count as 0 too, and the rewrite fills
  // the string out to 15 fields: "1**3" with one more tournament becomes 2, 0, 3 and twelve zeros.
  const Case cases[] = {
      {"", ActivityMonkeyRun, "0*1*0*0*0*0*0*0*0*0*0*0*0*0*0"},
      {"1**3", ActivityTournament, "2*0*3*0*0*0*0*0*0*0*0*0*0*0*0"},
      {"junk*4x*99999999999", ActivityWonderDeals, "0*4*0*0*0*0*0*0*0*0*0*0*0*0*1"},
      {"7", ActivityShell, "7*0*0*1*0*0*0*0*0*0*0*0*0*0*0"},
  };
  for (const Case& c : cases) {
    setStringSetting(kActivityCountsKey, c.stored);
    ActivityManager::countActivityStart(c.counted);
    EXPECT_EQ(counts(), c.rewritten) << c.stored;
  }
  EXPECT_EQ(ActivityManager::getActivityStartCount(ActivityTournament), 7);
  EXPECT_EQ(ActivityManager::getActivityStartCount(ActivityShell), 1);
  // Kinds run from 0 to 14, so 15 and -1 are the nearest values outside; they get a fixed text in
  // place of a key.
  EXPECT_STREQ(ActivityManager::endTimeKey(15), "error");
  EXPECT_STREQ(ActivityManager::endTimeKey(-1), "error");
  EXPECT_STREQ(ActivityManager::endTimeKey(ActivityTournament), "tournament_endtime");
}

TEST_F(ActivityScheduler, StartResetsOnlyItsOwnSale) {
  setStringSetting(kMagicalSaleConfigKey, "3*2*5*1");
  setStringSetting(kFlowerSaleConfigKey, "1*-1");
  LevelStore::setCurrentLevel(31);
  atSecond(10);
  ActivityManager::init();
  ASSERT_EQ(ActivityManager::actives.front(), ActivityMagicalSale);
  EXPECT_EQ(getStringSetting(kMagicalSaleConfigKey, "?"), "0*0*0*0");
  EXPECT_EQ(LayerMagicalSale::endTime, getNowSecs() + 2 * kDay);
  // The flower sale starts too (slot 11), so its list is its own start's.
  EXPECT_EQ(getStringSetting(kFlowerSaleConfigKey, "?"), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");
  // The treasure express is slot 9, just behind the starting slot 10. The four places are filled
  // before the search wraps round to it, so its key is not written.
  EXPECT_EQ(getStringSetting(kTreasureExpressConfigKey, "?"), "?");
  ActivityManager::addActive(ActivityMagicalSale);
  EXPECT_EQ(ActivityManager::actives.size(), 4u);
  EXPECT_FALSE(ActivityManager::hasRoomForActivity());
}

// The treasure wheel starts at second 0. A restart over a stored end further
// ahead than one cooldown (a clock set back) keeps a bought spin not yet used;
// a restart after a run that ended resets it, as always.
TEST_F(ActivityScheduler, ATreasureWheelRestartedAfterAClockSetBackKeepsItsBoughtSpin) {
  struct Case {
    const char* name;
    double endFromNow;
    bool bought;
    bool boughtAfter;
    int boughtTimesAfter;
  };
  const Case cases[] = {
      {"end ten days ahead, a bought spin", 10.0 * kDay, true, true, 1},
      {"end ten days ahead, nothing bought", 10.0 * kDay, false, false, 0},
      {"ended six days ago, a bought spin", -6.0 * kDay, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quillow::test::EngineFixture::TearDown();
    quillow::test::EngineFixture::SetUp();
    forgetEvents();
    LevelStore::setCurrentLevel(31);
    atSecond(0);
    endAt(ActivityTreasureWheel, getNowSecs() + c.endFromNow);
    setIntSetting("treasure_wheel_bought", c.bought ? 1 : 0);
    // Three earlier purchases are stored in each case so that the reset shows: a kept spin leaves
    // the count at 1, for that spin alone, and otherwise it drops to 0.
    setIntSetting("treasure_wheel_bought_times", 3);
    setStringSetting("treasure_wheel_elite", "1*2");
    ActivityManager::init();
    ASSERT_EQ(ActivityManager::actives.front(), ActivityTreasureWheel);
    EXPECT_EQ(LayerTreasureWheel::getSecondsLeft(), kDay);
    EXPECT_EQ(LayerTreasureWheel::isBought(), c.boughtAfter);
    EXPECT_EQ(LayerTreasureWheel::getBoughtTimes(), c.boughtTimesAfter);
    EXPECT_EQ(getStringSetting("treasure_wheel_elite", "?"), "") << "the run's marks start over";
  }
}

}  // namespace
