// Bought products are delivered on the play scene too, as on every scene: the
// grant is stored with the taken unit whatever popup is (or is not) open.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/widget.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/scene_game.h"
#include "game/shop/layer_coin_store.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_piggy_bank_open.h"
#include "tests/game/shop/shop_test_support.h"
#include "tests/support/asset_fixture.h"

namespace {

constexpr int kTicksPerSecond = 60;

int pending(int product) {
  // A key that was never written reads as 0, the same as a purchase that has been delivered.
  return engine::KeyValueStore::getInstance()->getIntegerForKey(LayerCoinStore::pendingPurchaseKey(product), 0);
}

using shop_test::findNode;

class PlaySceneDelivery : public AssetFixture {
 protected:
  void TearDown() override {
    // The fixture's own reference goes first, so that the director's reset can let go of the scene
    // before the base fixture is torn down.
    scene = nullptr;
    engine::Director::getInstance()->reset();
    AssetFixture::TearDown();
  }
  SceneGame* enter() {
    LevelStore::setCurrentLevel(30);
    scene = SceneGame::createScene();
    runScene(scene.get());
    return scene.get();
  }

  engine::RefPtr<SceneGame> scene;
};

TEST_F(PlaySceneDelivery, EveryKindOfProductIsDeliveredDuringALevel) {
  // The passes and the wheel are checked by their flags, the coin pack and the bundle by exact
  // coin totals, such as kStartingCoins + 15000 for product 1. Item 0 is compared with >= because
  // the loop does not reset its count.
  const struct {
    const char* name;
    int product;
    std::function<bool()> granted;
  } cases[] = {
      {"coin pack", 1, [] { return ItemCoins::getCoins() == kStartingCoins + 15000; }},
      {"monthly pass", LayerMonthlyPass::kProduct, [] { return LayerMonthlyPass::isVip(); }},
      {"level pass", LayerLevelPass::kProduct, [] { return LayerLevelPass::isVip(); }},
      {"treasure wheel", LayerTreasureWheel::kProduct, [] { return LayerTreasureWheel::isBought(); }},
      {"bundle", 14, [] { return ItemCoins::getCoins() == kStartingCoins + 96000 && ItemStore::getCount(0) >= 11; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back in each round: without it the bundle's total would also contain the 15000 coins of
    // the first round.
    setIntSetting(kCoinsKey, kStartingCoins);
    enter();
    // Marked as pending only once the scene runs, so it is the running scene that has to notice
    // it.
    LayerCoinStore::addPendingPurchase(c.product, true);
    tick(2 * kTicksPerSecond);
    EXPECT_EQ(pending(c.product), 0);
    EXPECT_TRUE(c.granted());
  }
}

// The piggy bank's payout opens over the level; its press stores the coins
// with the taken unit, before any coin has landed.
TEST_F(PlaySceneDelivery, ThePiggyPayoutPaysAtItsPressDuringALevel) {
  // The payout's size comes from this stored amount, so it is set before the purchase is reported.
  setIntSetting(kPiggyCoinsKey, 41000);
  const int coins = ItemCoins::getCoins();
  enter();
  LayerCoinStore::addPendingPurchase(LayerPiggyBankOpen::kProduct, true);
  tick(2 * kTicksPerSecond);
  auto* payout = scene->getChildByName<LayerPiggyBankOpen>(kPiggyBankOpenName);
  ASSERT_NE(payout, nullptr);
  // Delivery has two steps here: the bank already counts as bought when the payout opens, while
  // the purchase stays pending until the coins are collected.
  EXPECT_TRUE(LayerPiggyBank::isBought());
  EXPECT_EQ(pending(LayerPiggyBankOpen::kProduct), 1) << "pending until the press";
  auto* collect = dynamic_cast<engine::ui::Widget*>(findNode(payout, getNameById(2424)));
  ASSERT_NE(collect, nullptr);
  payout->onTouch(collect, engine::ui::TouchEventType::BEGAN);
  payout->onTouch(collect, engine::ui::TouchEventType::ENDED);
  EXPECT_EQ(pending(LayerPiggyBankOpen::kProduct), 0);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 41000) << "stored at the press";
  // Three more seconds let the coin flight finish. It may only bring the shown number up to the
  // stored one, which was paid in full at the press.
  tick(3 * kTicksPerSecond);
  EXPECT_EQ(ItemCoins::getCoins(), coins + 41000) << "the flight pays nothing more";
  EXPECT_EQ(ItemCoins::getShownCoins(), ItemCoins::getCoins());
}

}  // namespace
