/*
 * Checks how free-coins watches are spent and regained, how the three rewards are rolled and paid,
 * and how the popup and the icon show that state. The watch count and the regain start live in
 * integer settings, while the rolled items, their counts and the video flags are statics, so tests
 * stage them directly and then read them back through the class or the node tree. Time moves by an
 * explicit clock advance or by ticks, and random draws are replayed by seeding twice with the same
 * number. State has to be staged before the popup or the icon is built, or a second of ticks must
 * pass before an icon shows the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/layer_message_popup.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/scene_base.h"
#include "game/shop/layer_free_coins.h"
#include "game/shop/layer_free_coins_reward.h"
#include "game/shop/node_free_coins_icon.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

using shop_test::countChildren;
using shop_test::findNode;
using shop_test::flatTextOf;
using shop_test::textOf;

constexpr int kTicksPerSecond = 60;

// Writes the stored number straight through, with no clamping and no effect on the clock, so a
// case can stage values such as 9 or -3 that changeFreeCoinsWatches would not leave behind.
void setWatches(int watches) { setIntSetting("free_coins_w_times", watches); }
// A stored 0 stands for "no clock running"; other values are compared with getNowSecs().
void setStart(int start) { setIntSetting("free_coins_add_start_time", start); }
int start() { return LayerFreeCoins::getRegainStart(); }
int watches() { return LayerFreeCoins::getWatches(); }

class FreeCoins : public quillow::test::EngineFixture {
 protected:
  // Level 31 is the lowest level at which the icon works, as the level 30 test below shows. The
  // language table is loaded before a popup or icon exists because the tests compare label texts.
  void SetUp() override {
    EngineFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    loadLanguageTable();
    LevelStore::setCurrentLevel(31);
    NodeVideoWatcher::isReady = true;
    NodeVideoWatcher::type = VideoRequestNone;
    scene = SceneBase::createScene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
  }
  // Both watcher fields are static and outlive the fixture, so they are put back here; otherwise a
  // ready video or an open request would leak into the next test.
  void TearDown() override {
    NodeVideoWatcher::isReady = false;
    NodeVideoWatcher::type = VideoRequestNone;
    EngineFixture::TearDown();
  }
  // Moves the clock on without running frames.
  static void wait(int seconds) { engine::Clock::advance(seconds); }
  // Adds the popup under the same name the icon gives its own. The result is a plain pointer, so
  // callers that go on using it after it may leave the scene keep it in a RefPtr.
  LayerFreeCoins* openPopup() {
    LayerFreeCoins* popup = LayerFreeCoins::create();
    scene->addChild(popup, 0, getNameById(3063));
    return popup;
  }

  // Borrowed from installFresh(), which SetUp calls again for each test, so the journal starts
  // without earlier messages.
  platform::JavaBridgeStandIn* java = nullptr;
  SceneBase* scene = nullptr;
};

TEST_F(FreeCoins, TheLastWatchStartsTheClockAndEachFullHourGivesOneBack) {
  EXPECT_EQ(watches(), 4) << "a fresh install";
  LayerFreeCoins::refreshFreeCoinsWatches();
  EXPECT_EQ(start(), 0) << "no clock while all four are there";

  // One watch left and a change of -1 reaches zero, and that step stores the present second as the
  // regain start.
  setWatches(1);
  const int t = getNowSecs();
  LayerFreeCoins::changeFreeCoinsWatches(-1);
  EXPECT_EQ(watches(), 0);
  EXPECT_EQ(start(), t);
  // 3599 is one second short of the hour: neither the count nor the start may move yet. The single
  // second after it completes the 3600.
  wait(3599);
  LayerFreeCoins::refreshFreeCoinsWatches();
  EXPECT_EQ(watches(), 0);
  EXPECT_EQ(start(), t);
  wait(1);
  LayerFreeCoins::refreshFreeCoinsWatches();
  EXPECT_EQ(watches(), 1);
  // The start moves on by exactly one hour instead of jumping to the current time, so seconds
  // already waited towards the next watch are kept when a refresh comes late.
  EXPECT_EQ(start(), t + 3600);
  wait(1000);
  LayerFreeCoins::changeFreeCoinsWatches(-1 + 1);  // a use and a give-back leave the running clock alone
  EXPECT_EQ(start(), t + 3600);
  // Together with the 1000 seconds above this reaches t + 14400, three full hours after the moved
  // start. That gives 1 + 3 = 4 watches, and a full count clears the clock.
  wait(14400 - 4600);
  LayerFreeCoins::refreshFreeCoinsWatches();
  EXPECT_EQ(watches(), 4);
  EXPECT_EQ(start(), 0);
}

TEST_F(FreeCoins, WatchesComeBackByTheStoredStartAndCount) {
  // Both start fields are offsets in seconds from now. The value 1 is taken as the mark for a
  // stored 0, so a start one second ahead can't be written in this table.
  struct Case {
    const char* name;
    int watches;
    int startFromNow;  // 1 for "no clock" (stored 0)
    int watchesAfter;
    int startAfterFromNow;  // 1 for "no clock"
  };
  // Worked example: one watch and a start 7300 seconds back hold two full hours, so the count
  // becomes 3 and the start moves 7200 seconds to now - 100. Ten hours would give ten watches but
  // stop at 4. A start in the future is restarted at now when no watch is left, and dropped when
  // some are. A count that already reads as four leaves the stored start untouched.
  const Case cases[] = {
      {"ten hours away with none left", 0, -36000, 4, 1},
      {"two hours with one left", 1, -7300, 3, -100},
      {"a start ahead of now with none left", 0, 500, 0, 0},
      {"a start ahead of now with two left", 2, 500, 2, 1},
      {"none left and no clock yet", 0, 1, 0, 0},
      {"all four with a stale clock", 4, -3600, 4, -3600},
      {"a stored nine reads four", 9, -7200, 4, -7200},
      {"a stored minus three reads none", -3, -100, 0, -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read once per case, so the stored start and the expected one are measured from the same
    // second.
    const int now = getNowSecs();
    setWatches(c.watches);
    setStart(c.startFromNow == 1 ? 0 : now + c.startFromNow);
    LayerFreeCoins::refreshFreeCoinsWatches();
    EXPECT_EQ(watches(), c.watchesAfter);
    EXPECT_EQ(start(), c.startAfterFromNow == 1 ? 0 : now + c.startAfterFromNow);
  }
}

TEST_F(FreeCoins, ChangesStayWithinZeroAndFour) {
  setWatches(3);
  // 3 + 5 would be 8 and is held at 4, with no clock. Taking 9 from that is held at 0, and
  // arriving there starts the clock at the present second.
  LayerFreeCoins::changeFreeCoinsWatches(5);
  EXPECT_EQ(watches(), 4);
  EXPECT_EQ(start(), 0);
  LayerFreeCoins::changeFreeCoinsWatches(-9);
  EXPECT_EQ(watches(), 0);
  EXPECT_EQ(start(), getNowSecs());
}

// The rolls follow the draws in order: three coin amounts, then the booster draw.
TEST_F(FreeCoins, RollsTakeTheCoinAmountsAndTheBoosterFromTheDrawsInOrder) {
  engine::RefPtr<LayerFreeCoins> popup = openPopup();
  // Indexed by the booster draw modulo 3, with index 3 for a roll without a booster. It proves
  // that the 200 seeds reach each outcome, so the checks in the loop can't pass by skipping a
  // branch.
  std::vector<bool> seen(4, false);  // boosters 3, 4, 2 and no booster
  for (unsigned int seed = 1; seed <= 200; ++seed) {
    engine::Random::seed(seed);
    int draws[4];
    for (int& d : draws) d = engine::Random::next();
    // Seeding again with the same number makes rollRewards receive exactly the draws recorded just
    // above.
    engine::Random::seed(seed);
    popup->rollRewards(0.5f);
    const int now = getNowSecs();
    // The slot comes from the clock and not from a draw, so it takes nothing out of the random
    // sequence.
    const int boosterSlot = now % 3;
    // Remainders 0 to 79 give a booster, which is 80 of 100. The draw is the fourth even when a
    // booster replaces a coin slot, because all three coin amounts are drawn regardless.
    const bool booster = draws[3] % 100 <= 79;
    for (int k = 0; k < 3; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      if (booster && k == boosterSlot) {
        const GameItem expected[] = {3, 4, 2};
        EXPECT_EQ(LayerFreeCoins::items[slot], expected[draws[3] % 3]) << seed;
        // A draw of 5 passes the booster limit and has remainder 2, so it picks item 2; its count
        // is 2 if the clock's last two digits are 0 to 27, else 1.
        const int amount = draws[3] % 3 == 2 && now % 100 <= 27 ? 2 : 1;
        EXPECT_EQ(LayerFreeCoins::counts[slot], amount) << seed;
        seen[static_cast<std::size_t>(draws[3] % 3)] = true;
      } else {
        EXPECT_EQ(LayerFreeCoins::items[slot], ItemStore::kCoins) << seed;
        // The four remainders give 1000, 1050, 1100 or 1150 coins.
        EXPECT_EQ(LayerFreeCoins::counts[slot], 1000 + 50 * (draws[k] % 4)) << seed;
      }
    }
    if (!booster) seen[3] = true;
  }
  EXPECT_EQ(seen, std::vector<bool>(4, true)) << "every branch drawn at least once";
}

TEST_F(FreeCoins, TheThirdBoosterComesTwiceWhenTheClocksLastTwoDigitsAreAtMost27) {
  engine::RefPtr<LayerFreeCoins> popup = openPopup();
  // A seed whose booster draw picks the third booster.
  unsigned int seed = 1;
  // Has no upper bound and ends only at a fitting seed. The three skipped draws are the coin
  // amounts that come before the booster draw.
  for (;; ++seed) {
    engine::Random::seed(seed);
    for (int i = 0; i < 3; ++i) engine::Random::next();
    const int r = engine::Random::next();
    if (r % 100 <= 79 && r % 3 == 2) break;
  }
  for (int lastDigits : {27, 28, 0, 99}) {
    // The clock only goes forward here, so the distance is wrapped into 0 to 99. With last digits
    // 50 and target 27 it is (27 - 50 + 100) % 100 = 77, and 50 + 77 ends in 27.
    wait(((lastDigits - getNowSecs() % 100) + 100) % 100);
    ASSERT_EQ(getNowSecs() % 100, lastDigits);
    engine::Random::seed(seed);
    popup->rollRewards(0.5f);
    // Worked out after the wait, since moving the clock also moves the booster to another slot.
    const auto slot = static_cast<std::size_t>(getNowSecs() % 3);
    EXPECT_EQ(LayerFreeCoins::items[slot], 2);
    EXPECT_EQ(LayerFreeCoins::counts[slot], lastDigits <= 27 ? 2 : 1) << lastDigits;
  }
}

TEST_F(FreeCoins, ThePopupShowsTheWatchesUsedAndTheButtonsByVideoAndWatches) {
  // The indicators count used watches, 4 minus the watches left. A null watchLabel skips the label
  // check for the case where the button is hidden.
  struct Case {
    const char* name;
    int watches;
    bool video;
    int indicators;
    const char* counter;
    bool watchShown;
    const char* watchLabel;
    bool rerollEnabled;
    bool countdownShown;
  };
  const Case cases[] = {
      {"all four, a video", 4, true, 0, "0/4", true, "Watch", true, false},
      {"three, no video", 3, false, 1, "1/4", true, "No video", false, false},
      {"none", 0, true, 4, "4/4", false, nullptr, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setWatches(c.watches);
    // A start 60 seconds ago leaves 3540 of the 3600 seconds, which the countdown shows as 59:00.
    setStart(c.watches == 0 ? getNowSecs() - 60 : 0);
    NodeVideoWatcher::isReady = c.video;
    engine::RefPtr<LayerFreeCoins> popup = openPopup();
    int shown = 0;
    for (int k = 0; k < 4; ++k)
      shown += findNode(findNode(popup->getRoot(), "Node_meter" + std::to_string(k)), "Image")->isVisible();
    EXPECT_EQ(shown, c.indicators);
    EXPECT_EQ(textOf(findNode(popup->getRoot(), "Text_tickets")), c.counter);
    engine::Node* watch = findNode(popup->getRoot(), "Button_watch");
    EXPECT_EQ(watch->isVisible(), c.watchShown);
    if (c.watchLabel) {
      EXPECT_EQ(textOf(watch->getChildByName("Text")), c.watchLabel);
    }
    EXPECT_EQ(dynamic_cast<engine::ui::Widget*>(findNode(popup->getRoot(), "Button_reroll"))->isEnabled(),
              c.rerollEnabled);
    engine::Node* countdown = findNode(popup->getRoot(), "Node_countdown");
    EXPECT_EQ(countdown->isVisible(), c.countdownShown);
    if (c.countdownShown) {
      EXPECT_EQ(textOf(countdown->getChildByName("Text_time")), "59:00");
    }
    // Leaves the scene free for the next case's popup, which uses the same name; the RefPtr keeps
    // this one alive until the iteration ends.
    popup->removeFromParent();
  }
}

TEST_F(FreeCoins, WatchAsksForAVideoOnlyWithAVideoAndAWatchElseTellsThereIsNone) {
  engine::RefPtr<LayerFreeCoins> popup = openPopup();
  ASSERT_TRUE(shop_test::press(popup.get(), popup->getRoot(), "Button_watch"));
  EXPECT_EQ(shop_test::messagesSent(*java), std::vector<int>{8});
  EXPECT_EQ(NodeVideoWatcher::type, VideoRequestFreeCoins);

  // Empties the journal, so the later checks see only messages sent after the first press.
  java->takeJournal();
  NodeVideoWatcher::isReady = false;
  ASSERT_TRUE(shop_test::press(popup.get(), popup->getRoot(), "Button_watch"));
  EXPECT_TRUE(shop_test::messagesSent(*java).empty());
  EXPECT_EQ(countChildren<LayerMessagePopup>(scene), 1) << "the no-video message beside the popup";

  NodeVideoWatcher::isReady = true;
  setWatches(0);
  ASSERT_TRUE(shop_test::press(popup.get(), popup->getRoot(), "Button_watch"));
  EXPECT_TRUE(shop_test::messagesSent(*java).empty()) << "no watch left: nothing";
}

TEST_F(FreeCoins, RerollRollsAgainAndPausesTheButtonHalfASecond) {
  engine::RefPtr<LayerFreeCoins> popup = openPopup();
  auto* reroll = dynamic_cast<engine::ui::Widget*>(findNode(popup->getRoot(), "Button_reroll"));
  engine::Random::seed(7);
  int draws[3];
  for (int& d : draws) d = engine::Random::next();
  engine::Random::seed(7);
  popup->onButtonTouch(reroll, engine::ui::TouchEventType::ENDED);
  EXPECT_FALSE(reroll->isEnabled());
  tick(2);
  EXPECT_EQ(popup->getTimeline()->getStartFrame(), 32) << "the reveal plays";
  // With the two ticks above, 32 ticks have run, just past the 30 that make half a second.
  tick(kTicksPerSecond / 2);
  EXPECT_TRUE(reroll->isEnabled());
}

TEST_F(FreeCoins, AWatchedVideoStoresTheRewardsAtOnceAndTheFlightsOnlyShowThem) {
  ItemCoins::endPos = engine::Vec2(100, 1200);
  engine::RefPtr<LayerFreeCoins> popup = openPopup();
  // Set after the popup is open, so nothing it rolls while opening can replace them. The expected
  // payout is 1000 + 1150 = 2150 coins and one of item 4.
  LayerFreeCoins::items = {ItemStore::kCoins, 4, ItemStore::kCoins};
  LayerFreeCoins::counts = {1000, 1, 1150};
  const int coins = ItemCoins::getCoins();
  const int boosters = ItemStore::getCount(4);
  const std::array<GameItem, 3> itemsBefore = LayerFreeCoins::items;
  const std::array<int, 3> countsBefore = LayerFreeCoins::counts;

  LayerFreeCoins::onVideoWatched(scene);
  auto* reward = dynamic_cast<LayerFreeCoinsReward*>(scene->getChildByName("LayerFreeCoinsReward"));
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->getLocalZOrder(), 1);
  EXPECT_EQ(watches(), 3);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2150) << "the rewards copied when the popup opened, stored with the watch";
  EXPECT_EQ(ItemStore::getCount(4), boosters + 1);
  // Either array may differ: a new roll can repeat the items and change only the amounts, or the
  // reverse.
  EXPECT_TRUE(LayerFreeCoins::items != itemsBefore || LayerFreeCoins::counts != countsBefore)
      << "the open popup rolled new rewards";
  // 90 ticks until the flights leave, then 21, one more than the 20 ticks in a third of a second.
  tick(90 + 21);
  EXPECT_EQ(scene->getChildByName("LayerFreeCoinsReward"), nullptr) << "gone 1/3 s after the flights left";
  tick(kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2150);
  EXPECT_EQ(ItemStore::getCount(4), boosters + 1);
  // Runs on past the landing, so a flight that paid a second time would show in the total.
  tick(kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 2150) << "paid once";
}

TEST_F(FreeCoins, ASceneGoneBeforeTheFlightsLandStillPaysOnce) {
  LayerFreeCoins::items = {ItemStore::kCoins, ItemStore::kCoins, ItemStore::kCoins};
  LayerFreeCoins::counts = {1000, 1000, 1000};
  const int coins = ItemCoins::getCoins();
  LayerFreeCoins::onVideoWatched(scene);
  // Late enough for the flights to have left at tick 90, but before the reward layer is due to go,
  // so the scene is replaced while they are in the air.
  tick(100);
  runScene();
  tick(2);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 3000);
}

// Adds a slot layout and a bound icon to the popup fixture; binding is left to each test so that
// it can set the level, watches and clock first.
class FreeCoinsIcon : public FreeCoins {
 protected:
  // The holder joins the scene before the icon is bound to it. bindNode also places the icon in
  // the scene, where it is found by name, so tests add only the holder themselves.
  NodeFreeCoinsIcon* bindIcon() {
    holder = createSlotLayout(2244);
    scene->addChild(holder.get());
    icon = NodeFreeCoinsIcon::create();
    icon->bindNode(holder.get(), scene);
    return icon.get();
  }
  engine::Node* badge() const { return findNode(holder.get(), "Sprite_ready"); }
  std::string label() const { return textOf(findNode(findNode(holder.get(), "Node_collected"), "Text")); }

  engine::RefPtr<engine::Node> holder;
  engine::RefPtr<NodeFreeCoinsIcon> icon;
};

TEST_F(FreeCoinsIcon, TheBadgeCountsTheWatchesWhileAVideoIsReady) {
  setWatches(3);
  bindIcon();
  EXPECT_EQ(scene->getChildByName("NodeFreeCoinsIcon"), icon.get());
  EXPECT_TRUE(badge()->isVisible());
  EXPECT_EQ(textOf(badge()->getChildByName("Text")), "3");
  EXPECT_EQ(label(), "Free Coins");
  NodeVideoWatcher::isReady = false;
  // The icon notices a changed flag or setting on its own periodic update, so a second of frames
  // must run before the badge is read again.
  tick(kTicksPerSecond);
  EXPECT_FALSE(badge()->isVisible());
  setWatches(0);
  // One second is already gone and the 60 ticks below add another: 3600 - 2 = 3598 seconds, shown
  // as 59:58.
  setStart(getNowSecs() - 1);
  NodeVideoWatcher::isReady = true;
  tick(kTicksPerSecond);
  EXPECT_FALSE(badge()->isVisible());
  EXPECT_EQ(label(), "59:58");
}

TEST_F(FreeCoinsIcon, BelowLevel31TheIconIsGreyDisabledAndWithoutBadge) {
  // Has to come before bindIcon, since the icon is checked right after binding, before a tick has
  // run.
  LevelStore::setCurrentLevel(30);
  bindIcon();
  auto* button = dynamic_cast<engine::ui::Widget*>(findNode(holder.get(), "Button_booster"));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(holder->getColor(), engine::Color3B(200, 200, 200));
  EXPECT_FALSE(badge()->isVisible());
  EXPECT_FALSE(findNode(holder.get(), "Node_collected")->isVisible());
  tick(kTicksPerSecond);
  EXPECT_FALSE(badge()->isVisible()) << "the tick keeps it hidden";
  // Calls the handler directly, past the disabled button, so the level rule must hold in the
  // handler too.
  icon->onButtonTouch(button, engine::ui::TouchEventType::ENDED);
  EXPECT_EQ(countChildren<LayerFreeCoins>(scene), 0);
}

TEST_F(FreeCoinsIcon, APressOpensThePopupOnce) {
  bindIcon();
  ASSERT_TRUE(shop_test::press(icon.get(), holder.get(), "Button_booster"));
  // The popup from the first press is still in the scene, and the second press must not add
  // another.
  ASSERT_TRUE(shop_test::press(icon.get(), holder.get(), "Button_booster"));
  EXPECT_EQ(countChildren<LayerFreeCoins>(scene), 1);
  EXPECT_NE(dynamic_cast<LayerFreeCoins*>(scene->getChildByName(getNameById(3063))), nullptr);
}

}  // namespace
