// The level-start popup, the lives refill and the item info grid.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/game_clock.h"
#include "game/core/layer_message_popup.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/level/level_store.h"
#include "game/play/layer_info_small.h"
#include "game/play/layer_item_activate.h"
#include "game/play/layer_level_start.h"
#include "game/play/scene_game.h"
#include "tests/support/content_fixture.h"

namespace {

// Depth-first search that tests the node itself before its children and returns the first match,
// or null when the name is absent or the node is null. Several tests dereference the result
// directly, so renaming a node in a layout crashes them instead of failing an expectation.
engine::Node* find(engine::Node* node, const std::string& name) {
  if (!node) return nullptr;
  if (node->getName() == name) return node;
  for (engine::Node* child : node->getChildren())
    if (engine::Node* found = find(child, name)) return found;
  return nullptr;
}

// A press and a release of the popup's button, as its touch listener hands them on.
template <typename Popup>
void release(Popup* popup, const std::string& name) {
  auto* button = dynamic_cast<engine::ui::Widget*>(find(popup, name));
  ASSERT_NE(button, nullptr) << name;
  popup->onButtonTouch(button, engine::ui::TouchEventType::BEGAN);
  popup->onButtonTouch(button, engine::ui::TouchEventType::ENDED);
}

std::string text(engine::Node* root, const std::string& name) {
  auto* label = dynamic_cast<engine::ui::Text*>(find(root, name));
  return label ? label->getString() : "<none>";
}

class Popups : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene_ = runScene();
    LevelStore::setCurrentLevel(30);
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationShowCoinsStore,
                                                           [this](engine::Ref*) { ++coinStoreAsks; });
  }
  void TearDown() override {
    // The observer's lambda captures this fixture, so it must go before the fixture does; a later
    // post would otherwise call into a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    NodeVideoWatcher::type = VideoRequestNone;
    ContentFixture::TearDown();
  }
  // A fresh plain scene in place of whatever runs.
  void freshScene() {
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene_);
    tick(1);
  }
  LayerLevelStart* openLevelStart() {
    LayerLevelStart* popup = LayerLevelStart::create();
    scene_->addChild(popup);
    tick(1);
    return popup;
  }
  // Announces a watched video of the kind, as the watcher does.
  static void videoWatched(VideoRequestType kind) {
    // Listeners have to read the kind during the post itself, because it is back to
    // VideoRequestNone right after it.
    NodeVideoWatcher::type = kind;
    engine::NotificationCenter::getInstance()->postNotification(kNotificationVideoWatched);
    NodeVideoWatcher::type = VideoRequestNone;
  }
  // A new play scene replaced the test's scene.
  bool playSceneRuns() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running != scene_ && dynamic_cast<SceneGame*>(running) != nullptr;
  }
  engine::Scene* scene_ = nullptr;
  int coinStoreAsks = 0;
};

TEST_F(Popups, AnUnlimitedBoosterIsSelectedWithItsTimeLeft) {
  setIntSetting("unlimitied_booster_end_time9", getNowSecs() + 125);  // booster 5's timer
  LayerLevelStart* popup = openLevelStart();
  // The third flag belongs to Mark_unlimited3: the flags count from 0, the marks from 1. The
  // timer's 125 seconds are 2 minutes and 5 seconds, hence "02:05".
  EXPECT_EQ(LayerLevelStart::isSelect, (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(text(popup, "Text_unlimited"), "02:05");
  EXPECT_TRUE(find(popup, "Panel_unlimited_time")->isVisible());
  EXPECT_TRUE(find(popup, "Mark_unlimited3")->isVisible());
  EXPECT_FALSE(find(popup, "Mark_unlimited1")->isVisible());
  EXPECT_EQ(LayerLevelStart::videoFinalBooster, -1);
}

TEST_F(Popups, TheVideoBoosterIsOneOfTheFourAndTheLevelStartsAbout3Point7SecondsLater) {
  std::set<int> won;
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
    freshScene();
    LayerLevelStart* popup = openLevelStart();
    // Seeding after the popup is open keeps any random draws made while opening it from shifting
    // the pick, so a seed stands for one fixed booster.
    engine::Random::seed(seed);
    videoWatched(VideoRequestLevelStartBooster);
    EXPECT_NE(find(popup, "LayerPlayLevelV"), nullptr);
    int frames = 0;
    // The cap ends the loop if the level does not start; a count of 400 then fails the check below
    // instead of hanging the test.
    while (!playSceneRuns() && frames < 400) {
      tick(1);
      ++frames;
    }
    // The four durations add up to about 3.717 s, which is 223 frames at 60 per second, so 221 to
    // 225 pass.
    EXPECT_NEAR(frames, 60 * (1.0 / 6 + 2.133 + 0.217 + 1.2), 2);
    won.insert(LayerLevelStart::videoFinalBooster);
    tick(60);  // the fade ends
  }
  // Equality checks both directions: no pick falls outside 3 to 6, and the twelve seeds between
  // them reach all four. A change to the random generator can therefore break this although the
  // pick itself still works.
  EXPECT_EQ(won, (std::set<int>{3, 4, 5, 6}));
}

TEST_F(Popups, OtherVideosAndVideosAfterTheCloseReachNothing) {
  // The reference keeps the popup alive after the scene drops it, so getParent() can be read and
  // an observer left registered would still have an object to act on.
  engine::RefPtr<LayerLevelStart> popup = openLevelStart();
  videoWatched(VideoRequestThreeExtraMoves);
  EXPECT_EQ(find(popup.get(), "LayerPlayLevelV"), nullptr);
  release(popup.get(), "Button_close");
  tick(30);
  EXPECT_EQ(popup->getParent(), nullptr) << "removed 1/3 s after the close";
  // Kept alive here, the closed popup no longer hears the report.
  videoWatched(VideoRequestLevelStartBooster);
  // 300 frames outlast the roughly 223 that a watched booster video needs to start the level, so a
  // report that still got through would show here.
  tick(300);
  EXPECT_FALSE(playSceneRuns());
}

TEST_F(Popups, TheCloseTellsTheJigsawDieToShowAgain) {
  int heard = 0;
  // The address of owner serves as the observer's key. heard is captured by reference, so the
  // observer has to be removed before this function returns.
  int owner = 0;
  engine::NotificationCenter::getInstance()->addObserver(&owner, "show_3d_dice", [&heard](engine::Ref*) { ++heard; });
  engine::RefPtr<LayerLevelStart> popup = openLevelStart();
  EXPECT_EQ(heard, 0);
  release(popup.get(), "Button_close");
  EXPECT_EQ(heard, 1);
  tick(30);
  EXPECT_EQ(heard, 1);
  engine::NotificationCenter::getInstance()->removeAllObservers(&owner);
}

TEST_F(Popups, PlayWithoutALifeOpensTheLivesRefillOnce) {
  setIntSetting(kLivesKey, 0);
  LayerLevelStart* popup = openLevelStart();
  release(popup, "Button_play");
  // With no life left neither button goes ahead; the count by name below shows that the second
  // release adds no second refill popup.
  release(popup, "Button_video");
  tick(1);
  int refills = 0;
  for (engine::Node* child : scene_->getChildren())
    if (child->getName() == kLivesRefillName) ++refills;
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(NodeVideoWatcher::type, VideoRequestNone) << "no video without a life";
  EXPECT_FALSE(playSceneRuns());

  setIntSetting(kLivesKey, 1);
  release(popup, "Button_play");
  tick(40);
  EXPECT_TRUE(playSceneRuns());
}

TEST_F(Popups, LivesRefillTable) {
  // paid covers both ways of paying: 5000 coins or one owned refill. An owned refill pays even
  // when the coins would not suffice, so {2, 2, 100} ends with 1 refill and its 100 coins
  // untouched.
  struct Case {
    int lives;
    int refills;
    int coins;
    bool paid;
    int coinsAfter;
    int refillsAfter;
  };
  const Case cases[] = {
      {2, 0, 4999, false, 4999, 0},  // asks for the coin store, nothing changes
      {2, 0, 5000, true, 0, 0},
      {2, 2, 100, true, 100, 1},
      {5, 1, 9000, false, 9000, 1},  // full lives: nothing to refill, nothing charged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives, " << c.refills << " refills, " << c.coins << " coins");
    freshScene();
    coinStoreAsks = 0;
    setIntSetting(kLivesKey, c.lives);
    setIntSetting("booster_count15", c.refills);
    setIntSetting(kCoinsKey, c.coins);
    LayerItemActivate* refill = LayerItemActivate::create();
    scene_->addChild(refill, 0, kLivesRefillName);
    tick(1);
    // A double release acts once.
    release(refill, "Button_refill");
    release(refill, "Button_refill");
    tick(30);
    EXPECT_EQ(ItemCoins::getCoins(), c.coinsAfter);
    EXPECT_EQ(ItemStore::getCount(15), c.refillsAfter);
    EXPECT_EQ(LayerLives::getLivesCount(), c.paid ? 5 : c.lives);
    bool message = false;
    for (engine::Node* child : scene_->getChildren())
      if (dynamic_cast<LayerMessagePopup*>(child)) message = true;
    EXPECT_EQ(message, c.paid);
    // A refused purchase leaves the button live, so both releases ask: with 4999 coins, no refill
    // and 2 lives the count is 2. The paid rows and the full-lives row ask 0 times.
    EXPECT_EQ(coinStoreAsks, c.coins < 5000 && c.refills == 0 && c.lives < 5 ? 2 : 0);
  }
}

TEST_F(Popups, LivesRefillShowsTheCountdownOnlyWhileOneRuns) {
  setIntSetting(kLivesKey, 3);
  // With the start 600 s in the past the label reads 20:00, which is 1200 s, so the full wait is
  // 1800 s.
  setIntSetting(kLivesRefillStartKey, getNowSecs() - 600);
  LayerItemActivate* refill = LayerItemActivate::create();
  scene_->addChild(refill);
  EXPECT_EQ(text(refill, "Text_time"), "20:00");
  EXPECT_EQ(dynamic_cast<engine::ui::Text*>(find(refill, "Panel_main")->getChildByName("Text_count"))->getString(),
            "3");
  // Fails just when both groups show together; both being hidden would pass.
  EXPECT_FALSE(find(refill, "Group_owned")->isVisible() && find(refill, "Group_price")->isVisible());

  setIntSetting(kLivesKey, 5);
  setIntSetting(kLivesRefillStartKey, 0);
  LayerItemActivate* full = LayerItemActivate::create();
  scene_->addChild(full);
  EXPECT_EQ(text(full, "Text_time"), "Full") << "the layout's own text stays";
}

TEST_F(Popups, InfoGridSkipsItemsWithoutIconsAndPutsItem41InColumn5OfRow6) {
  LayerInfoSmall* info = LayerInfoSmall::create();
  scene_->addChild(info);
  ASSERT_NE(info->panel(), nullptr);
  int icons = 0;
  // Ends up as the final icon in child order. That is item 41 because 42 and 43 have no icon,
  // provided the icons are added in id order.
  engine::Node* last = nullptr;
  for (engine::Node* child : info->panel()->getChildren())
    if (child->getName() == "item") {
      ++icons;
      last = child;
    }
  EXPECT_EQ(icons, 39) << "ids 11, 12, 13, 42 and 43 have no icon";
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getPosition(), engine::Vec2(530, -267));
  EXPECT_FLOAT_EQ(last->getScale(), 0.6f);
}

}  // namespace
