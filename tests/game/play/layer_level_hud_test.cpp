/*
 * Opens the HUD of a level in different modes and checks the goal counter, the level's coins, the
 * event counters, the booster bar and the settings button. open() stores the mode, creates the HUD
 * and puts it in the running scene; the tests then call its methods or the static coin functions
 * and read the labels and nodes. Much of what the HUD shows comes from static state such as the
 * running events, the booster fills and the armed ball. Tests therefore set that state before
 * open(), and TearDown() puts it back.
 */
#include "game/play/layer_level_hud.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/system/key_value_store.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/minigames/layer_monkey_run.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/home/item_star_meter.h"
#include "game/home/layer_settings_panel.h"
#include "game/level/level_store.h"
#include "game/merge/node_merge_ticket_counter.h"
#include "game/merge/scene_merge.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/node_booster_button.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class LevelHud : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene_ = runScene();
  }
  // The HUD leaves the scene and is let go first, so it is no longer on show when the static
  // values it reads are put back.
  void TearDown() override {
    if (hud_) hud_->removeFromParent();
    hud_ = nullptr;
    LevelStore::mode = 0;
    LevelStore::boosterFills.clear();
    LayerLevelHud::runningEvents.fill(false);
    LayerCannonSpecialBall::boosterIndex = -1;
    LayerSettingsPanel::type = 0;
    setTallScreen(0);
    EngineFixture::TearDown();
  }
  // Takes away a HUD opened earlier in the same test, so one stands in the scene at a time. The
  // mode is stored before create(), which chooses the goal display by it. The reference is good
  // until the next open().
  LayerLevelHud& open(int mode) {
    if (hud_) hud_->removeFromParent();
    LevelStore::mode = mode;
    hud_ = LayerLevelHud::create();
    scene_->addChild(hud_.get());
    return *hud_;
  }
  // Gives a marker text for a null node or one that is no text, so a failed comparison shows what
  // was found and the test does not crash.
  static std::string textOf(engine::Node* node) {
    auto* text = dynamic_cast<engine::ui::Text*>(node);
    return text ? text->getString() : "(no text)";
  }

  testing_support::LogCapture log;  // the sample assets have no sounds
  engine::Scene* scene_ = nullptr;
  engine::RefPtr<LayerLevelHud> hud_;
};

TEST_F(LevelHud, GoalCounterStaysAtZeroOrMoreAndShowsItsCount) {
  LayerLevelHud& hud = open(0);
  ASSERT_TRUE(hud.goalLabel);
  hud.setTargetCount(3);
  // 3 - 5 would be -2; the count stops at 0 and the label follows.
  hud.changeTargetCount(-5);
  EXPECT_EQ(hud.targetCount, 0);
  EXPECT_EQ(textOf(hud.goalLabel.get()), "0");
  hud.setTargetCount(12);
  hud.setTargetCount(4);
  EXPECT_EQ(hud.targetMax, 12) << "the maximum only grows";
  EXPECT_EQ(textOf(hud.goalLabel.get()), "4");
}

TEST_F(LevelHud, ProgressBarOfTheBarModesFollowsTheCounter) {
  for (int mode : {4, 7}) {
    LayerLevelHud& hud = open(mode);
    ASSERT_TRUE(hud.goalBar);
    EXPECT_TRUE(hud.goalBarGroup->isVisible()) << mode;
    EXPECT_FALSE(hud.topGroup->isVisible()) << mode;
    // The maximum is still 0, so there is no share to work out and the bar stays at 100. After the
    // 10 and the -5 it runs to 5 / 10, or 50 percent, within 30 frames.
    hud.changeTargetCount(-1);
    tick(30);
    EXPECT_EQ(hud.goalBar->getPercent(), 100) << "a maximum of 0 leaves the bar: " << mode;
    hud.setTargetCount(10);
    hud.changeTargetCount(-5);
    tick(30);
    EXPECT_EQ(hud.goalBar->getPercent(), 50) << mode;
  }
  LayerLevelHud& plain = open(0);
  EXPECT_FALSE(plain.goalBarGroup->isVisible());
  EXPECT_TRUE(plain.topGroup->isVisible());
}

TEST_F(LevelHud, LevelCoinsNeverBelowZeroWithThousandsSeparators) {
  LayerLevelHud& hud = open(0);
  EXPECT_EQ(LayerLevelHud::coinsCount, 0);
  LayerLevelHud::changeCoins(1234);
  EXPECT_EQ(textOf(hud.coinsLabel.get()), "1,234");
  // 1234 - 5000 would leave -3766; the count is held at 0.
  LayerLevelHud::changeCoins(-5000);
  EXPECT_EQ(LayerLevelHud::coinsCount, 0);
  EXPECT_EQ(textOf(hud.coinsLabel.get()), "0");
  EXPECT_EQ(ItemStarMeter::getInstance(), hud.starMeter.get()) << "the star meter is bound";
}

// Coins on their way count at once (a win paid before they land has them) and
// show on the label only as they land.
TEST_F(LevelHud, CoinsOnTheWayCountAtOnceAndShowAsTheyLand) {
  LayerLevelHud& hud = open(0);
  LayerLevelHud::changeCoins(100);
  // 100 + 30 = 130 are counted while 30 are still flying. The label shows the count less those in
  // flight, so after the 5 it reads 135 - 30 = 105.
  LayerLevelHud::countCoinsOnTheWay(30);
  EXPECT_EQ(LayerLevelHud::coinsCount, 130);
  LayerLevelHud::changeCoins(5);
  EXPECT_EQ(textOf(hud.coinsLabel.get()), "105") << "a refresh shows none of those still flying";
  // Landing lowers only the number in flight: 30 - 10 = 20, so the label reads 135 - 20 = 115. The
  // next 20 bring it to the full 135.
  LayerLevelHud::landCoins(10);
  EXPECT_EQ(textOf(hud.coinsLabel.get()), "115");
  LayerLevelHud::landCoins(20);
  EXPECT_EQ(textOf(hud.coinsLabel.get()), "135");
  EXPECT_EQ(LayerLevelHud::coinsCount, 135) << "landing adds nothing";
  // Nothing is in flight any more, so a further landing must change neither the number in flight
  // nor the label.
  LayerLevelHud::landCoins(10);
  EXPECT_EQ(LayerLevelHud::coinsOnTheWay, 0) << "never below none";
  EXPECT_EQ(textOf(hud.coinsLabel.get()), "135");
}

TEST_F(LevelHud, GoalPictureByMode) {
  struct Case {
    int mode;
    const char* frame;
    // Tells where the picture stands: on the progress bar in modes 4 and 7, else on the goal icon.
    bool onBar;
  };
  const Case cases[] = {
      {0, "begin/delegation/penn_stick.png", false},   {1, "begin/delegation/penn_iterative.png", false},
      {3, "begin/delegation/prac_spirit.png", false},  {4, "begin/delegation/penn_exciting.png", true},
      {6, "begin/delegation/penn_neither.png", false}, {7, "begin/delegation/prac_dare.png", true}};
  for (const Case& c : cases) {
    LayerLevelHud& hud = open(c.mode);
    auto* sprite = dynamic_cast<engine::Sprite*>(c.onBar ? hud.goalBarPicture.get() : hud.goalIcon.get());
    ASSERT_NE(sprite, nullptr) << c.mode;
    EXPECT_EQ(sprite->getSpriteFrameName(), c.frame) << c.mode;
  }
}

TEST_F(LevelHud, EventCountersStackBelowTheBlueJar) {
  struct Case {
    float blueJarFill;
    float firstY;
  };
  for (const Case& c : {Case{0, 120}, Case{0.5f, 280}}) {
    // Entry 1 is the blue jar. At 0 the level does not use it and the first counter stands at y
    // 120; at 0.5 the jar needs its place and the counter moves to 280.
    LevelStore::boosterFills = {0, c.blueJarFill};
    LayerLevelHud::runningEvents = {false, true, false, true, false};
    // The wish wheel's and the monkey run's counters show by their events' own clocks.
    LayerWishWheel::endTime = getNowSecs() + 3600;
    LayerMonkeyRun::endTime = getNowSecs() + 3600;
    LayerLevelHud& hud = open(0);
    EXPECT_FALSE(hud.eventCounters[0]->isVisible());
    EXPECT_TRUE(hud.eventCounters[1]->isVisible());
    EXPECT_EQ(hud.eventCounters[1]->getPosition(), (engine::Vec2{675, c.firstY}));
    // Counter 2 is not running and leaves no gap, so counter 3 stands one step of 80 from counter
    // 1: 120 + 80 = 200, or 280 + 80 = 360.
    EXPECT_EQ(hud.eventCounters[3]->getPosition(), (engine::Vec2{675, c.firstY + 80}));
  }
  // TearDown() does not reach these two clocks, so the test puts them back itself.
  LayerWishWheel::endTime = -1;
  LayerMonkeyRun::endTime = -1;
}

TEST_F(LevelHud, MergeTicketCounterShowsWhileAMergeRunIsOn) {
  // A leftover count, there to show that opening a HUD sets it back to 0.
  NodeMergeTicketCounter::levelTickets = 9;
  LayerLevelHud& before = open(0);
  ASSERT_NE(before.eventCounters[2], nullptr);
  EXPECT_FALSE(before.eventCounters[2]->isVisible()) << "below the merge game's level";
  EXPECT_EQ(NodeMergeTicketCounter::levelTickets, 0) << "a new level counts from 0";

  // The counter needs both the merge game's lowest level and a run with time left; the assert ends
  // the test here if no run is on.
  engine::KeyValueStore::getInstance()->setIntegerForKey("levelId", SceneMerge::kLowestLevel);
  ASSERT_GE(SceneMerge::getSecondsLeft(), 1);
  LayerLevelHud& hud = open(0);
  EXPECT_TRUE(hud.eventCounters[2]->isVisible());
  EXPECT_EQ(textOf(hud.eventCounters[2]->getChildByName("Text")), "x0");
  ASSERT_NE(NodeMergeTicketCounter::instance, nullptr);
  EXPECT_EQ(NodeMergeTicketCounter::instance->getParent(), &hud);
}

TEST_F(LevelHud, BoosterBarOrCancelButtonByTheArmedBall) {
  LayerLevelHud& hud = open(0);
  EXPECT_TRUE(hud.boosterBar->isVisible());
  EXPECT_FALSE(hud.cancelButton->isVisible());
  // The index is written directly, without the special ball layer, so the HUD learns of it only
  // through refreshBoosterBar(). showBoosterBar() brings the bar back although the index is still
  // 0.
  LayerCannonSpecialBall::boosterIndex = 0;
  hud.refreshBoosterBar();
  EXPECT_FALSE(hud.boosterBar->isVisible());
  EXPECT_TRUE(hud.cancelButton->isVisible());
  hud.showBoosterBar();
  EXPECT_TRUE(hud.boosterBar->isVisible());
  EXPECT_FALSE(hud.cancelButton->isVisible());
  for (const auto& button : hud.boosterButtons) EXPECT_TRUE(button && button->getParent() == &hud);
}

TEST_F(LevelHud, SettingsButtonOpensThePanelInLevelMode) {
  LayerLevelHud& hud = open(0);
  ASSERT_TRUE(hud.settingsButton);
  // The handler takes the touch type as an int, hence the casts. A press shrinks the button to
  // 0.9; the release puts it back to 1.
  hud.onButtonTouch(hud.settingsButton.get(), static_cast<int>(engine::ui::TouchEventType::BEGAN));
  EXPECT_FLOAT_EQ(hud.settingsButton->getScaleX(), 0.9f);
  hud.onButtonTouch(hud.settingsButton.get(), static_cast<int>(engine::ui::TouchEventType::ENDED));
  EXPECT_FLOAT_EQ(hud.settingsButton->getScaleX(), 1.0f);
  EXPECT_EQ(LayerSettingsPanel::type, 1);
  EXPECT_NE(dynamic_cast<LayerSettingsPanel*>(scene_->getChildByName("LayerSetting")), nullptr);
}

TEST_F(LevelHud, TallScreenLowersTheTopGroups) {
  // Set before open(), since the groups get their height while the HUD is built.
  setTallScreen(1);
  LayerLevelHud& hud = open(4);
  EXPECT_EQ(hud.topGroup->getPositionY(), 160);
  EXPECT_EQ(hud.goalBarGroup->getPositionY(), 160);
}

}  // namespace
