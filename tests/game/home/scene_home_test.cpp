/*
 * Runs the real home scene on a fixed 1/60 s step and checks what the player sees after start-up,
 * a won level, a building visit, an event request or a watched video. The fixture sets the static
 * state that outlives a scene, build() stores the level and stars before it creates and runs the
 * scene, and the tests then move time with tick(). Taps go in through the window, so layers that
 * swallow touches take part, while layout and event requests are called directly. Much of the
 * timing hangs on the chooser, which gives the map its touches and may open the level-start popup.
 */
#include "game/home/scene_home.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/guide/layer_guide.h"
#include "game/home/home_item_standins.h"
#include "game/home/item_star_chest.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/item_star_meter.h"
#include "game/house/game_villa.h"
#include "game/house/layer_build.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_start.h"
#include "tests/support/content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Frames of the fixed 1/60 s step.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

// Keeps the home scene's static inputs from leaking between tests: what SetUp() writes after the
// base set-up is what the next scene is built from, and TearDown() puts most of it back.
class HomeScene : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    SceneHome::fromType = EnterFromStartUp;
    ItemStarMeter::starsCount = 0;
    GameVilla::isShow = false;
    // RowTwentyFourFollowsTheVilla caches a config with a finished area; without this a later test
    // could build its scene from that one instead of its own settings.
    LayerBuild::configs.clear();
    // The daily reward would open by itself above level 4 and take the taps these tests make.
    LayerDailyReward::hasShow = true;
    // A treasure wheel run started by an earlier test's scheduler stays cached; each test reads its own store.
    LayerTreasureWheel::endTime = -1;
    // A shell tower run cached by an earlier test would open its screen by itself.
    LayerShellEvent::endTime = -1;
    // The callback captures the fixture and is registered under its address, so TearDown() has to
    // remove it before the fixture is destroyed.
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationItemBought,
                                                           [this](engine::Ref*) { ++itemBought; });
  }
  void TearDown() override {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    ItemStarMeter::starsCount = 0;
    GameVilla::isShow = false;
    LayerDailyReward::hasShow = false;
    SceneHome::fromType = EnterFromStartUp;
    ContentFixture::TearDown();
  }
  // The home scene after a win of the level before, with its stars stored as the win stores them.
  SceneHome* build(int level, int stars = 0) {
    // The level has to be stored before createScene(), because the label is already filled in when
    // build() returns; the tests read it without a tick.
    LevelStore::setCurrentLevel(level);
    ItemStarMeter::starsCount = stars;
    ItemStarChest::starsInFlight = 0;
    // Storing comes before the scene, as in a real win: with 3 stars the chest already holds 3
    // while its label starts at 0/20, and the flight only catches the label up.
    if (stars > 0) ItemStarChest::storeWonStars(stars);
    SceneHome* home = SceneHome::createScene();
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_NE(home, nullptr);
    runScene(home);
    return home;
  }
  static std::string label(SceneHome* home) { return home->getLevelLabel()->getString(); }
  // The star chest's count as its label shows it.
  static std::string chestCount(SceneHome* home) {
    // A missing bar gives an empty string, so the caller's comparison fails with a readable
    // message instead of a crash here.
    engine::Node* bar = home->findHolder(3022)->getChildByName(getNameById(950));
    return bar != nullptr ? bar->getChildByName<engine::ui::Text>("Text")->getString() : "";
  }
  // The index counts from 0 and the node names from 1: star(home, 0) finds "Sprite_flying_star1".
  // The stars are siblings of the chest's holder, hence the step up to its parent.
  static engine::Node* star(SceneHome* home, int k) {
    return home->findHolder(3022)->getParent()->getChildByName("Sprite_flying_star" + std::to_string(k + 1));
  }
  // The label's text: text 38, a space and the level.
  static std::string levelText(int level) {
    return getStringById(SceneHome::kLevelLabelTextId) + " " + std::to_string(level);
  }
  // Compares type names as text, so the class itself need not be included, and looks at direct
  // children only.
  static bool hasChildOfType(engine::Node* node, const char* type) {
    for (engine::Node* child : node->getChildren())
      if (std::string(child->getTypeName()) == type) return true;
    return false;
  }
  // Null while no popup is open; the tests use that to show that a tap or a refresh opened
  // nothing.
  static engine::Node* levelStart(SceneHome* home) { return home->getChildByName(getNameById(3065)); }
  // A press and release at a design point, through the window as the player touches.
  static void tapAt(float x, float y) {
    // The touch handlers take window pixels, so the design point is converted first. Press and
    // release share one id and one point, which makes a click rather than a drag.
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Vec2 pixel = view->designToWindow(engine::Vec2(x, y));
    view->handleTouchBegin(1, pixel.x, pixel.y);
    view->handleTouchEnd(1, pixel.x, pixel.y);
  }
  // Without stars this is 1 as soon as the scene is built; with stars it stays 0 until the chooser
  // has run.
  int itemBought = 0;
};

TEST_F(HomeScene, WithoutStarsTheChooserRunsHalfASecondInAndTheLabelShowsTheStoredLevel) {
  SceneHome* home = build(7);
  EXPECT_EQ(SceneHome::instance, home);
  EXPECT_EQ(label(home), levelText(7));
  EXPECT_EQ(itemBought, 1);
  EXPECT_FALSE(home->isHomeTouchEnabled());
  // frames(0.5f) is 30, so the first tick stops 2 frames short, with touches still off, and the
  // second completes the half second.
  tick(frames(0.5f) - 2);
  EXPECT_FALSE(home->isHomeTouchEnabled());
  tick(2);
  EXPECT_TRUE(home->isHomeTouchEnabled());
  EXPECT_EQ(itemBought, 1);
  EXPECT_EQ(levelStart(home), nullptr) << "no level-start popup from start-up";
}

TEST_F(HomeScene, ThreeStarsFlyLastFirstAndThePlayButtonWaitsForTheChooser) {
  SceneHome* home = build(8, 3);
  // The origin changes after the scene was built and still brings up the popup at the end, so it
  // is read when the chooser runs and not at creation.
  SceneHome::fromType = EnterFromWonLevel;
  EXPECT_EQ(label(home), levelText(7)) << "the won level shows until its stars have flown";
  EXPECT_EQ(itemBought, 0);
  // Star 2 lands at 0.2 + 1/3 + 0.25 + 0.7 s, star 1 at 0.4 + 1/3 + 0.5 + 0.7 s,
  // star 0 at 0.6 + 1/3 + 0.75 + 0.7 s.
  EXPECT_EQ(ItemStarChest::getStars(), 3) << "stored with the win";
  EXPECT_EQ(chestCount(home), "0/20");
  // Star 2 lands after 1.4833 s, which is 89 frames, and frames(1.49f) is 89 as well. The later
  // readings work the same way: star 1 at frame 116, star 0 at frame 143.
  tick(frames(1.49f));
  EXPECT_EQ(chestCount(home), "1/20");
  EXPECT_FALSE(star(home, 2)->isVisible());
  EXPECT_TRUE(star(home, 0)->isVisible());
  EXPECT_TRUE(star(home, 1)->isVisible());
  // tick() counts on from the present frame, so only the difference is passed: 116 - 89 = 27.
  tick(frames(1.94f) - frames(1.49f));
  EXPECT_EQ(chestCount(home), "2/20");
  EXPECT_TRUE(star(home, 0)->isVisible());

  // The same point opens the popup in the next test, so a null result here means the tap was
  // swallowed, not that it missed.
  tapAt(360, 150);
  EXPECT_EQ(levelStart(home), nullptr) << "the shield swallows the play button";
  tick(frames(2.39f) - frames(1.94f));
  EXPECT_EQ(chestCount(home), "3/20");
  EXPECT_EQ(ItemStarChest::getStars(), 3) << "the flight stored nothing";
  EXPECT_EQ(ItemStarMeter::getStars(), 0);
  EXPECT_EQ(label(home), levelText(7));
  tick(frames(0.25f));
  EXPECT_EQ(label(home), levelText(8));
  EXPECT_TRUE(hasChildOfType(home->getPlayButton(), "NodeLayoutTimelineOnce"));
  EXPECT_FALSE(home->isHomeTouchEnabled());
  EXPECT_EQ(itemBought, 0);
  // 5/12 s is 25 frames. The button's one-shot timeline gets that long after the label changes
  // before the chooser runs, which then enables touches, posts the notification and opens the
  // popup together.
  tick(frames(5.0f / 12.0f));
  EXPECT_TRUE(home->isHomeTouchEnabled());
  EXPECT_EQ(itemBought, 1);
  ASSERT_NE(levelStart(home), nullptr) << "after a won level the next level's start popup opens";
}

TEST_F(HomeScene, PlayOpensTheLevelStartPopupLinkedWithTheGuideOnce) {
  SceneHome* home = build(6);
  tick(frames(0.5f));
  tapAt(360, 150);
  auto* popup = dynamic_cast<LayerLevelStart*>(levelStart(home));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->returnHome);
  EXPECT_EQ(popup->getGuide(), home->getGuide());
  EXPECT_EQ(home->getGuide()->levelStart, popup);
  for (int item = 3; item <= 6; ++item) EXPECT_NE(popup->getBooster(item), nullptr) << item;
  EXPECT_EQ(popup->getBooster(2), nullptr);
  home->showLevelStartPopup();
  int popups = 0;
  // Each successful cast adds 1, so a second popup from the repeated call would make this 2.
  for (engine::Node* child : home->getChildren()) popups += dynamic_cast<LayerLevelStart*>(child) != nullptr;
  EXPECT_EQ(popups, 1);
  // The guide holds a plain pointer to the popup; if removal did not clear it, the guide would be
  // left pointing at a freed node.
  popup->removeFromParent();
  EXPECT_EQ(home->getGuide()->levelStart, nullptr) << "the link goes with the popup";
}

TEST_F(HomeScene, EventIconsFillColumnsOfEightFromTheTop) {
  SceneHome* home = build(19);
  const std::vector<int> order{3001, 3007, 3005, 3006, 3004, 3003, 3008, 3002,
                               3009, 3010, 3012, 3011, 3013, 3014, 3015};
  // All fifteen are shown by hand, so the result does not depend on which events are open at level
  // 19.
  for (int slot : order) home->findHolder(slot)->setVisible(true);
  home->layoutEventIcons();
  for (std::size_t n = 0; n < order.size(); ++n) {
    const engine::Vec2 at = home->findHolder(order[n])->getPosition();
    EXPECT_FLOAT_EQ(at.x, n < 8 ? 70.0f : 190.0f) << n;
    // Worked through: n = 7 stands at x 70, y 1139 - 7 * 108 = 383; n = 8 starts the second column
    // at x 190, y 1139.
    EXPECT_FLOAT_EQ(at.y, 1139.0f - static_cast<float>(n % 8) * 108.0f) << n;
  }
  // A hidden holder takes no slot: the next visible one stands where it would have.
  home->findHolder(3007)->setVisible(false);
  home->layoutEventIcons();
  EXPECT_FLOAT_EQ(home->findHolder(3005)->getPosition().y, 1139.0f - 108.0f);
  // The hidden holder is not moved: it keeps 1031 from the first layout, and 3005 moves up from
  // 923 to the same height.
  EXPECT_FLOAT_EQ(home->findHolder(3007)->getPosition().y, 1139.0f - 108.0f);
}

TEST_F(HomeScene, ColumnsStartLowerWhileTheLevelQuestShows) {
  struct Case {
    int level;
    float top;
  };
  // Levels 19 and 20 sit on both sides of the quest's threshold; at 20 holder 3017 shows and the
  // columns start 100 lower.
  for (const Case& c : {Case{19, 1139}, Case{20, 1039}}) {
    SceneHome* home = build(c.level);
    EXPECT_FLOAT_EQ(home->findHolder(3022)->getPositionY(), c.top) << c.level;
    EXPECT_FLOAT_EQ(home->findHolder(3023)->getPositionY(), c.top - 108.0f) << c.level;
    EXPECT_EQ(home->findHolder(3017)->isVisible(), c.level >= 20);
  }
}

TEST_F(HomeScene, EventScreensOpenOnceByKindAndUnknownKindsNothing) {
  SceneHome* home = build(30);
  tick(frames(0.5f));
  const std::size_t before = home->getChildrenCount();
  SceneHome::showEventLayer(15);
  engine::Node* jigsaw = home->getChildByName(getNameById(1996));
  ASSERT_NE(jigsaw, nullptr);
  EXPECT_NE(dynamic_cast<LayerJigsaw*>(jigsaw), nullptr);
  SceneHome::showEventLayer(12);
  SceneHome::showEventLayer(12);
  // The jigsaw and one layer for kind 12 make two; the repeated request for 12 found its layer
  // open and added none.
  EXPECT_EQ(home->getChildrenCount(), before + 2);
  for (int kind : {18, -1, 1000}) SceneHome::showEventLayer(kind);
  EXPECT_EQ(home->getChildrenCount(), before + 2);
  home->showLevelStartPopup();
  SceneHome::showEventLayer(5);
  // The third extra child is the level-start popup itself, so kind 5 contributed nothing.
  EXPECT_EQ(home->getChildrenCount(), before + 3) << "kind 5 with the popup open adds nothing";
}

TEST_F(HomeScene, WithoutAHomeSceneEventRequestsAndTheInstanceAreGone) {
  build(6);
  runScene(engine::Scene::create());
  tick(3);
  EXPECT_EQ(SceneHome::instance, nullptr) << "the instance goes with its scene";
  // These are static calls with no home scene behind them; they must return without adding a layer
  // to whatever scene is running.
  SceneHome::showEventLayer(15);
  SceneHome::showEventLayer(5);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(HomeScene, RowTwentyFourFollowsTheVilla) {
  SceneHome* closed = build(5);
  tick(frames(0.5f));
  LayerBuild* build = nullptr;
  for (engine::Node* child : closed->getChildren())
    if (auto* layer = dynamic_cast<LayerBuild*>(child)) build = layer;
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->getLocalZOrder(), -2);
  EXPECT_FALSE(LayerBuild::isBuildGuideShown());
  tapAt(640, 80);  // the build button
  tick(frames(0.4f));
  EXPECT_TRUE(LayerBuild::isBuildGuideShown()) << "the bars came in and asked for their guide";
  EXPECT_TRUE(closed->getGuide()->isVisible());
  closed->refreshMapUi();
  EXPECT_NE(levelStart(closed), nullptr) << "back from building at level 5 the level-start popup opens";

  // The second area finished: the villa opens.
  std::string config = "1";
  // Builds one text of kConfigSize entries joined by '*': entry 0 is the leading "1", entries 21
  // to 35 are 1 and the rest 0.
  for (int entry = 1; entry < LayerBuild::kConfigSize; ++entry) config += entry >= 21 && entry <= 35 ? "*1" : "*0";
  setStringSetting("build_config", config);
  // The parsed configs are cached, so the new text only takes effect once the cache is emptied,
  // and that must happen before the next scene is built.
  LayerBuild::configs.clear();
  // The local variable build hides the fixture's method, so this-> is needed to reach it.
  SceneHome* open = this->build(30);
  engine::Node* villa = open->getChildByName(getNameById(3066));
  ASSERT_NE(villa, nullptr);
  EXPECT_EQ(GameVilla::instance, villa);
  EXPECT_EQ(villa->getLocalZOrder(), -2);
  open->refreshMapUi();
  EXPECT_EQ(levelStart(open), nullptr);
  runScene(engine::Scene::create());
  tick(3);
  EXPECT_EQ(GameVilla::instance, nullptr);
}

TEST_F(HomeScene, ReturnToHomeSetsWhereFromAndFadesToANewHomeScene) {
  SceneHome* first = build(6);
  SceneHome::returnToHome(EnterFromMiniGame);
  EXPECT_EQ(SceneHome::fromType, EnterFromMiniGame);
  tick(frames(SceneHome::kFadeSeconds) + 2);
  auto* second = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
  ASSERT_NE(second, nullptr);
  // Only the address of the first scene is compared; it may already be freed and must not be
  // dereferenced.
  EXPECT_NE(second, first);
  EXPECT_EQ(SceneHome::instance, second);
}

TEST_F(HomeScene, ATallScreenLiftsTheTopOfThePanel) {
  for (int tall : {0, 1}) {
    // Set before build(), as the panel is placed while the scene is created, and put back to 0
    // after the loop for the tests that follow.
    setTallScreen(tall);
    SceneHome* home = build(6);
    engine::Node* top = home->findHolder(3022)->getParent()->getParent();
    EXPECT_FLOAT_EQ(top->getPositionY(), tall ? 160.0f : 0.0f);
  }
  setTallScreen(0);
}

TEST_F(HomeScene, WatchedVideosOfTheHomeKindsOpenTheirRewards) {
  SceneHome* home = build(6);
  struct Case {
    VideoRequestType kind;
    const char* reward;
  };
  for (const Case& c : {Case{VideoRequestFreeCoins, "LayerFreeCoinsReward"},
                        Case{VideoRequestDoubleReward, "LayerWatchVideoX2Complete"}}) {
    // The notification carries no kind, so the static type has to be set before the post. The
    // reward is looked up with no tick between, so it opens during the post itself.
    NodeVideoWatcher::type = c.kind;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationVideoWatched);
    EXPECT_NE(home->getChildByName(c.reward), nullptr) << c.reward;
  }
  NodeVideoWatcher::type = VideoRequestNone;
}

}  // namespace
