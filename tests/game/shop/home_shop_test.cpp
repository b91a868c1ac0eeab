// The shop's pieces on the real home scene: the sale and free-coins icons as
// the scene binds them, and the video payouts landing on its coin counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/system/key_value_store.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/home/item_coins.h"
#include "game/home/item_star_meter.h"
#include "game/home/layer_daily_reward.h"
#include "game/home/scene_home.h"
#include "game/house/game_villa.h"
#include "game/level/level_store.h"
#include "game/shop/layer_double_by_video.h"
#include "game/shop/layer_double_reward.h"
#include "game/shop/layer_free_coins.h"
#include "game/shop/layer_free_coins_reward.h"
#include "game/shop/node_free_coins_icon.h"
#include "game/shop/sales_icon.h"
#include "game/shop/sales_offer_manager.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/content_fixture.h"

namespace {

using shop_test::findNode;
using shop_test::textOf;

constexpr int kTicksPerSecond = 60;

// Runs against the real home scene, so it covers what the bare-scene tests can't: which holders
// the scene gives the icons and where the payouts land.
class HomeShop : public quillow::test::ContentFixture {
 protected:
  // These statics steer what the home scene does on entry, so they are set before build() creates
  // it.
  void SetUp() override {
    ContentFixture::SetUp();
    platform::JavaBridgeStandIn::installFresh();
    loadLanguageTable();
    SceneHome::fromType = EnterFromStartUp;
    ItemStarMeter::starsCount = 0;
    GameVilla::isShow = false;
    // The daily reward would open by itself and take the run.
    LayerDailyReward::hasShow = true;
    NodeVideoWatcher::isReady = true;
  }
  // The statics outlive the scene; left set, they would suppress the daily reward or offer a video
  // in later tests.
  void TearDown() override {
    LayerDailyReward::hasShow = false;
    NodeVideoWatcher::isReady = false;
    NodeVideoWatcher::type = VideoRequestNone;
    ContentFixture::TearDown();
  }
  // The level is stored first because the scene decides by it which icons to bind. A null scene is
  // reported with EXPECT, as gtest's ASSERT macros can't be used in a function that returns a
  // value. A second call replaces the scene held in home.
  SceneHome* build(int level) {
    LevelStore::setCurrentLevel(level);
    home = SceneHome::createScene();
    EXPECT_NE(home, nullptr);
    runScene(home.get());
    return home.get();
  }

  engine::RefPtr<SceneHome> home;
};

TEST_F(HomeShop, FromLevelNineteenTheHomeSceneStartsTheSaleAndItsIconCountsItDown) {
  // One level below the limit: no end time is stored and the holder stays hidden, which shows that
  // the sale at 19 is started by the next build.
  build(18);
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->hasKey("sales_endtime"));
  EXPECT_FALSE(home->findHolder(3027)->isVisible());

  build(19);
  ASSERT_NE(home->getChildByName("SalesIcon"), nullptr);
  EXPECT_EQ(SalesOfferManager::getSalesType(), 0);
  // 1800 seconds is the full half hour, read before a tick has run, hence the 30:00 on the icon.
  EXPECT_EQ(SalesOfferManager::getSecondsLeft(), 1800);
  engine::Node* holder = home->findHolder(3027);
  EXPECT_TRUE(holder->isVisible());
  EXPECT_EQ(textOf(findNode(findNode(holder, "Node_collected"), "Text")), "30:00");
  SalesOfferManager::show();
  EXPECT_EQ(SceneHome::layerToShow, 7) << "the kind-0 offer is the home scene's event screen 7";
}

TEST_F(HomeShop, TheFreeCoinsIconOpensItsPopupOnTheHomeSceneAndTheVideoPaysAtTheCoinCounter) {
  build(31);
  auto* icon = dynamic_cast<NodeFreeCoinsIcon*>(home->getChildByName("NodeFreeCoinsIcon"));
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(shop_test::press(icon, home->findHolder(3018), "Button_booster"));
  auto* popup = dynamic_cast<LayerFreeCoins*>(home->getChildByName(getNameById(3063)));
  ASSERT_NE(popup, nullptr);

  // Replaces the random rewards with known ones: 1000 + 1050 + 1100 = 3150 coins.
  LayerFreeCoins::items = {ItemStore::kCoins, ItemStore::kCoins, ItemStore::kCoins};
  LayerFreeCoins::counts = {1000, 1050, 1100};
  const int coins = ItemCoins::getCoins();
  LayerFreeCoins::onVideoWatched(home.get());
  // The fallback is 4, so a watch that was never stored would read 4 and fail here.
  EXPECT_EQ(getIntSetting("free_coins_w_times", 4), 3);
  // The wait is built from the layer's own delay and flight time, so it follows if those change;
  // two extra ticks cover the rounding down to whole frames.
  tick(static_cast<int>((LayerFreeCoinsReward::kFlightDelay + ItemStore::kItemFlightSeconds) * kTicksPerSecond) + 2);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 3150);
  EXPECT_EQ(home->getChildByName("LayerFreeCoinsReward"), nullptr);
  EXPECT_EQ(home->getChildByName(getNameById(3063)), popup) << "the popup stays for the next watch";
}

TEST_F(HomeShop, TheDoubleRewardFliesItsCoinsToTheHomeCounter) {
  build(60);
  LayerDoubleByVideo::openOn(home.get());
  const int coins = ItemCoins::getCoins();
  // Swaps the offer for the payout layer. The coins are compared with the count taken before this
  // call, so the 6000 covers the whole path through the confirm button.
  LayerDoubleReward::onVideoWatched(home.get());
  EXPECT_EQ(home->getChildByName(LayerDoubleByVideo::nodeName()), nullptr);
  auto* payout = dynamic_cast<LayerDoubleReward*>(home->getChildByName("LayerWatchVideoX2Complete"));
  ASSERT_NE(payout, nullptr);
  ASSERT_TRUE(shop_test::press(payout, payout->getRoot(), "Button_confirm"));
  // Four seconds, 240 ticks, give the coins time to land before the count is read.
  tick(4 * kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 6000);
}

}  // namespace
