#include "game/events/timed/layer_jigsaw_dice_shop.h"
#include "game/events/timed/layer_jigsaw_convert.h"
#include "game/events/timed/layer_jigsaw_help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "game/home/item_coins.h"
#include "platform/java_bridge_stand_in.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/java_messages.h"

namespace {

constexpr int kTicksPerSecond = 60;

class JigsawPopups : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    java_ = &platform::JavaBridgeStandIn::installFresh();
    scene = runScene();
  }
  platform::JavaBridgeStandIn* java_ = nullptr;
  engine::Scene* scene = nullptr;
};

TEST_F(JigsawPopups, PacksAreAskedForAndTheShopStaysOpenUntilClosed) {
  LayerJigsawDiceShop* shop = LayerJigsawDiceShop::create();
  scene->addChild(shop, 0, "LayerJigsawDiceShop");
  tick(kTicksPerSecond / 2);
  for (int p = 0; p < LayerJigsawDiceShop::kPacks; ++p) {
    ASSERT_NE(shop->buyButton(p), nullptr);
    tapCentre(shop->buyButton(p));
  }
  tick();
  // One message per tap, in pack order: pack 0 sends 87, pack 1 sends 88 and pack 2 sends 89. The
  // shop is still on the scene afterwards, so a purchase does not close it.
  EXPECT_EQ(quillow::test::javaMessages(*java_), (std::vector<int>{87, 88, 89}));
  EXPECT_EQ(shop->getParent(), scene);

  std::vector<std::string> posts;
  auto* centre = engine::NotificationCenter::getInstance();
  auto previous = centre->setPostWatcher([&posts](const std::string& name) { posts.push_back(name); });
  ASSERT_NE(shop->closeButton(), nullptr);
  tapCentre(shop->closeButton());
  tick(kTicksPerSecond / 4);
  EXPECT_TRUE(posts.empty()) << "the die turns back only as the popup goes";
  tick(kTicksPerSecond / 4);
  centre->setPostWatcher(previous);
  EXPECT_EQ(posts, (std::vector<std::string>{"show_3d_dice"}));
  EXPECT_EQ(scene->getChildByName("LayerJigsawDiceShop"), nullptr);
}

TEST_F(JigsawPopups, TheConvertPopupFliesTheCoinsItHoldsAtTheClaimAndStoresNothing) {
  const int coins = ItemCoins::getCoins();
  LayerJigsawConvert* popup = LayerJigsawConvert::create();
  EXPECT_EQ(ItemCoins::getCoins(), coins) << "the roll stores the coins, not the popup";
  // The popup takes ownership of the held coins, which stand in for the payment made by a roll.
  // While it holds them the shown total stays behind.
  popup->holdCoins(std::make_unique<HeldCoins>(LayerJigsawConvert::kCoins));
  scene->addChild(popup, 0, "LayerJigsawConvert");
  EXPECT_EQ(ItemCoins::getShownCoins(), coins) << "shown when they fly";
  tick(kTicksPerSecond / 2);
  std::vector<std::string> posts;
  auto* centre = engine::NotificationCenter::getInstance();
  auto previous = centre->setPostWatcher([&posts](const std::string& name) { posts.push_back(name); });
  ASSERT_NE(popup->claimButton(), nullptr);
  tapCentre(popup->claimButton());
  // The second tap must have no effect: the coins below rise by kCoins once and the notification
  // is counted once.
  tapCentre(popup->claimButton());
  tick(kTicksPerSecond / 2);
  EXPECT_EQ(scene->getChildByName("LayerJigsawConvert"), nullptr);
  // The popup is already gone here, but the coins' flight outlasts it, so the totals are read
  // three seconds later.
  tick(3 * kTicksPerSecond);
  centre->setPostWatcher(previous);
  EXPECT_EQ(ItemCoins::getCoins(), coins + LayerJigsawConvert::kCoins);
  EXPECT_EQ(ItemCoins::getShownCoins(), coins + LayerJigsawConvert::kCoins);
  EXPECT_EQ(std::count(posts.begin(), posts.end(), "show_3d_dice"), 1);
}

TEST_F(JigsawPopups, TheHelpShowsItsRulesAndItsCloseShowsTheDieAgain) {
  LayerJigsawHelp* help = LayerJigsawHelp::create();
  scene->addChild(help, 0, "LayerJigsawHelp");
  tick(2 * kTicksPerSecond);
  std::vector<std::string> posts;
  auto* centre = engine::NotificationCenter::getInstance();
  auto previous = centre->setPostWatcher([&posts](const std::string& name) { posts.push_back(name); });
  ASSERT_NE(help->closeButton(), nullptr);
  tapCentre(help->closeButton());
  tick(kTicksPerSecond / 2);
  centre->setPostWatcher(previous);
  EXPECT_EQ(posts, (std::vector<std::string>{"show_3d_dice"}));
  EXPECT_EQ(scene->getChildByName("LayerJigsawHelp"), nullptr);
}

}  // namespace
