#include "game/core/game_app.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_win.h"
#include "platform/game_entry_points.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/asset_fixture.h"
#include "tests/support/failing_store_writes.h"
#include "tests/support/store_file.h"

namespace {

using platform::JavaCall;

constexpr int kDay = 86400;

class GameAppLaunch : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    setTallScreen(0);
    LayerLevelWin::lastWinTime = 0;
    // Any value other than EnterFromStartUp will do: a launch that opens the home scene must then
    // be what sets it.
    SceneHome::fromType = EnterFromMiniGame;
  }
  void TearDown() override {
    platform::JavaBridgeStandIn::installFresh();
    // Start-up registers callbacks in this global table; clearing it keeps them from reaching the
    // next test.
    platform::gameEntryPoints() = {};
    setTallScreen(0);
    AssetFixture::TearDown();
  }

  // Answers of the Java side; nullopt leaves the id unanswered (-1, a missing method).
  void answer(int id, std::optional<int> value) {
    if (value)
      java->setValue(id, *value);
    else
      java->removeValue(id);
  }

  // One launch as the engine makes it, then one frame so that the first scene runs.
  void launch() {
    // With the journal emptied first, events() reports this launch alone.
    java->clearJournal();
    // The app lives only inside this call, so callers look at the state after its destruction. A
    // failed start leaves this helper but does not stop the calling test.
    GameApp app;
    ASSERT_TRUE(app.start());
    tick();
  }

  // A store that has run before: its first start `secondsAgo` before now.
  void storeOfEarlierInstall(int secondsAgo, int startTimes = 5) {
    // The has-run flag makes the next start a later one, and the current data version keeps the
    // coins migration out of it.
    setBoolSetting(kHasRunKey, true);
    setIntSetting(kVersionsKey, kDataVersion);
    // A negative secondsAgo puts the first start in the future.
    setIntSetting(kStartTimeKey, getNowSecs() - secondsAgo);
    setIntSetting(kStartTimesKey, startTimes);
  }

  std::vector<JavaCall> events() const {
    std::vector<JavaCall> out;
    for (const JavaCall& call : java->journal())
      if (call.kind == JavaCall::Kind::Event) out.push_back(call);
    return out;
  }

  std::vector<std::string> eventNames() const {
    std::vector<std::string> names;
    for (const JavaCall& call : events()) names.push_back(call.name);
    return names;
  }

  std::string runningScene() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getTypeName() : "none";
  }

  platform::JavaBridgeStandIn* java = nullptr;
};

// The two zeros fill the id and answer fields that Value calls use; calls are compared whole, so
// they must match as well.
JavaCall event(const std::string& name, const std::string& value) {
  return JavaCall{JavaCall::Kind::Event, 0, 0, name, value};
}

// The first launch with every kind of Java answer: the install event carries
// the answers as given, the view height and the tall-screen flag both follow
// value 1 being exactly 1, and only languages 0..29 are taken.
TEST_F(GameAppLaunch, FirstLaunchTakesTheJavaAnswersByTheirRules) {
  struct Case {
    std::optional<int> tall;
    std::optional<int> language;
    const char* installValue;
    float designHeight;
    bool tallFlag;
    int storedLanguage;
  };
  // The install event repeats the raw answer while the setting takes the checked one: language 30
  // is reported as lang@30 but stored as 0. Likewise 2 is reported as screen2 yet gives the normal
  // height of 1280, since only 1 means tall.
  const Case cases[] = {
      {1, 29, "lang@29#screen1", 1440, true, 29},  {0, 0, "lang@0#screen0", 1280, false, 0},
      {0, 30, "lang@30#screen0", 1280, false, 0},  {std::nullopt, std::nullopt, "lang@-1#screen-1", 1280, false, 0},
      {2, 12, "lang@12#screen2", 1280, false, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installValue);
    // Each row has to be a first launch, so the fixture is taken down and set up again by hand.
    // This order keeps the pair balanced with the calls the test framework makes around the body.
    TearDown();
    SetUp();
    engine::Director::getInstance()->reset();  // no view yet: start-up makes it
    answer(1, c.tall);
    answer(3, c.language);
    launch();

    const std::vector<JavaCall> journal = java->journal();
    ASSERT_GE(journal.size(), 2u);
    // The order is fixed too: the screen is asked for first, then the language, and an unanswered
    // id is journalled as -1.
    EXPECT_EQ(journal[0], (JavaCall{JavaCall::Kind::Value, 1, c.tall.value_or(-1), {}, {}}));
    EXPECT_EQ(journal[1], (JavaCall{JavaCall::Kind::Value, 3, c.language.value_or(-1), {}, {}}));
    // The start event is built before the counter goes up, so it says start_times@000 although the
    // setting checked below is already 1.
    const std::string startValue = "start_times@000#enter_days@000#enter_mons@00#max_level@0001#lang@" +
                                   std::to_string(c.language.value_or(-1)) + "#ver@100";
    // The first level's play layer reports its start last.
    EXPECT_EQ(events(),
              (std::vector<JavaCall>{event("a_game_install", c.installValue), event("a_test_bubble", "1"),
                                     event("a_game_start", startValue), event("a_enter_play_times0", "001@1")}));

    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Quillow");
    EXPECT_EQ(view->getFrameSize(), engine::Size(720, c.designHeight));
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(720, c.designHeight));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_FLOAT_EQ(view->getZoomFactor(), 1.0f);
    // One sixtieth of a second as a float, compared exactly.
    EXPECT_EQ(engine::Director::getInstance()->getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(isTallScreen(), c.tallFlag);
    EXPECT_EQ(getLanguage(), c.storedLanguage);

    EXPECT_EQ(getIntSetting(kStartTimesKey, -1), 1);
    EXPECT_TRUE(getBoolSetting(kHasRunKey, false));
    EXPECT_EQ(getIntSetting(kVersionsKey, -1), 100);
    EXPECT_EQ(getIntSetting(kStartTimeKey, -1), getNowSecs());
    EXPECT_EQ(getIntSetting(kAbGroupKey, -1), 1);
    EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey(kCoinsMigratedKey)) << "a fresh install never migrates";
    EXPECT_EQ(runningScene(), "SceneGame");
  }
}

TEST_F(GameAppLaunch, AViewThatExistsIsKeptAndGetsTheDesignSize) {
  // Without a director reset the fixture's view is still there. Start-up then changes only the
  // design size, so a frame 1280 high shows a design 1440 high.
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  ASSERT_NE(view, nullptr);
  java->setValue(1, 1);
  launch();
  EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), view);
  EXPECT_EQ(view->getFrameSize(), engine::Size(720, 1280)) << "the frame is the device's";
  EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(720, 1440));
}

TEST_F(GameAppLaunch, AnOddMinuteGivesGroupTwo) {
  // The group follows the local minute: 12:01 is odd and gives 2.
  engine::Clock::setLocalTime("2026-03-10 12:01:30");
  launch();
  EXPECT_EQ(getIntSetting(kAbGroupKey, -1), 2);
  EXPECT_EQ(eventNames(),
            (std::vector<std::string>{"a_game_install", "a_test_bubble", "a_game_start", "a_enter_play_times0"}));
  EXPECT_EQ(events()[1], event("a_test_bubble", "2"));
}

TEST_F(GameAppLaunch, SecondLaunchCountsOnWithoutInstallEvents) {
  java->setValue(3, 4);
  launch();
  // This drops the view and the running scene but not the settings, so the next launch finds the
  // has-run flag and a start count of 1.
  engine::Director::getInstance()->reset();
  launch();
  EXPECT_EQ(getIntSetting(kStartTimesKey, -1), 2);
  EXPECT_EQ(events(),
            (std::vector<JavaCall>{
                event("a_game_start", "start_times@001#enter_days@000#enter_mons@00#max_level@0001#lang@4#ver@100"),
                event("a_enter_play_times0", "001@1")}));
  EXPECT_EQ(runningScene(), "SceneGame") << "current level 1 on a later launch plays at once";
}

// Start analytics by the seconds since the first start: the window, the day
// and month counts (truncated toward zero) and the second and seventh day.
TEST_F(GameAppLaunch, StartEventsFollowTheSecondsSinceTheFirstStart) {
  struct Case {
    int secondsAgo;
    std::vector<std::string> names;
    const char* counts;  // the enter_days and enter_mons fields
  };
  // Rows sit in pairs on both sides of each limit. Day 2 covers 86400 to 172799 seconds and day 7
  // covers 518400 to 604799; months are 30 days, so 365 days give 12. From 366 days on nothing is
  // sent. A start 86399 seconds ahead still truncates to day 0, while a full day ahead is outside
  // the window.
  const Case cases[] = {
      {0, {"a_game_start"}, "enter_days@000#enter_mons@00"},
      {kDay - 1, {"a_game_start"}, "enter_days@000#enter_mons@00"},
      {kDay, {"a_game_start", "a_game_day2"}, "enter_days@001#enter_mons@00"},
      {2 * kDay - 1, {"a_game_start", "a_game_day2"}, "enter_days@001#enter_mons@00"},
      {2 * kDay, {"a_game_start"}, "enter_days@002#enter_mons@00"},
      {6 * kDay - 1, {"a_game_start"}, "enter_days@005#enter_mons@00"},
      {6 * kDay, {"a_game_start", "a_game_day7"}, "enter_days@006#enter_mons@00"},
      {7 * kDay - 1, {"a_game_start", "a_game_day7"}, "enter_days@006#enter_mons@00"},
      {7 * kDay, {"a_game_start"}, "enter_days@007#enter_mons@00"},
      {30 * kDay, {"a_game_start"}, "enter_days@030#enter_mons@01"},
      {366 * kDay - 1, {"a_game_start"}, "enter_days@365#enter_mons@12"},
      {366 * kDay, {}, ""},
      {-(kDay - 1), {"a_game_start"}, "enter_days@000#enter_mons@00"},
      {-kDay, {}, ""},
      {INT_MIN / 2, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAgo);
    storeOfEarlierInstall(c.secondsAgo);
    // Level 37 sends the launch to the home scene. At level 1 it would play at once and add
    // a_enter_play_times0 to the names compared below.
    LevelStore::setCurrentLevel(37);
    launch();
    EXPECT_EQ(eventNames(), c.names);
    const std::string value = std::string("start_times@005#") + c.counts + "#max_level@0037#lang@-1#ver@100";
    for (const JavaCall& e : events()) EXPECT_EQ(e.value, value) << e.name;
    EXPECT_EQ(runningScene(), "SceneHome");
    EXPECT_EQ(SceneHome::fromType, EnterFromStartUp);
    EXPECT_EQ(getIntSetting(kStartTimesKey, -1), 6);
    engine::Director::getInstance()->reset();
    // Put back so that the next row cannot pass on the value this launch left.
    SceneHome::fromType = EnterFromMiniGame;
  }
}

// The one-time coins migration of stores older than version 100, and its saturation.
TEST_F(GameAppLaunch, OldStoresGetTheirCoinsMultipliedOnce) {
  struct Case {
    const char* what;
    std::optional<int> version;
    bool migratedBefore;
    std::optional<int> coins;
    bool migrates;
    int coinsAfter;
  };
  // The factor is 100: 250 becomes 25000, and a missing balance counts as 5000 and becomes 500000.
  // 30000000 would become 3000000000, above INT_MAX, so it stops there; a negative balance ends at
  // 0. The flag blocks the migration even for version 1.
  const Case cases[] = {
      {"no versions key", std::nullopt, false, 250, true, 25000},
      {"version 99", 99, false, 250, true, 25000},
      {"no coins key", std::nullopt, false, std::nullopt, true, 500000},
      {"version 100 without the flag", 100, false, 250, false, 250},
      {"version 101", 101, false, 250, false, 250},
      {"already migrated", 1, true, 250, false, 250},
      {"a balance that would wrap", std::nullopt, false, 30000000, true, INT_MAX},
      {"a balance stored below zero", std::nullopt, false, -5, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Without this flag the launch would count as a fresh install, which does not migrate.
    setBoolSetting(kHasRunKey, true);
    if (c.version) setIntSetting(kVersionsKey, *c.version);
    if (c.migratedBefore) setBoolSetting(kCoinsMigratedKey, true);
    if (c.coins) setIntSetting(kCoinsKey, *c.coins);
    int coinNotices = 0;
    // The counter's address serves as the observer's identity, and the lambda refers to the
    // counter, so the observer has to be removed before the row ends.
    engine::NotificationCenter::getInstance()->addObserver(&coinNotices, kNotificationCoinsChanged,
                                                           [&](engine::Ref*) { ++coinNotices; });
    launch();
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter);
    // Counted before the second launch: a migration announces the new balance once, and a start
    // without one stays silent.
    EXPECT_EQ(coinNotices, c.migrates ? 1 : 0);
    EXPECT_EQ(getBoolSetting(kCoinsMigratedKey, false), c.migrates || c.migratedBefore);

    engine::Director::getInstance()->reset();
    launch();
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter) << "the next launch leaves the coins alone";
    engine::NotificationCenter::getInstance()->removeAllObservers(&coinNotices);
  }
}

TEST_F(GameAppLaunch, LoadsTheLastWinTimeAndAppendsTheSearchPaths) {
  setIntSetting(kLastWinTimeKey, 123456);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // Taken before the launch, so the test asks only that the two folders are added in this order
  // behind whatever was there.
  const std::vector<std::string> before = files->getSearchPaths();
  launch();
  EXPECT_EQ(LayerLevelWin::lastWinTime, 123456);
  std::vector<std::string> expected = before;
  expected.push_back("champion_micro");
  expected.push_back("menu_lantern");
  EXPECT_EQ(files->getSearchPaths(), expected);
  EXPECT_FALSE(getStringById(3).empty()) << "the language table is loaded";
}

TEST_F(GameAppLaunch, ContextAttributesAndTheLifeCycle) {
  writeAsset("sax/loop.ogg", "ogg");
  // Values that differ from the expected ones throughout, so the check below cannot pass on
  // leftovers.
  engine::GLView::setGLContextAttrs(engine::GLContextAttrs{1, 1, 1, 1, 1, 1, 4});
  engine::Audio* audio = engine::Audio::getInstance();
  {
    // The inner block ends the app before the last checks, which look at what its destructor does
    // to the sounds.
    GameApp app;
    ASSERT_TRUE(app.start());
    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits, attrs.multisamplingCount}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
    // A looping sound does not run out by itself, so when it stops and resumes the cause is the
    // app's life cycle.
    const int loop = audio->playEffect("sax/loop.ogg", true);
    ASSERT_GE(loop, 0);
    ASSERT_TRUE(app.enterBackground());
    EXPECT_TRUE(engine::Director::getInstance()->isAnimationStopped());
    EXPECT_FALSE(audio->isPlaying(loop));
    ASSERT_TRUE(app.enterForeground());
    EXPECT_FALSE(engine::Director::getInstance()->isAnimationStopped());
    EXPECT_TRUE(audio->isPlaying(loop));
    EXPECT_TRUE(platform::gameEntryPoints().onItemBought) << "the game's entry points are registered";
  }
  // The play scene's menu music, the first level's cannon special ball as it is set up, then the loop.
  EXPECT_EQ(audio->played().size(), 3u);
  for (const auto& record : audio->played())
    EXPECT_FALSE(audio->isPlaying(record.id)) << "destruction pauses every sound";
}

// Going to the background and the app's end write what the store still holds
// and move its write-ahead log into the store file.
TEST_F(GameAppLaunch, TheStoreIsSyncedInTheBackgroundAndAtExit) {
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  testing_support::FailingStoreWrites disk;
  const std::string path = store->filePath();
  store->close();
  // open takes a folder, hence the parent of the store's file path.
  ASSERT_TRUE(store->open(std::filesystem::path(path).parent_path().string()));
  // The write is refused, so the new balance stays pending in memory. Writes work again before the
  // helper returns, which lets the sync that follows store it.
  const auto refusedCoins = [&](int coins) {
    disk.setFailing(true);
    ItemCoins::addCoins(coins);
    disk.setFailing(false);
    EXPECT_EQ(store->pendingCount(), 1);
  };
  // Reading the store file without its log tells a value that was moved into the file from one
  // that is still only in the log.
  const auto synced = [&](const char* when, int coins) {
    EXPECT_EQ(store->pendingCount(), 0) << when;
    EXPECT_EQ(testing_support::valueInStoreFileAlone(path, "goldCount"), std::to_string(coins))
        << when << ": the log is in the store file";
  };
  {
    GameApp app;
    ASSERT_TRUE(app.start());
    refusedCoins(100);
    ASSERT_TRUE(app.enterBackground());
    synced("background", kStartingCoins + 100);
    ASSERT_TRUE(app.enterForeground());
    // A second refused write gives the destructor something of its own to store; leaving the block
    // then ends the app.
    refusedCoins(1);
  }
  synced("exit", kStartingCoins + 101);
  // Reopening makes the balance come from disk and not from memory: the starting coins plus 100
  // and 1.
  store->close();
  ASSERT_TRUE(store->open(std::filesystem::path(path).parent_path().string()));
  EXPECT_EQ(ItemCoins::getCoins(), kStartingCoins + 101);
}

}  // namespace
