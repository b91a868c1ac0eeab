#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_star_meter.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_win.h"
#include "game/play/scene_game.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/asset_fixture.h"

namespace {

using platform::JavaCall;

class LevelWinPopup : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    java = &platform::JavaBridgeStandIn::installFresh();
    LayerLevelWin::pressCount = 0;
    LayerLevelWin::lastWinTime = 0;
    LayerLevelHud::coinsCount = 0;
    LayerGameplay::bottomLeftBubble = 0;
    ItemStarMeter::score = 0;
    ItemStarMeter::starsCount = 0;
    LevelStore::starScores = {1000, 2000, 3000};
    scene = runScene();
    parent = engine::Layer::create();
    scene->addChild(parent.get());
  }
  void TearDown() override {
    parent = nullptr;
    scene = nullptr;
    engine::Director::getInstance()->reset();
    engine::NotificationCenter::getInstance()->reset();
    LevelStore::starScores.clear();
    platform::JavaBridgeStandIn::installFresh();
    AssetFixture::TearDown();
  }

  // The popup of a won level with the score, made as the play layer makes it.
  LayerLevelWin* open(int level, int score = 0) {
    LevelStore::setCurrentLevel(level);
    ItemStarMeter::score = score;
    java->clearJournal();
    LayerLevelWin* popup = LayerLevelWin::create();
    parent->addChild(popup);
    popup->reportWinAnalytics();
    return popup;
  }
  static void release(LayerLevelWin* popup) { popup->onButtonTouch(popup, engine::ui::TouchEventType::ENDED); }

  std::vector<JavaCall> calls(JavaCall::Kind kind) const {
    std::vector<JavaCall> out;
    for (const JavaCall& call : java->journal())
      if (call.kind == kind) out.push_back(call);
    return out;
  }
  int interstitials() const { return static_cast<int>(calls(JavaCall::Kind::Message).size()); }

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
  const Case cases[] = {
      {1, 0, 4200, {{JavaCall::Kind::Event, 0, 0, "a_win_left_bubbles0", "001@0"}, {JavaCall::Kind::Event, 0, 0, "a_win_score0", "001@4"}}},
      {123, 7, 999, {{JavaCall::Kind::Event, 0, 0, "a_win_left_bubbles2", "123@7"}, {JavaCall::Kind::Event, 0, 0, "a_win_score2", "123@0"}}},
      {499, 1, 12000, {{JavaCall::Kind::Event, 0, 0, "a_win_left_bubbles9", "499@1"}, {JavaCall::Kind::Event, 0, 0, "a_win_score9", "499@12"}}},
      {500, 3, 5000, {}},
  };
  for (const Case& c : cases) {
    LayerGameplay::bottomLeftBubble = c.shotsLeft;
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
  EXPECT_EQ(LayerLevelWin::levelReward(1, 0), 100);
  EXPECT_EQ(LayerLevelWin::levelReward(95, 0), 110);
  EXPECT_EQ(LayerLevelWin::levelReward(95, 25), 137);
  EXPECT_EQ(LayerLevelWin::levelReward(190, 50), 180);
}

TEST_F(LevelWinPopup, CoinsArePaidAfterTheDelayEvenWithoutStars) {
  LayerLevelHud::coinsCount = 30;
  const int before = ItemCoins::getCoins();
  LayerLevelWin* popup = open(3, 0);
  EXPECT_EQ(ItemStarMeter::getStars(), 0);
  tick(159);
  EXPECT_EQ(ItemCoins::getCoins(), before);
  tick(2);
  EXPECT_EQ(ItemCoins::getCoins(), before + 130);
  EXPECT_EQ(popup->totalLabel->getString(), "130");
  tick(200);
  EXPECT_EQ(GameVilla::getStarCount(), 0);
  for (engine::Node* child : popup->getChildren()) EXPECT_NE(child->getName().rfind("Row_", 0), 0u) << "no event row";
}

TEST_F(LevelWinPopup, StarsGoToTheHouseAndDropIn) {
  GameVilla::setStarCount(5);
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
  LayerLevelHud::coinsCount = 20;
  const int before = ItemCoins::getCoins();
  open(3, 0);
  tick(600);
  EXPECT_EQ(ItemCoins::getCoins(), before + 2 * 120);
}

TEST_F(LevelWinPopup, AnEarlyReleasePaysAtOnceAndActsOnce) {
  for (const bool doubled : {false, true}) {
    if (doubled) ItemStore::addUnlimitedTime(18, 3600);
    LayerLevelHud::coinsCount = 20;
    const int before = ItemCoins::getCoins();
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationGoToLevel, [&posts](engine::Ref*) { ++posts; });
    LayerLevelWin* popup = open(7, 0);
    tick(10);
    release(popup);
    release(popup);
    EXPECT_EQ(ItemCoins::getCoins(), before + (doubled ? 240 : 120)) << doubled;
    EXPECT_EQ(LevelStore::getCurrentLevel(), 8) << doubled;
    EXPECT_EQ(posts, 1) << doubled;
    tick(600);
    EXPECT_EQ(ItemCoins::getCoins(), before + (doubled ? 240 : 120)) << doubled << ": nothing paid twice";
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    popup->removeFromParent();
  }
}

TEST_F(LevelWinPopup, InterstitialOnEveryOtherReleaseBelowLevel50) {
  struct Case {
    int level;
    std::vector<int> asked;  // per release since start-up: 1 when message 3 went out
  };
  const Case cases[] = {{10, {1, 0, 1, 0, 1}}, {49, {1, 1, 1}}, {120, {1, 1}}};
  for (const Case& c : cases) {
    LayerLevelWin::pressCount = 0;
    for (std::size_t n = 0; n < c.asked.size(); ++n) {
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
  const Case cases[] = {{3, false}, {4, true}};
  for (const Case& c : cases) {
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, kNotificationGoToLevel, [&posts](engine::Ref*) { ++posts; });
    SceneHome::fromType = EnterFromStartUp;
    release(open(c.level));
    EXPECT_EQ(SceneHome::fromType, EnterFromWonLevel);
    EXPECT_EQ(posts, c.posted ? 1 : 0) << c.level;
    tick();
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    EXPECT_EQ(std::string(running->getTypeName()), c.posted ? "Scene" : "SceneGame") << c.level;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (!c.posted) {
      EXPECT_EQ(LevelStore::getCurrentLevel(), 4);
      tick(60);
      scene = runScene();
      parent = engine::Layer::create();
      scene->addChild(parent.get());
    }
  }
}

TEST_F(LevelWinPopup, LastWinTimeIsReadThenTheClockStored) {
  EXPECT_EQ(LayerLevelWin::secondsSinceLastWin(), 0);
  open(3);
  EXPECT_EQ(LayerLevelWin::lastWinTime, 0);
  EXPECT_EQ(LayerLevelWin::secondsSinceLastWin(), 0) << "the first win of a fresh store";
  EXPECT_EQ(getIntSetting(kLastWinTimeKey, 0), getNowSecs());
  setIntSetting(kLastWinTimeKey, getNowSecs() - 90);
  open(4);
  EXPECT_EQ(LayerLevelWin::secondsSinceLastWin(), 90);
}

}  // namespace
