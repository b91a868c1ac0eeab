// The monkey run: its stored race and tickets, the main popup with the track
// and its finish, the restart and quit popups, the home icon, the in-level
// counter, the level-win row and the ticket packs.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/events/timed/magic_pair_popup.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/events/timed/layer_magic_pair_shop.h"
#include "game/events/timed/ticket_pack_shop.h"
#include "game/home/home_popup_chooser.h"
#include "game/home/item_coins.h"
#include "game/level/level_store.h"
#include "game/minigames/layer_mini_game_buy_complete.h"
#include "game/minigames/layer_mini_game_quit.h"
#include "game/minigames/layer_mini_game_restart.h"
#include "game/minigames/layer_mini_game_shop.h"
#include "game/minigames/layer_mini_game_win.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/minigames/node_mini_game_ticket.h"
#include "game/minigames/node_monkey_run_icon.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_reward_popup.h"
#include "tests/support/content_fixture.h"

namespace {

// Turns seconds into whole frames at 60 a second, rounding to the nearest: 0.67 s is 40.2 and
// gives 40. Because rounding can cut a little off, the waits below often add a frame or more.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Shared ground for the monkey run tests. The event keeps part of its state in statics, which are
// put back before and after each test. The helpers that open or look up a popup work on `scene`,
// which is null until the test runs a scene and stores it there.
class MonkeyRun : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // Fixes the clock before a test derives end times or showing times from it.
    engine::Clock::setLocalTime(2026, 3, 10, 12, 0, 0);
    LayerMonkeyRun::endTime = -1;
    LayerMonkeyRun::isRestart = 0;
    LayerMiniGameBuyComplete::type = 0;
    NodeMiniGameTicket::levelTickets = 0;
  }
  void TearDown() override {
    LayerMonkeyRun::endTime = -1;
    LayerMonkeyRun::isRestart = 0;
    LayerMiniGameBuyComplete::type = 0;
    NodeMiniGameTicket::levelTickets = 0;
    ContentFixture::TearDown();
  }
  // A run that ends `left` seconds from now, read afresh.
  static void runEndsIn(int left) {
    setDoubleSetting(kMonkeyRunEndKey, static_cast<double>(getNowSecs()) + left);
    // The loaded end hides the key, so without this the run set up before would still be in force.
    LayerMonkeyRun::endTime = -1;
  }
  // Sets the stored race in one go. Leaving out the last argument also clears a finish left by an
  // earlier case.
  static void race(int level, int tickets, bool finished = false) {
    setIntSetting(kMonkeyRunLevelKey, level);
    setIntSetting(kMonkeyRunTicketsKey, tickets);
    LayerMonkeyRun::setLevelFinished(finished);
  }
  LayerMonkeyRun* open() {
    LayerMonkeyRun* popup = LayerMonkeyRun::create();
    // Added under the name of its screen slot, which is the name the tests use to ask whether it
    // is still open.
    scene->addChild(popup, 0, getNameById(LayerMonkeyRun::kScreenSlot));
    return popup;
  }
  bool has(const std::string& name) const { return scene->getChildByName(name) != nullptr; }
  // Returns the first direct child of the scene that is a T, or null. Deeper nodes are not
  // searched.
  template <class T>
  T* find() const {
    for (engine::Node* child : scene->getChildren())
      if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
  }
  engine::Scene* scene = nullptr;
};

TEST_F(MonkeyRun, RaceProgressAndCosts) {
  struct Case {
    int level;
    int tickets;
    RaceProgress expected;
  };
  // The expected values are the levels paid for, the tickets left over and the cost of the next
  // level. From level 1, 282 tickets pay for all eight levels and come round to a cost of 30. From
  // level 8 with 300, eight levels are paid again, 18 are left and the next cost is 38. Levels -3
  // and 12 are counted from level 1.
  const Case cases[] = {
      {1, 30, {1, 0, 32}}, {1, 0, {0, 0, 30}},    {1, 282, {8, 0, 30}}, {8, 300, {8, 18, 38}},
      {8, 38, {1, 0, 30}}, {-3, 29, {0, 29, 30}}, {12, 31, {1, 1, 32}},
  };
  for (const Case& c : cases) {
    race(c.level, c.tickets);
    EXPECT_EQ(LayerMonkeyRun::computeRaceProgress(), c.expected) << c.level << " with " << c.tickets;
  }
  // Here a level above 8 costs as much as level 8, and one below 1 as much as level 1. That
  // differs from the race progress above, which takes level 12 as level 1.
  const struct {
    int level;
    int cost;
  } costs[] = {{1, 30}, {2, 32}, {4, 36}, {8, 38}, {9, 38}, {40, 38}, {0, 30}, {-5, 30}};
  for (const auto& c : costs) {
    setIntSetting(kMonkeyRunLevelKey, c.level);
    EXPECT_EQ(LayerMonkeyRun::getLevelCost(), c.cost) << c.level;
  }
  EXPECT_EQ(MonkeyRunLevelCost::table.size(), 24u);
  // With level 1 at entry 16, the eight race levels end at entry 23, the last of the 24.
  EXPECT_EQ(MonkeyRunLevelCost::table[16], 30) << "race level 1 is entry 16";
}

TEST_F(MonkeyRun, TicketsReadAndAddSafely) {
  // The default of 30 is exactly the cost of race level 1, so a new player can pay for the first
  // level.
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 30) << "missing reads the start grant";
  setIntSetting(kMonkeyRunTicketsKey, -5);
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 0);
  EXPECT_FALSE(LayerMonkeyRun::hasEnoughTickets());
  // A negative count is taken as 0 before adding: -5 and 75 give 75, not 70.
  LayerMonkeyRun::addTickets(75);
  EXPECT_EQ(getIntSetting(kMonkeyRunTicketsKey, 0), 75) << "adding to a negative count stores the amount";
  LayerMonkeyRun::addTickets(-30);
  EXPECT_EQ(getIntSetting(kMonkeyRunTicketsKey, 0), 45);

  setStringSetting(kMonkeyRunTicketsKey, "lots");
  setIntSetting(kMonkeyRunLevelKey, 3);
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 30) << "text reads the default";
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 3) << "nothing else changes";
  setIntSetting(kMonkeyRunTicketsKey, 31);
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 31) << "a stored value one off the default still reads";
  setIntSetting(kMonkeyRunTicketsKey, 30);
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 30);

  // Tickets, restarts, the finish and the showing time are all moved off their starting values
  // first, so that the reset's effect on each one can be seen.
  setIntSetting(kMonkeyRunTicketsKey, 3);
  setIntSetting(kMonkeyRunRestartsKey, 4);
  LayerMonkeyRun::setLevelFinished(true);
  setIntSetting(kMonkeyRunShowTimeKey, 77);
  LayerMonkeyRun::resetEvent();
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 30);
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 1);
  EXPECT_EQ(LayerMiniGameRestart::times(), 0);
  EXPECT_FALSE(LayerMonkeyRun::isLevelFinished());
  EXPECT_EQ(getIntSetting(kMonkeyRunShowTimeKey, 0), 77) << "the reset leaves the showing alone";
  // The end is stored as a double, so it is cast for the comparison. The reset starts a full run
  // of 172800 s.
  EXPECT_EQ(static_cast<int>(getDoubleSetting(kMonkeyRunEndKey, 0)), getNowSecs() + 172800);
}

TEST_F(MonkeyRun, SecondsLeftAndAutoShow) {
  // Valid from 1 s to 172800 s inclusive. Both 0 and one second too many read as no run.
  const struct {
    int left;
    int expected;
  } seconds[] = {{0, -1}, {1, 1}, {172800, 172800}, {172801, -1}, {-5, -1}};
  for (const auto& c : seconds) {
    runEndsIn(c.left);
    EXPECT_EQ(LayerMonkeyRun::getSecondsLeft(), c.expected) << c.left;
  }

  struct Case {
    const char* what;
    int left;
    int tickets;
    int shownAgo;  // 0: never shown
    bool expected;
  };
  // Two ways lead to a showing. Just after the start, 10 s in, the popup is due even without
  // tickets; later the current level must be payable, so 29 tickets against a cost of 30 are
  // refused. A recent showing blocks both, and the spacing is strict: 480 s is too soon, 481 s is
  // enough.
  const Case cases[] = {
      {"10 s into a run with no tickets", 172790, 0, 0, true},
      {"a fresh run shown 100 s ago", 172790, 0, 100, false},
      {"a payable level, never shown", 5000, 30, 0, true},
      {"a payable level shown 481 s ago", 5000, 30, 481, true},
      {"a payable level shown 480 s ago", 5000, 30, 480, false},
      {"a level not payable", 5000, 29, 0, false},
      {"no run", -10, 100, 0, false},
  };
  for (const Case& c : cases) {
    runEndsIn(c.left);
    race(1, c.tickets);
    setIntSetting(kMonkeyRunShowTimeKey, c.shownAgo == 0 ? 0 : getNowSecs() - c.shownAgo);
    EXPECT_EQ(LayerMonkeyRun::shouldAutoShow(), c.expected) << c.what;
  }
}

TEST_F(MonkeyRun, OpenOnlyFromLevel3000WithinTheRun) {
  runEndsIn(3600);
  LevelStore::setCurrentLevel(2999);
  EXPECT_FALSE(LayerMonkeyRun::isOpenToPlayer());
  LevelStore::setCurrentLevel(3000);
  EXPECT_TRUE(LayerMonkeyRun::isOpenToPlayer());
  // The level is still high enough here, so the refusal comes from the run alone.
  runEndsIn(172801);
  EXPECT_FALSE(LayerMonkeyRun::isOpenToPlayer());
}

TEST_F(MonkeyRun, TrackShowsTheCurrentRaceLevel) {
  scene = runScene();
  runEndsIn(3600);
  race(5, 0);
  LayerMonkeyRun* popup = open();
  EXPECT_EQ(getIntSetting(kMonkeyRunShowTimeKey, 0), getNowSecs()) << "opening marks the popup shown";
  for (std::size_t i = 0; i < popup->levelTimelines.size(); ++i) {
    ASSERT_NE(popup->levelTimelines[i], nullptr);
    // At race level 5 the four levels before it are done, so entries 0 to 3 stand at frame 40 and
    // the current level's own entry stays at 0.
    EXPECT_EQ(popup->levelTimelines[i]->getCurrentFrame(), i < 4 ? 40 : 0) << i;
  }
  for (std::size_t k = 0; k < popup->milestoneTimelines.size(); ++k) {
    ASSERT_NE(popup->milestoneTimelines[k], nullptr);
    // Milestones follow every second level. At level 5 those after levels 2 and 4 have been
    // passed, which are entries 0 and 1.
    EXPECT_EQ(popup->milestoneTimelines[k]->getCurrentFrame(), k < 2 ? 40 : 0) << k;
  }
  ASSERT_NE(popup->runner, nullptr);
  EXPECT_FLOAT_EQ(popup->runner->getPositionX(), popup->levelNodes[4]->getPositionX());
  ASSERT_NE(popup->shortNote, nullptr);
  EXPECT_TRUE(popup->shortNote->isVisible()) << "short of race level 5's cost";
  EXPECT_EQ(popup->ticketLabel->getString(), "0");
  EXPECT_NE(popup->costLabel->getString().find("36"), std::string::npos);
}

TEST_F(MonkeyRun, PlayWithTooFewTicketsOpensTheShop) {
  scene = runScene();
  runEndsIn(3600);
  race(1, 29);
  LayerMonkeyRun* popup = open();
  tapCentre(popup->playButton);
  EXPECT_TRUE(has("LayerMagicPairShop"));
  // The monkey run's shop goes by the magic pair shop's name, so the name alone does not tell
  // which one opened. The cast does.
  EXPECT_NE(dynamic_cast<LayerMiniGameShop*>(scene->getChildByName("LayerMagicPairShop")), nullptr);
  EXPECT_EQ(getIntSetting(kMonkeyRunTicketsKey, 0), 29) << "nothing spent";
  EXPECT_TRUE(popup->playButton->isEnabled());
}

TEST_F(MonkeyRun, PlaySpendsOnceAndClosesWithoutARace) {
  scene = runScene();
  runEndsIn(3600);
  race(2, 40);
  int checks = 0;
  // The observer writes to a local variable through a reference, so it has to be removed before
  // the test returns.
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationCheckShowLayer,
                                                         [&checks](engine::Ref*) { ++checks; });
  LayerMonkeyRun* popup = open();
  tapCentre(popup->playButton);
  // The second tap checks that Play is off after the first: 40 less 32 leaves 8, and no second
  // spending is tried.
  tapCentre(popup->playButton);
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 8) << "the cost of race level 2, once";
  EXPECT_FALSE(popup->playButton->isEnabled());
  EXPECT_FALSE(popup->closeButton->isEnabled());
  EXPECT_FALSE(popup->shortNote->isVisible()) << "no hint while Play is off";
  auto* curtain = dynamic_cast<engine::SkeletonAnimation*>(popup->skeleton);
  ASSERT_NE(curtain, nullptr);
  // Counted from Play, the checks fall at 1.9 s with the curtain idle, 2.1 s with it opening, 3.2
  // s with the popup still there and 3.4 s with it gone.
  tick(frames(1.9f));
  EXPECT_EQ(curtain->getCurrentAnimationName(), "idle");
  tick(frames(0.2f));
  EXPECT_EQ(curtain->getCurrentAnimationName(), "open");
  tick(frames(1.1f));
  EXPECT_TRUE(has(getNameById(LayerMonkeyRun::kScreenSlot)));
  tick(frames(0.2f));
  EXPECT_FALSE(has(getNameById(LayerMonkeyRun::kScreenSlot))) << "gone about 3.3 s after Play";
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 2) << "the race level stays";
  EXPECT_EQ(checks, 0) << "the close after Play posts nothing";
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(MonkeyRun, FinishOfAnOddLevelMovesOnAtOnce) {
  scene = runScene();
  runEndsIn(3600);
  race(3, 0, true);
  LayerMonkeyRun* popup = open();
  EXPECT_FALSE(popup->playButton->isEnabled());
  tick(frames(0.67f) + 1);
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 4);
  EXPECT_FALSE(LayerMonkeyRun::isLevelFinished());
  // The runner needs another 0.5 s to reach level 4, which is entry 3. Play comes back only once
  // it stands there.
  tick(frames(0.5f) + 1);
  EXPECT_FLOAT_EQ(popup->runner->getPositionX(), popup->levelNodes[3]->getPositionX());
  EXPECT_TRUE(popup->playButton->isEnabled());
  EXPECT_EQ(find<LayerQuickReward>(), nullptr) << "odd levels pay nothing";
}

TEST_F(MonkeyRun, FinishOfLevelTwoPaysTheFirstMilestone) {
  scene = runScene();
  runEndsIn(3600);
  race(2, 0, true);
  const int coins = ItemCoins::getCoins();
  LayerMonkeyRun* popup = open();
  // Checked before a single frame has passed. The finish, the next level and the coins are stored
  // while the popup opens, so what follows is only the showing.
  EXPECT_FALSE(LayerMonkeyRun::isLevelFinished()) << "finished with its milestone as the popup finds it won";
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 3);
  EXPECT_EQ(ItemCoins::getCoins() - coins, 3000) << "the milestone stored with the finish";
  // 0.67 s for the level and 0.5 s for the run bring the runner to the milestone first, not
  // straight to level 3. The reward layer opens 0.5 s later.
  tick(frames(0.67f + 0.5f) + 2);
  EXPECT_FLOAT_EQ(popup->runner->getPositionX(), popup->milestoneNodes[0]->getPositionX());
  tick(frames(0.5f) + 1);
  LayerQuickReward* reward = find<LayerQuickReward>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->getItem(0), ItemStore::kCoins);
  EXPECT_EQ(reward->getCount(0), 3000);
  // The second reward may be item 0 or item 1, and either is accepted.
  EXPECT_TRUE(reward->getItem(1) == 0 || reward->getItem(1) == 1);
  EXPECT_EQ(popup->milestoneTimelines[0]->getCurrentFrame() > 0, true);
  // The reward is shown for 5.35 s, and then the runner takes 0.5 s to walk on to level 3, entry
  // 2. Play stays off until that is over.
  tick(frames(5.35f + 0.5f) + 2);
  EXPECT_FLOAT_EQ(popup->runner->getPositionX(), popup->levelNodes[2]->getPositionX());
  EXPECT_TRUE(popup->playButton->isEnabled());
  tick(frames(3.0f));
  EXPECT_EQ(ItemCoins::getCoins() - coins, 3000) << "the popup only shows its rewards";
}

TEST_F(MonkeyRun, ClosedBeforeTheMilestoneKeepsTheFinishAndItsRewardOnce) {
  scene = runScene();
  runEndsIn(3600);
  race(4, 0, true);
  const int coins = ItemCoins::getCoins();
  LayerMonkeyRun* popup = open();
  // 0.97 s falls between the level's 0.67 s and the arrival at the milestone at 1.17 s, so the
  // popup is removed while the runner is on its way.
  tick(frames(0.67f + 0.3f));
  popup->removeFromParent();
  // Longer than the rest of the way to the reward, so a step still pending after the removal would
  // have opened the reward layer.
  tick(frames(2.0f));
  EXPECT_FALSE(LayerMonkeyRun::isLevelFinished());
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 5);
  EXPECT_EQ(ItemCoins::getCoins() - coins, 5000) << "the second milestone's coins, stored with the finish";
  EXPECT_EQ(find<LayerQuickReward>(), nullptr);
  // Opened again, the popup shows level 5 and pays nothing more.
  open();
  // The whole milestone sequence takes about 7.5 s, so 8 s would be enough for a second payment to
  // show.
  tick(frames(8.0f));
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 5);
  EXPECT_EQ(ItemCoins::getCoins() - coins, 5000);
}

TEST_F(MonkeyRun, TheEndOfTheRaceOpensTheChestAndTheRestart) {
  scene = runScene();
  runEndsIn(3600);
  race(8, 0, true);
  setIntSetting(kMonkeyRunRestartsKey, 2);
  LayerMonkeyRun* popup = open();
  tick(frames(0.67f + 0.5f + 0.5f) + 3);
  // The last level does not move on by itself. It stays at 8 through the chest and changes only
  // when the restart is tapped.
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 8) << "level 8 waits for the restart";
  LayerChestReward* chest = find<LayerChestReward>();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->getCount(0), 10000);
  EXPECT_EQ(chest->getRewardCount(), 3);
  EXPECT_FALSE(has("LayerMiniGameRestart"));
  // The restart popup waits until the chest has been shown for 5.35 s, which is why it was absent
  // just before.
  tick(frames(5.35f) + 2);
  auto* restart = dynamic_cast<LayerMiniGameRestart*>(scene->getChildByName("LayerMiniGameRestart"));
  ASSERT_NE(restart, nullptr);
  EXPECT_TRUE(popup->playButton->isEnabled());
  tapCentre(findMagicPairNode(restart->root.get(), 436));
  EXPECT_EQ(LayerMonkeyRun::getLevel(), 1);
  EXPECT_EQ(LayerMiniGameRestart::times(), 3);
  // Entry 1 belongs to level 2. It was done in the old race, so frame 0 shows that the popup
  // beneath has taken up the new one.
  EXPECT_EQ(popup->levelTimelines[1]->getCurrentFrame(), 0) << "the main popup redraws at level 1";
  tick(frames(0.34f) + 1);
  EXPECT_FALSE(has("LayerMiniGameRestart"));
}

TEST_F(MonkeyRun, QuitReplacesTheOnlySceneAndAsksForThePopupAgain) {
  scene = runScene();
  auto* quit = LayerMiniGameQuit::create();
  scene->addChild(quit);
  tapCentre(findMagicPairNode(quit->root.get(), 1477));
  tick(frames(0.34f) + 1);
  EXPECT_EQ(LayerMonkeyRun::isRestart, 0) << "stay only closes";
  quit = LayerMiniGameQuit::create();
  scene->addChild(quit);
  tapCentre(findMagicPairNode(quit->root.get(), 1478));
  // The popup takes 0.34 s to close, and the extra frames leave room for the scene change after
  // it.
  tick(frames(0.34f) + 2);
  EXPECT_EQ(LayerMonkeyRun::isRestart, 1);
  // Only one scene is on the stack, and popping it would leave the director with none. The home
  // scene takes its place, so the size stays 1.
  EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u) << "the last scene is never popped";
  EXPECT_EQ(std::string(engine::Director::getInstance()->getRunningScene()->getTypeName()), "SceneHome");
}

TEST_F(MonkeyRun, HomeIconFollowsTheRun) {
  scene = runScene();
  engine::Node* holder = createSlotLayout(2885);
  ASSERT_NE(holder, nullptr);
  // The icon's button with its countdown and badge, as the home map has it.
  auto* button = engine::ui::Button::create();
  button->setName(getNameById(385));
  holder->addChild(button);
  runEndsIn(5);
  race(1, 70);
  scene->addChild(holder);
  NodeMonkeyRunIcon* icon = NodeMonkeyRunIcon::create();
  icon->bindNode(holder, scene);
  EXPECT_TRUE(holder->isVisible());
  // The icon must notice the end in its own updates, since nothing binds it or calls it again in
  // these five seconds.
  tick(frames(5.0f) + 2);
  EXPECT_FALSE(holder->isVisible()) << "hidden at the end time without a rebuild";
  EXPECT_EQ(icon->getParent(), scene);
  EXPECT_EQ(icon->getName(), "MonkeyRunIcon");
}

TEST_F(MonkeyRun, CounterCountsTheLevelsTickets) {
  scene = runScene();
  engine::Node* holder = engine::Node::create();
  auto* text = engine::ui::Text::create("", "", 20);
  text->setName("Text");
  holder->addChild(text);
  scene->addChild(holder);
  runEndsIn(-1);
  // Left over from an earlier level. Binding has to clear it, or the 3 tickets below would make
  // 12.
  NodeMiniGameTicket::levelTickets = 9;
  NodeMiniGameTicket* counter = NodeMiniGameTicket::create();
  counter->bindNode(holder, scene);
  EXPECT_FALSE(holder->isVisible()) << "no run, no counter";
  EXPECT_EQ(text->getString(), "x0");
  runEndsIn(3600);
  // The new end is not noticed until visibility is asked for again.
  counter->updateVisible();
  EXPECT_TRUE(holder->isVisible());
  NodeMiniGameTicket::flyTickets({100, 100}, 3);
  EXPECT_EQ(NodeMiniGameTicket::levelTickets, 3) << "counted at once";
  EXPECT_EQ(text->getString(), "x0");
  // The flight takes 0.5 s and the label waits another third of a second, so it changes at about
  // 0.83 s. The checks stand on either side, at 0.7 s and 0.9 s.
  tick(frames(0.5f + 0.2f));
  EXPECT_EQ(text->getString(), "x0") << "the label waits 1/3 s after the landing";
  tick(frames(0.2f));
  EXPECT_EQ(text->getString(), "x3");
}

TEST_F(MonkeyRun, WinRowHandsTheLevelsTicketsOver) {
  scene = runScene();
  runEndsIn(3600);
  struct Case {
    const char* what;
    int tickets;
    int won;
    std::string label;
    bool badge;
  };
  // In the last case 25 and 10 make 35. Level 1 costs 30, which leaves 5 towards the 32 of level
  // 2, and the badge shows that a level can be paid for.
  const Case cases[] = {
      {"nothing won moves nothing", 10, 0, "10/30", false},
      {"part of the way", 10, 12, "22/30", false},
      {"a race level becomes payable", 25, 10, "5/32", true},
  };
  for (const Case& c : cases) {
    race(1, c.tickets);
    NodeMiniGameTicket::levelTickets = c.won;
    LayerMiniGameWin* row = LayerMiniGameWin::create();
    scene->addChild(row);
    ASSERT_NE(row->progressLabel, nullptr);
    ASSERT_NE(row->pointer, nullptr);
    // The tickets are handed over in full before the bar moves, so the stored count does not
    // depend on the animation finishing.
    EXPECT_EQ(LayerMonkeyRun::getTickets(), c.tickets + c.won) << c.what;
    tick(frames(2.5f));
    EXPECT_EQ(row->progressLabel->getString(), c.label) << c.what;
    EXPECT_EQ(row->badge->isVisible(), c.badge) << c.what;
    // The pointer travels along 222 units, so an end percent of 50 would put it at 111.
    EXPECT_NEAR(row->pointer->getPositionX(), row->endPercent / 100 * 222, 0.01) << c.what;
    row->removeFromParent();
  }
}

TEST_F(MonkeyRun, WinRowRefreshesItsTextsWhenTheBarStands) {
  scene = runScene();
  runEndsIn(3600);
  race(1, 10);
  LayerMiniGameWin* row = LayerMiniGameWin::create();
  scene->addChild(row);
  // Marks the first row's label. The second row must write its own text even though its bar has no
  // distance to move.
  row->progressLabel->setString("stale");
  row->removeFromParent();
  // A row whose tickets leave the bar where it was still shows today's figures.
  NodeMiniGameTicket::levelTickets = 0;
  row = LayerMiniGameWin::create();
  scene->addChild(row);
  EXPECT_EQ(row->progressLabel->getString(), "10/30");
}

// Runs a SceneBase instead of a plain scene, and pending purchases are delivered as it ticks.
// `scene` points to the same object so that the inherited helpers work on it.
class MonkeyRunPacks : public MonkeyRun {
 protected:
  void SetUp() override {
    MonkeyRun::SetUp();
    base = SceneBase::createScene();
    runScene(base);
    scene = base;
  }
  // Plays a purchase through: the tap in the shop records which event sold the pack, then the
  // product is queued as bought. The tap has to come first, or the pack would have no stored
  // event. Pack 1 is product 26 and pack 3 is product 28.
  void buyIn(TicketPackShop* shop, int pack) {
    scene->addChild(shop);
    engine::Node* packs = findMagicPairNode(shop->root.get(), 96);
    ASSERT_NE(packs, nullptr);
    tapCentre(childBySlot(packs->getChildByName("Node" + std::to_string(pack)), 608));
    LayerCoinStore::addPendingPurchase(TicketPackShop::kFirstProduct + pack, true);
    shop->removeFromParent();
  }
  SceneBase* base = nullptr;
};

TEST_F(MonkeyRunPacks, APackGoesToTheEventWhoseShopSoldItAlsoAfterARestart) {
  setIntSetting(kMonkeyRunTicketsKey, 10);
  setIntSetting(kMagicPairTicketsKey, 10);
  buyIn(LayerMiniGameShop::create(), 1);
  EXPECT_EQ(LayerMiniGameBuyComplete::type, 1);
  buyIn(LayerMagicPairShop::create(), 3);
  LayerMiniGameBuyComplete::type = 0;  // a new process: the type is not kept
  const int coins = ItemCoins::getCoins();
  // One second delivers one pack. The first goes to the monkey run although the type is now 0,
  // which would send it to the magic pair if nothing were stored for it.
  tick(60);
  EXPECT_EQ(LayerMonkeyRun::getTickets(), 10 + 75) << "pack 26 was sold by the monkey run";
  EXPECT_EQ(ItemCoins::getCoins(), coins + 20000);
  EXPECT_EQ(LayerMagicPair::getTickets(), 10);
  tick(60);
  EXPECT_EQ(LayerMagicPair::getTickets(), 10 + 240);
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey(miniGamePackTypeKey(26))) << "cleared once delivered";
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey(miniGamePackTypeKey(28)));
}

TEST_F(MonkeyRunPacks, APackWithNoStoredTypeFollowsTheProcessType) {
  const struct {
    int type;
    int monkey;
    int magic;
  } cases[] = {{1, 75, 0}, {0, 0, 75}, {7, 0, 0}};
  for (const auto& c : cases) {
    setIntSetting(kMonkeyRunTicketsKey, 0);
    setIntSetting(kMagicPairTicketsKey, 0);
    LayerMiniGameBuyComplete::type = c.type;
    const int boosters = ItemStore::getCount(1);
    // Queued without going through a shop, so no event is stored for the pack and the static type
    // decides.
    LayerCoinStore::addPendingPurchase(26, true);
    tick(60);
    EXPECT_EQ(LayerMonkeyRun::getTickets(), c.monkey) << c.type;
    EXPECT_EQ(LayerMagicPair::getTickets(), c.magic) << c.type;
    EXPECT_EQ(ItemStore::getCount(1), boosters + 3) << "the booster comes whatever the type";
    auto* popup = find<LayerMiniGameBuyComplete>();
    ASSERT_NE(popup, nullptr);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(popup->counts, (std::array<int, 3>{3, 20000, 75}));
    // Removed so that the next pass finds its own popup and not this one.
    popup->removeFromParent();
  }
}

}  // namespace
