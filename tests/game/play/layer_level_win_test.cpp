/*
 * Opens the popup of a won level under a bare layer and checks what a win stores, when the popup
 * shows it and where a release leads. open() sets level and score, creates the popup and starts
 * its timed sequence; openQuiet() leaves the sequence out, so a test can grant and show the event
 * rows itself. Coins, level and event shares are stored at the win, and the animations only show
 * them. Event clocks, counters and settings are shared, so they are reset around each test and
 * often between cases. tick() counts frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_dream_dash_top.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/layer_tournament.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/home/item_coins.h"
#include "game/home/item_level_quest.h"
#include "game/home/item_star_chest.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/level/level_store.h"
#include "game/merge/scene_merge.h"
#include "game/minigames/layer_jackpot_tickets.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/minigames/scene_jackpot_drop.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_win.h"
#include "game/play/level_win_flow.h"
#include "game/play/scene_game.h"
#include "game/shop/layer_magical_sale.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/asset_fixture.h"
#include "tests/support/store_commits.h"

namespace {

using platform::JavaCall;

// Runs an event for the seconds (none when below 1) by the end its clock reads.
template <typename Event>
void runEventFor(int seconds) {
  // An end of 0 lies in the past, so 0 and -1 seconds both stop the event.
  Event::endTime = seconds > 0 ? getNowSecs() + seconds : 0;
}
// A shell tower run starts with no tickets (a missing count reads as the full ten).
void runShellFor(int seconds) {
  runEventFor<LayerShellEvent>(seconds);
  // This wipes a ticket count set earlier, so a test that wants its own count writes it after
  // starting the event.
  if (seconds > 0) setIntSetting("shell_ticket", 0);
}
// The jackpot keeps the real end of its run.
// The merge game runs from level 23 by its own clock; a run over just now reads -1 at any level.
void runMergeFor(int seconds) {
  // Starting the merge game can raise the stored level. A test that needs another level sets it
  // after this call, as open() and openQuiet() do.
  if (seconds > 0 && LevelStore::getCurrentLevel() < SceneMerge::kLowestLevel)
    setIntSetting("levelId", SceneMerge::kLowestLevel);
  // A negative length is lifted to 0, so a stopped run ends now, with no seconds left.
  engine::KeyValueStore::getInstance()->setDoubleForKey("merge_endtime", getNowSecs() + std::max(seconds, 0));
}
void runJackpotFor(int seconds) { SceneJackpotDrop::endTime = seconds > 0 ? getNowSecs() + seconds : 0; }

// The events with a row on the popup, in the popup's order: how to run the event, the row's name slot and class.
struct EventRowInfo {
  // Takes the seconds left; below 1 the event is stopped. A function per event lets one table
  // drive clocks that are kept in different ways.
  void (*runFor)(int seconds);
  // The slot in the name table whose name the row carries as a child of the popup; shownRows()
  // finds the row by it.
  int nameSlot;
  const char* rowType;
};
const EventRowInfo kEventRows[] = {
    {&runShellFor, 2834, "LayerShellWin"},
    {&runJackpotFor, 2835, "LayerJackpotTickets"},
    {&runEventFor<LayerMonopoly>, 2836, "LayerMonopolyLap"},
    {&runMergeFor, 2837, "LayerMergeTicketsGained"},
    {&runEventFor<LayerMagicPair>, 2838, "LayerMagicPairWin"},
    {&runEventFor<LayerMonkeyRun>, 2839, "LayerMiniGameWin"},
    {&runEventFor<GameDreamDash>, 2840, "LayerDreamDashTop"},
    {&runEventFor<LayerWishWheel>, 2841, "LayerWishWheelWin"},
    {&runEventFor<LayerTreasureExpressSale>, 2842, "LayerTreasureExpressReward"},
    {&runEventFor<LayerJigsaw>, 2843, "LayerJigsawWin"},
    {&runEventFor<GameAsiaJourney>, 2844, "LayerAsiaJourneyBuildingUpgrade"},
};
// Each value is used as an index into kEventRows, so the two must keep the same order and change
// together.
enum Event {
  Shell,
  Jackpot,
  Monopoly,
  Merge,
  MagicPair,
  MonkeyRun,
  DreamDash,
  WishWheel,
  TreasureExpress,
  Jigsaw,
  AsiaJourney
};
constexpr int kEventCount = static_cast<int>(std::size(kEventRows));

// Every event off, the magical sale too, and the counters the rows touch back at their start.
void stopAllEvents() {
  for (const EventRowInfo& event : kEventRows) event.runFor(-1);
  // The magical sale takes stars but has no row, so it is not in kEventRows and has to be stopped
  // on its own.
  runEventFor<LayerMagicalSale>(-1);
  LayerMagicalSale::setPendingProgress(0);
  LayerDreamDashTop::startCount = 0;
  setTallScreen(0);
}

class LevelWinPopup : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    LayerLevelWin::pressCount = 0;
    LayerLevelWin::lastWinTime = 0;
    LayerLevelHud::coinsCount = 0;
    LayerLevelHud::coinsOnTheWay = 0;
    LayerGameplay::bottomLeftBubble = 0;
    ItemStarChest::starsInFlight = 0;
    ItemStarChest::starsNeeded = ItemStarChest::kDefaultGoal;
    ItemLevelQuest::pendingCount = 0;
    ItemStarMeter::score = 0;
    ItemStarMeter::starsCount = 0;
    // One, two and three stars start at these scores: 0 gives none, 2500 gives two and 3500 gives
    // three.
    LevelStore::starScores = {1000, 2000, 3000};
    stopAllEvents();
    scene = runScene();
    parent = engine::Layer::create();
    scene->addChild(parent.get());
  }
  void TearDown() override {
    ItemLevelQuest::pendingCount = 0;
    parent = nullptr;
    scene = nullptr;
    // The director and the notification centre are shared by all tests, so they are reset once the
    // fixture has let go of its scene and layer.
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    LevelStore::starScores.clear();
    stopAllEvents();
    platform::JavaBridgeStandIn::installFresh();
    AssetFixture::TearDown();
  }

  // The popup of a won level with the score, made as the play layer makes it.
  LayerLevelWin* open(int level, int score = 0) {
    // Level and score go in before create(), since the popup works from them. The journal is
    // cleared so that calls() reports this popup's calls and not those of an earlier one.
    LevelStore::setCurrentLevel(level);
    ItemStarMeter::score = score;
    java->clearJournal();
    LayerLevelWin* popup = LayerLevelWin::create();
    parent->addChild(popup);
    // The step that openQuiet() leaves out: the timed sequence starts with it.
    popup->reportWinAnalytics();
    return popup;
  }
  // Plays the end of a touch on the popup itself, which is what makes it pay, show its rows and
  // move on.
  static void release(LayerLevelWin* popup) { popup->onButtonTouch(popup, engine::ui::TouchEventType::ENDED); }

  // Copies the calls of one kind in the order they were made, so the result stays good after the
  // journal is cleared.
  std::vector<JavaCall> calls(JavaCall::Kind kind) const {
    std::vector<JavaCall> out;
    for (const JavaCall& call : java->journal())
      if (call.kind == kind) out.push_back(call);
    return out;
  }
  // Counts the messages sent to Java since the journal was last cleared, so it reads 0 or 1 for
  // one release after open().
  int interstitials() const { return static_cast<int>(calls(JavaCall::Kind::Message).size()); }

  // A popup whose timed sequence has not started: the rows are granted by the test.
  LayerLevelWin* openQuiet(int level = 3) {
    LevelStore::setCurrentLevel(level);
    LayerLevelWin* popup = LayerLevelWin::create();
    parent->addChild(popup);
    return popup;
  }

  struct ShownRow {
    Event event;
    float y;
    // Compares y exactly. The rows stand at whole numbers, which a float holds without rounding.
    bool operator==(const ShownRow&) const = default;
  };
  // The event rows on the popup in the events' order, each checked to stand at x 360, z-order 10, under its name.
  static std::vector<ShownRow> shownRows(const LayerLevelWin* popup) {
    std::vector<ShownRow> rows;
    for (int e = 0; e < kEventCount; ++e) {
      const EventRowInfo& info = kEventRows[e];
      const engine::Node* row = popup->getChildByName(getNameById(info.nameSlot));
      // An absent row is skipped and not reported; the caller finds it by comparing the list with
      // the rows it expects.
      if (row == nullptr) continue;
      EXPECT_STREQ(row->getTypeName(), info.rowType);
      EXPECT_FLOAT_EQ(row->getPositionX(), 360);
      EXPECT_EQ(row->getLocalZOrder(), 10);
      rows.push_back({static_cast<Event>(e), row->getPositionY()});
    }
    return rows;
  }

  platform::JavaBridgeStandIn* java = nullptr;
  engine::RefPtr<engine::Scene> scene;
  engine::RefPtr<engine::Layer> parent;
};

TEST_F(LevelWinPopup, WinEventsByLevel) {
  struct Case {
    int level;
    int shotsLeft;
    int score;
    std::vector<JavaCall> events;
  };
  // The number at the end of the name is the level divided by 50, cut down: 123 gives 2 and 499
  // gives 9. The value holds the level in three digits, then the shots left or the score in full
  // thousands: 999 gives 0 and 12000 gives 12. Level 500 sends nothing.
  const Case cases[] = {
      {1,
       0,
       4200,
       {{JavaCall::Kind::Event, 0, 0, "a_win_left_bubbles0", "001@0"},
        {JavaCall::Kind::Event, 0, 0, "a_win_score0", "001@4"}}},
      {123,
       7,
       999,
       {{JavaCall::Kind::Event, 0, 0, "a_win_left_bubbles2", "123@7"},
        {JavaCall::Kind::Event, 0, 0, "a_win_score2", "123@0"}}},
      {499,
       1,
       12000,
       {{JavaCall::Kind::Event, 0, 0, "a_win_left_bubbles9", "499@1"},
        {JavaCall::Kind::Event, 0, 0, "a_win_score9", "499@12"}}},
      {500, 3, 5000, {}},
  };
  for (const Case& c : cases) {
    LayerGameplay::bottomLeftBubble = c.shotsLeft;
    // Not 0 to begin with, so the check below sees that the win sets it back.
    setIntSetting("level_play_times", 4);
    open(c.level, c.score);
    EXPECT_EQ(calls(JavaCall::Kind::Event), c.events) << c.level;
    EXPECT_EQ(getIntSetting("level_play_times", -1), 0) << c.level;
  }
}

TEST_F(LevelWinPopup, TestGroupEventForLevels10To19) {
  struct Case {
    int level;
    int group;
    const char* value;  // null: no event
  };
  // Levels 9 and 20 stand just outside the range and 10 and 19 just inside. Group 0 sends nothing
  // even at level 15.
  const Case cases[] = {{9, 2, nullptr}, {10, 2, "10@2r"}, {19, 1, "19@1r"}, {15, 0, nullptr}, {20, 1, nullptr}};
  for (const Case& c : cases) {
    setIntSetting("a_test_bubble", c.group);
    open(c.level);
    std::vector<std::string> values;
    for (const JavaCall& call : calls(JavaCall::Kind::Event))
      if (call.name == "a_test_bubble") values.push_back(call.value);
    EXPECT_EQ(values, c.value ? std::vector<std::string>{c.value} : std::vector<std::string>{}) << c.level;
  }
}

TEST_F(LevelWinPopup, RewardGrowsEvery95LevelsAndWithTheBonus) {
  // The base is 100 plus 10 for each full 95 levels, then the bonus in percent, cut down. At level
  // 95 with 25 that is 110 * 1.25 = 137.5, so 137; at level 190 with 50 it is 120 * 1.5 = 180.
  EXPECT_EQ(LayerLevelWin::levelReward(1, 0), 100);
  EXPECT_EQ(LayerLevelWin::levelReward(95, 0), 110);
  EXPECT_EQ(LayerLevelWin::levelReward(95, 25), 137);
  EXPECT_EQ(LayerLevelWin::levelReward(190, 50), 180);
  // The bonus is exact and truncated, never one short of it.
  struct Case {
    // Whole results are the delicate ones: a floating-point product for 100 plus 15 percent can
    // fall just under 115 and be cut to 114. At level 95 with 15 the exact value is 126.5, so 126
    // is right.
    int level, bonus, reward;
  } cases[] = {
      {1, 5, 105},   {950, 5, 210}, {1, 15, 115},  {1, 35, 135},
      {95, 15, 126}, {95, 35, 148}, {190, 5, 126}, {1900, 35, 405},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayerLevelWin::levelReward(c.level, c.bonus), c.reward) << c.level << " +" << c.bonus;
}

// The win stores its coins at once; the counters show them from the coin step.
TEST_F(LevelWinPopup, CoinsAreStoredAtTheWinAndShownAfterTheDelayEvenWithoutStars) {
  // All events run, yet a win without stars must bring no row, no ticket and no sale progress.
  // Starting the merge game raises the stored level, which open() then sets back to 3.
  for (const EventRowInfo& event : kEventRows) event.runFor(3600);
  runEventFor<LayerMagicalSale>(3600);
  // With the 100 for level 3 this makes the 130 expected below.
  LayerLevelHud::coinsCount = 30;
  const int before = ItemCoins::getCoins();
  LayerLevelWin* popup = open(3, 0);
  EXPECT_EQ(ItemStarMeter::getStars(), 0);
  EXPECT_EQ(ItemCoins::getCoins(), before + 130) << "stored with the win";
  // The coin step comes at 2.6667 s, which is frame 160: 159 frames stop just short of it and 161
  // are past it.
  tick(159);
  EXPECT_EQ(ItemCoins::getShownCoins(), before) << "the counters wait for the coin step";
  tick(2);
  EXPECT_EQ(ItemCoins::getCoins(), before + 130);
  EXPECT_EQ(ItemCoins::getShownCoins(), before + 130);
  EXPECT_EQ(popup->totalLabel->getString(), "130");
  // Long enough for a star step and its rows to follow, if this win had any.
  tick(200);
  EXPECT_EQ(GameVilla::getStarCount(), 0);
  EXPECT_TRUE(shownRows(popup).empty()) << "no star step, so no event row";
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 0);
  EXPECT_EQ(getIntSetting(kJackpotTicketsKey, 0), 0);
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 0);
  release(popup);
  EXPECT_TRUE(shownRows(popup).empty()) << "nor on the release";
}

TEST_F(LevelWinPopup, StarsGoToTheHouseAndDropIn) {
  GameVilla::setStarCount(5);
  // 2500 reaches the second star score but not the third, so the house goes from 5 to 7 stars and
  // the third picture stays hidden.
  LayerLevelWin* popup = open(3, 2500);
  EXPECT_EQ(ItemStarMeter::getStars(), 2);
  EXPECT_EQ(GameVilla::getStarCount(), 7);
  tick(400);
  EXPECT_TRUE(popup->stars[0]->isVisible());
  EXPECT_TRUE(popup->stars[1]->isVisible());
  EXPECT_FALSE(popup->stars[2]->isVisible());
  EXPECT_FLOAT_EQ(popup->stars[0]->getScaleX(), 1.0f);
}

TEST_F(LevelWinPopup, DoubledCoinsWhileItem18RunsPayTheTotalTwice) {
  ItemStore::addUnlimitedTime(18, 3600);
  // The doubling covers the level's reward and the collected coins together: 2 * (100 + 20) = 240.
  LayerLevelHud::coinsCount = 20;
  const int before = ItemCoins::getCoins();
  open(3, 0);
  tick(600);
  EXPECT_EQ(ItemCoins::getCoins(), before + 2 * 120);
}

TEST_F(LevelWinPopup, AnEarlyReleasePaysAtOnceAndActsOnce) {
  // The plain case has to run first, because the hour of item 18 stays on once it is added.
  for (const bool doubled : {false, true}) {
    if (doubled) ItemStore::addUnlimitedTime(18, 3600);
    LayerLevelHud::coinsCount = 20;
    const int before = ItemCoins::getCoins();
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationGoToLevel,
                                                           [&posts](engine::Ref*) { ++posts; });
    LayerLevelWin* popup = open(7, 0);
    // Ten frames are far from the coin step at frame 160, so the release has to cut the sequence
    // short. The second release must neither pay, nor move the level past 8, nor post again.
    tick(10);
    release(popup);
    release(popup);
    EXPECT_EQ(ItemCoins::getCoins(), before + (doubled ? 240 : 120)) << doubled;
    EXPECT_EQ(LevelStore::getCurrentLevel(), 8) << doubled;
    EXPECT_EQ(posts, 1) << doubled;
    tick(600);
    EXPECT_EQ(ItemCoins::getCoins(), before + (doubled ? 240 : 120)) << doubled << ": nothing paid twice";
    EXPECT_EQ(ItemCoins::getShownCoins(), ItemCoins::getCoins()) << doubled << ": nothing held back";
    // The observer holds a reference to this pass's posts, so it has to go before that variable
    // leaves its scope.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    popup->removeFromParent();
  }
}

// The win stores all it pays at once, in one commit: a popup that goes right
// after the win (its scene replaced, the app killed) before any animation ran
// has lost nothing, and the animations that follow add nothing.
TEST_F(LevelWinPopup, TheWinIsStoredWholeAtOnceAndTheAnimationsOnlyShowIt) {
  const struct {
    const char* what;
    int level;
    int score;  // 2500: two stars
    bool doubled;
    int onTheWay;  // bonus coins counted, still flying to the HUD
    // 100 for the level, 20 that have landed and the coins in flight: 100 + 20 + 40 = 160, and 320
    // when doubled.
    int paid;
    int chestStars;  // the star chest fills only from a win that leads home
    // One ticket for a win with stars, however many, and none without.
    int shellTickets;
  } cases[] = {
      {"two stars, home next", 7, 2500, false, 40, 160, 2, 1},
      {"no star: no row", 7, 0, false, 0, 120, 0, 0},
      {"an early level goes straight on", 3, 2500, false, 0, 120, 0, 1},
      {"doubled, coins on the way", 7, 2500, true, 40, 320, 2, 1},  // last: the doubling stays on once set
  };
  // Goes up by one with each case, from 11 to 14, so a quest count left over from the case before
  // cannot pass the check.
  int questBubbles = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stopAllEvents();
    kEventRows[Shell].runFor(3600);
    // A quest at 0/50 and the level's quest bubbles.
    setIntSetting("quest_type", 1);
    setIntSetting("quest_finish_count", 50);
    setIntSetting("quest_current_count", 0);
    setIntSetting("quest_end_time", getNowSecs() + 86400);
    ItemLevelQuest::pendingCount = ++questBubbles;
    if (c.doubled) ItemStore::addUnlimitedTime(18, 3600);
    setIntSetting("star_chest_star", 0);
    LayerLevelHud::coinsCount = 20 + c.onTheWay;
    LayerLevelHud::coinsOnTheWay = c.onTheWay;
    const int before = ItemCoins::getCoins();
    LevelStore::setCurrentLevel(c.level);
    ItemStarMeter::score = c.score;
    // Back to 0, so that no stars of the case before are left for this win.
    ItemStarMeter::starsCount = 0;
    // Made after the set-up has written its settings, so the search for levelId below finds the
    // win's commit and not the one from setCurrentLevel().
    testing_support::StoreCommits commits;
    // As the board opens it.
    showLevelWinOnce(parent.get());
    // This reference keeps the popup alive after removeFromParent(), so its rows can still be read
    // at the end of the case.
    engine::RefPtr<LayerLevelWin> popup(dynamic_cast<LayerLevelWin*>(parent->getChildByName(getNameById(380))));
    ASSERT_NE(popup, nullptr);
    popup->removeFromParent();

    // Called at the win and again 600 frames later with the same figures, so a payment that an
    // animation made twice, or made late, shows up.
    const auto check = [&](const char* when) {
      EXPECT_EQ(ItemCoins::getCoins(), before + c.paid) << when;
      EXPECT_EQ(getIntSetting("last_win_coins", 0), c.paid) << when;
      EXPECT_EQ(LevelStore::getCurrentLevel(), c.level + 1) << when << ": a relaunch starts the next level";
      EXPECT_EQ(ItemStarChest::getStars(), c.chestStars) << when;
      EXPECT_EQ(getIntSetting("shell_ticket", 0), c.shellTickets) << when;
      EXPECT_EQ(ItemLevelQuest::getCurrentCount(), questBubbles) << when << ": counted into the quest at the win";
    };
    check("at the win");
    EXPECT_EQ(ItemStarChest::starsInFlight, c.chestStars) << "the home scene's flight shows them";
    const auto win = commits.with("levelId");
    // One commit must hold the level and its pay together: split in two, an app that stops between
    // them could keep the new level without its coins.
    ASSERT_EQ(win.size(), 1u);
    for (const char* key : {"goldCount", "last_win_coins", "last_win_time", "level_play_times", "quest_current_count"})
      EXPECT_EQ(win[0].count(key), 1u) << key << " goes with the won level";
    // A share with nothing to add is absent from the commit and not written again with its old
    // value.
    EXPECT_EQ(win[0].count("star_chest_star"), c.chestStars > 0 ? 1u : 0u);
    EXPECT_EQ(win[0].count("shell_ticket"), c.shellTickets > 0 ? 1u : 0u);
    tick(600);
    check("after the animations' time");
    EXPECT_TRUE(shownRows(popup.get()).empty()) << "a popup gone shows no row";
  }
}

// Every coin of the level counts at the win, also those still flying to the
// HUD; the coin step shows what the win stored and adds nothing.
TEST_F(LevelWinPopup, CoinsStillFlyingAtTheWinArePaidWithItAndShownAtTheCoinStep) {
  // The 60 already include the 40 still flying, so the win pays 100 + 60 = 160 and not 200.
  LayerLevelHud::coinsCount = 60;
  LayerLevelHud::coinsOnTheWay = 40;
  const int before = ItemCoins::getCoins();
  LayerLevelWin* popup = open(7, 0);
  EXPECT_EQ(ItemCoins::getCoins(), before + 160);
  // These coins land after the win has paid them, so landing must leave the stored total alone.
  LayerLevelHud::landCoins(40);
  tick(600);
  EXPECT_EQ(ItemCoins::getCoins(), before + 160);
  EXPECT_EQ(ItemCoins::getShownCoins(), ItemCoins::getCoins()) << "nothing held back";
  EXPECT_EQ(popup->collectedLabel ? popup->collectedLabel->getString() : "60", "60");
  EXPECT_EQ(popup->totalLabel->getString(), "160");
  EXPECT_EQ(getIntSetting("last_win_coins", 0), 160);
}

TEST_F(LevelWinPopup, InterstitialOnEveryOtherReleaseBelowLevel50) {
  struct Case {
    int level;
    std::vector<int> asked;  // per release since start-up: 1 when message 3 went out
  };
  // At level 10 releases 1, 3 and 5 ask and 2 and 4 do not. A win at 49 already makes 50 the
  // current level, and there each release asks, as it does at 120.
  const Case cases[] = {{10, {1, 0, 1, 0, 1}}, {49, {1, 1, 1}}, {120, {1, 1}}};
  for (const Case& c : cases) {
    // The count is static. From 0 each case starts like a fresh launch, where the first release
    // asks.
    LayerLevelWin::pressCount = 0;
    for (std::size_t n = 0; n < c.asked.size(); ++n) {
      // A new popup for each release, since one popup acts once; open() also clears the journal,
      // so the figure below belongs to this release alone.
      LayerLevelWin* popup = open(c.level);
      release(popup);
      EXPECT_EQ(interstitials(), c.asked[n]) << c.level << " release " << n + 1;
      popup->removeFromParent();
    }
    EXPECT_EQ(LayerLevelWin::pressCount, static_cast<int>(c.asked.size()));
  }
}

TEST_F(LevelWinPopup, FirstLevelsGoStraightOnLaterOnesHome) {
  struct Case {
    int level;
    bool posted;
  };
  // The two sides of the border: after level 3 the next level starts at once, after level 4 the
  // notification is posted and the scene stays.
  const Case cases[] = {{3, false}, {4, true}};
  for (const Case& c : cases) {
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationGoToLevel,
                                                           [&posts](engine::Ref*) { ++posts; });
    // Set to a different origin first, so the check below sees the release change it.
    SceneHome::fromType = EnterFromStartUp;
    release(open(c.level));
    EXPECT_EQ(SceneHome::fromType, EnterFromWonLevel);
    EXPECT_EQ(posts, c.posted ? 1 : 0) << c.level;
    // The director changes scenes with the next frame, so one has to pass before the running scene
    // is read.
    tick();
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(std::string(running->getTypeName()), c.posted ? "Scene" : "SceneGame") << c.level;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (!c.posted) {
      EXPECT_EQ(LevelStore::getCurrentLevel(), 4);
      // The game scene has taken the place of the fixture's own, so the next case needs a new
      // scene and a new layer to hold its popup.
      tick(60);
      scene = runScene();
      parent = engine::Layer::create();
      scene->addChild(parent.get());
    }
  }
}

TEST_F(LevelWinPopup, LastWinTimeIsReadThenTheClockStored) {
  EXPECT_EQ(LayerLevelWin::secondsSinceLastWin(), 0);
  // Nothing is stored yet, so the time read is 0. The gap then counts as 0 and not as the whole
  // clock value.
  open(3);
  EXPECT_EQ(LayerLevelWin::lastWinTime, 0);
  EXPECT_EQ(LayerLevelWin::secondsSinceLastWin(), 0) << "the first win of a fresh store";
  EXPECT_EQ(getIntSetting(kLastWinTimeKey, 0), getNowSecs());
  // Moved 90 s back. The win has to read this time before it writes the present one over it, else
  // the gap would be 0.
  setIntSetting(kLastWinTimeKey, getNowSecs() - 90);
  open(4);
  EXPECT_EQ(LayerLevelWin::secondsSinceLastWin(), 90);
}

TEST_F(LevelWinPopup, EachRunningEventGetsItsRowInOrder) {
  struct Case {
    const char* what;
    std::vector<Event> running;
    int clock;  // seconds left of the running events
    // The count before the win. At 9 there is room for one more, which makes 10; from 10 on the
    // tower is full and gets neither row nor ticket.
    int shellTickets;
    // The bar is full at 12 and gets no row then. At 11 it still does, and both stars are added:
    // 11 + 2 = 13.
    int dreamTickets;
    bool tall;
    std::vector<Event> rows;  // shown, top to bottom
  };
  std::vector<Case> cases = {
      {"none running", {}, 100, 0, 0, false, {}},
      {"0 seconds left is not running", {Shell, Jackpot, Jigsaw, AsiaJourney}, 0, 0, 0, false, {}},
      {"all running",
       {Shell, Jackpot, Monopoly, Merge, MagicPair, MonkeyRun, DreamDash, WishWheel, TreasureExpress, Jigsaw,
        AsiaJourney},
       1,
       9,
       11,
       false,
       {Shell, Jackpot, Monopoly, Merge, MagicPair, MonkeyRun, DreamDash, WishWheel, TreasureExpress, Jigsaw,
        AsiaJourney}},
      {"a full shell tower and a full Dream Dash bar get no row",
       {Shell, Jackpot, DreamDash, Jigsaw},
       3600,
       10,
       12,
       false,
       {Jackpot, Jigsaw}},
      {"shell tickets above 10 read as 10", {Shell, Merge}, 3600, 14, 0, false, {Merge}},
      {"tall screen", {Jackpot, WishWheel}, 3600, 0, 0, true, {Jackpot, WishWheel}},
  };
  // One more case for each event alone, so each row is also seen at the top place, y 1201,
  // whatever its usual neighbours.
  for (int e = 0; e < kEventCount; ++e)
    cases.push_back({kEventRows[e].rowType, {static_cast<Event>(e)}, 60, 0, 0, false, {static_cast<Event>(e)}});

  constexpr int kStars = 2;
  for (const Case& c : cases) {
    // The order of the set-up matters: stopAllEvents() clears the tall screen flag and starting
    // the shell tower zeroes its tickets, so the flag and the counts are written after both.
    stopAllEvents();
    for (Event e : c.running) kEventRows[e].runFor(c.clock);
    setTallScreen(c.tall ? 1 : 0);
    setIntSetting("shell_ticket", c.shellTickets);
    setIntSetting(kJackpotTicketsKey, 1);
    setIntSetting("dream_ticket", c.dreamTickets);
    // No win can give -1, so finding it afterwards shows that Dream Dash was left alone.
    LayerDreamDashTop::startCount = -1;
    LayerLevelWin* popup = openQuiet(SceneMerge::kLowestLevel);  // a level the merge game runs on
    // Granting and showing are two steps: this one stores the shares, and showEventRows() then
    // builds the rows for the events that got one.
    popup->grantEventWinRewards(kStars);
    EXPECT_TRUE(shownRows(popup).empty()) << c.what << ": the rows wait for their show";
    popup->showEventRows();

    std::vector<ShownRow> expected;
    // Rows stand 110 apart, counted by rows shown and not by place in the table, so an absent
    // event leaves no gap: 1201, 1091, 981, or 1361, 1251 on a tall screen.
    for (std::size_t r = 0; r < c.rows.size(); ++r)
      expected.push_back({c.rows[r], (c.tall ? 1361.0f : 1201.0f) - 110.0f * static_cast<float>(r)});
    EXPECT_EQ(shownRows(popup), expected) << c.what;
    // Tells whether the event has a row in this case. An event without one must also have stored
    // nothing.
    const auto shows = [&c](Event e) { return std::find(c.rows.begin(), c.rows.end(), e) != c.rows.end(); };
    // Before its row the shell tower and the jackpot count one ticket, Dream Dash takes the stars.
    EXPECT_EQ(getIntSetting("shell_ticket", 0), shows(Shell) ? c.shellTickets + 1 : c.shellTickets) << c.what;
    EXPECT_EQ(getIntSetting(kJackpotTicketsKey, 0), shows(Jackpot) ? 2 : 1) << c.what;
    EXPECT_EQ(LayerDreamDashTop::startCount, shows(DreamDash) ? kStars : -1) << c.what;
    // The row itself adds the stars as tickets.
    EXPECT_EQ(getIntSetting("dream_ticket", 0), shows(DreamDash) ? c.dreamTickets + kStars : c.dreamTickets) << c.what;

    // One flight per row: its burst lands on the row's left, row r 0.2 s after row r - 1.
    std::vector<float> landed;
    // With eleven rows the last flight starts 10 * 0.2 = 2 s after the first, so 300 frames, or 5
    // s, leave room for them all.
    for (int frame = 0; frame < 300; ++frame) {
      tick();
      // A burst is known by z-order 11 and x 173. It stays for several frames, so each height is
      // noted once, when first seen, and landed keeps the order of arrival.
      for (const engine::Node* child : popup->getChildren())
        if (child->getLocalZOrder() == 11 && child->getPositionX() == 173 &&
            std::find(landed.begin(), landed.end(), child->getPositionY()) == landed.end())
          landed.push_back(child->getPositionY());
    }
    std::vector<float> rowYs;
    for (const ShownRow& row : expected) rowYs.push_back(row.y);
    // Equal lists show that each row had its burst and that they came from top to bottom. Without
    // rows both lists are empty.
    EXPECT_EQ(landed, rowYs) << c.what;
    popup->removeFromParent();
  }
}

TEST_F(LevelWinPopup, EveryRowNameIsClearedWhetherOrNotItsEventRuns) {
  kEventRows[Shell].runFor(60);
  LayerLevelWin* popup = openQuiet();
  // Plain layers take the names of one running and one stopped event, as rows left from an earlier
  // show would.
  for (Event e : {Shell, Jigsaw}) popup->addChild(engine::Layer::create(), 0, getNameById(kEventRows[e].nameSlot));
  popup->grantEventWinRewards(1);
  popup->showEventRows();
  // Both plain layers are gone: the shell tower has a real row in place of its own, and the
  // jigsaw, which is not running, has none.
  EXPECT_EQ(shownRows(popup), (std::vector<ShownRow>{{Shell, 1201}}));
  int shellRows = 0;
  // A search by name gives one child, so a second with the same name would go unseen; counting
  // through all children finds it.
  for (const engine::Node* child : popup->getChildren()) shellRows += child->getName() == getNameById(2834) ? 1 : 0;
  EXPECT_EQ(shellRows, 1);
}

// Five tickets make a free drop: stored with the win's ticket, shown by the row
// after its flight (the row keeps the full bar).
TEST_F(LevelWinPopup, JackpotTicketsTurnIntoAFreeDropAtTheWinAndTheRowShowsItAfterItsFlight) {
  struct Case {
    const char* what;
    bool shellRow;
    int storedTickets;  // before the win's ticket
    int freeDrops;
    int showsAtFrame;  // 0: no conversion
  };
  // 4 + 1 = 5 tickets become a free drop, while 3 + 1 = 4 wait. The flight of row 1 starts 0.2 s
  // later than that of row 0, which is 12 frames: 113 + 12 = 125.
  const Case cases[] = {
      {"row 0: 1.8833 s", false, 4, 0, 113},
      {"row 1 under the shell tower: 2.0833 s", true, 4, 2, 125},
      {"stored tickets above 5 count as 5", false, 9, 0, 113},
      {"four tickets wait", false, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stopAllEvents();
    kEventRows[Jackpot].runFor(3600);
    if (c.shellRow) kEventRows[Shell].runFor(3600);
    setIntSetting(kJackpotTicketsKey, c.storedTickets);
    setIntSetting(kJackpotFreeDropsKey, c.freeDrops);
    LayerLevelWin* popup = openQuiet();
    // Made after the stored tickets and drops are set, so it records the writes of the win alone.
    testing_support::StoreCommits commits;
    popup->grantEventWinRewards(3);
    const bool converts = c.showsAtFrame > 0;
    // Stored tickets count as 5 at most before the win's one is added. The value is compared only
    // when nothing converts: 3 + 1 = 4.
    const int ticketsAfterWin = std::min(c.storedTickets, 5) + 1;
    EXPECT_EQ(getIntSetting(kJackpotFreeDropsKey, 0), c.freeDrops + (converts ? 1 : 0)) << "stored at the win";
    // A conversion leaves no rest: 9 stored tickets read as 5 and the win's one makes 6, yet 0
    // remain.
    EXPECT_EQ(SceneJackpotDrop::getTickets(), converts ? 0 : ticketsAfterWin);
    ASSERT_EQ(commits.with(kJackpotFreeDropsKey).size(), converts ? 1u : 0u);
    if (converts) {
      EXPECT_EQ(commits.with(kJackpotFreeDropsKey)[0].count(kJackpotTicketsKey), 1u) << "with the tickets";
    }

    popup->showEventRows();
    auto* row = dynamic_cast<LayerJackpotTickets*>(popup->getChildByName(getNameById(2835)));
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->getPositionY(), c.shellRow ? 1091 : 1201);
    ASSERT_NE(row->freeDropCountLabel, nullptr);
    // Stops two frames before the redraw, at frame 111 for row 0; four more reach 115, so the
    // change is held to a narrow window around 113. Without a conversion, 400 frames show that the
    // label stays as it was.
    tick(converts ? c.showsAtFrame - 2 : 400);
    EXPECT_EQ(row->freeDropCountLabel->getString(), std::to_string(c.freeDrops)) << "not shown yet";
    tick(4);
    if (converts) {
      EXPECT_EQ(row->freeDropCountLabel->getString(), std::to_string(c.freeDrops + 1)) << "the row redrew";
    }
    tick(300);
    EXPECT_EQ(getIntSetting(kJackpotFreeDropsKey, 0), c.freeDrops + (converts ? 1 : 0)) << "the row adds nothing";
    ASSERT_NE(row->countLabel, nullptr);
    // The stored tickets are already 0 after a conversion, but the row keeps the bar it filled;
    // without one it shows 3 + 1 = 4.
    EXPECT_EQ(row->countLabel->getString(), converts ? "5/5" : "4/5") << "the row ends on the bar it filled";
    popup->removeFromParent();
  }
}

TEST_F(LevelWinPopup, MagicalSaleGainsTheStarsOnlyWhileItRuns) {
  struct Case {
    int secondsLeft;
    int stars;
    int progress;
  };
  // One second left is enough: 4 + 3 = 7. At 0 seconds the sale is over and keeps its 4, and a win
  // without stars adds nothing to a running one.
  const Case cases[] = {{-1, 3, 4}, {0, 3, 4}, {1, 3, 7}, {3600, 0, 4}};
  for (const Case& c : cases) {
    runEventFor<LayerMagicalSale>(c.secondsLeft);
    LayerMagicalSale::setPendingProgress(4);
    LayerLevelWin* popup = openQuiet();
    popup->grantEventWinRewards(c.stars);
    EXPECT_EQ(LayerMagicalSale::getPendingProgress(), c.progress) << c.secondsLeft;
    EXPECT_TRUE(shownRows(popup).empty());
    popup->removeFromParent();
  }
}

TEST_F(LevelWinPopup, TournamentCountsTheStarsOnlyWhileItsContestRuns) {
  struct Case {
    int secondsLeft;
    int tally;
  };
  // With 3600 s left the stars count: 10 + 3 = 13. An end that has passed, or one 172801 s away,
  // leaves the tally at 10.
  const Case cases[] = {{3600, 13}, {-1, 10}, {172801, 10}};
  for (const Case& c : cases) {
    runEventFor<LayerTournament>(c.secondsLeft);
    setIntSetting(kTournamentUserStarKey, 10);
    ItemStarMeter::starsCount = 3;
    // Making and adding the popup is enough for the tournament's count; grantEventWinRewards() is
    // not called here.
    LayerLevelWin* popup = openQuiet();
    EXPECT_EQ(getIntSetting(kTournamentUserStarKey, 0), c.tally) << c.secondsLeft;
    popup->removeFromParent();
  }
  // stopAllEvents() does not reach the tournament, so its clock is put back here for the tests
  // that follow.
  LayerTournament::endTime = -1;
  ItemStarMeter::starsCount = 0;
}

TEST_F(LevelWinPopup, RowsComeWithTheFirstStarAndOnlyOnce) {
  for (const EventRowInfo& event : kEventRows) event.runFor(3600);
  runEventFor<LayerMagicalSale>(3600);
  LayerMagicalSale::setPendingProgress(0);
  // Levels the merge game runs on.
  LayerLevelWin* popup = open(27, 3500);
  ASSERT_EQ(ItemStarMeter::getStars(), 3);
  // The shares are stored with the win; the rows show from the first star.
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 1);
  // Dream Dash is handed the stars of the win, while the shell tower gets one ticket however many
  // stars there are.
  EXPECT_EQ(LayerDreamDashTop::startCount, 3);
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 3);
  // The first star comes at 2.6667 + 0.5 = 3.1667 s, which is frame 190: 185 frames stop before it
  // and the 6 that follow pass it.
  tick(185);  // the coin step at 2.6667 s, the first star 0.5 s later
  EXPECT_TRUE(shownRows(popup).empty());
  tick(6);
  EXPECT_EQ(shownRows(popup).size(), std::size(kEventRows));
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 1) << "showing grants nothing more";
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 3);
  tick(120);
  release(popup);
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 1) << "a release after the rows grants nothing again";
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 3);

  // A release before the first star shows the rows at once.
  LayerLevelWin* early = open(28, 3500);
  // Added to the first win's share at once: 1 + 1 = 2 tickets here, and 3 + 3 = 6 for the sale
  // below.
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 2);
  // Half a second in, well before frame 190, so only the release can have brought the rows checked
  // next.
  tick(30);
  release(early);
  EXPECT_EQ(shownRows(early).size(), std::size(kEventRows));
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 2);
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 6);
  // Runs on past the time the star step would have come, so a step still waiting after the early
  // release would show up as a third ticket or more progress.
  tick(600);
  EXPECT_EQ(getIntSetting("shell_ticket", 0), 2);
  EXPECT_EQ(LayerMagicalSale::getPendingProgress(), 6);
}

}  // namespace
