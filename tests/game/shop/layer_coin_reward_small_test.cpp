/*
 * Opens the small coin popup on an empty scene and drives its touch handler directly. A release on
 * either button shrinks, restores and closes it without changing the stored coins, while a
 * cancelled press leaves it open.
 */
#include "game/shop/layer_coin_reward_small.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/ui/text.h"
#include "game/core/settings.h"
#include "tests/support/content_fixture.h"

namespace {

// Each popup belongs to the scene, so a pointer from open() is no longer valid once the popup has
// closed and been removed.
class CoinPerkPopup : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene_ = runScene();
  }
  LayerCoinRewardSmall* open() {
    LayerCoinRewardSmall* popup = LayerCoinRewardSmall::create();
    EXPECT_NE(popup, nullptr);
    scene_->addChild(popup);
    return popup;
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(CoinPerkPopup, EitherButtonClosesItTheSameWayAndNothingIsGranted) {
  // The fallback -1 is used for both reads, so the comparison also holds when no coin count has
  // been stored.
  const int coins = getIntSetting("goldCount", -1);
  for (int which = 0; which < 2; ++which) {
    LayerCoinRewardSmall* popup = open();
    engine::ui::Widget* button = which == 0 ? popup->closeButton() : popup->confirmButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), which);
    popup->onTouch(button, engine::ui::TouchEventType::BEGAN);
    EXPECT_FLOAT_EQ(button->getScale(), 0.9f);
    popup->onTouch(button, engine::ui::TouchEventType::ENDED);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_TRUE(popup->isClosing());
    // A second release while it closes changes nothing.
    popup->onTouch(button, engine::ui::TouchEventType::ENDED);
    // Still there at 15 ticks and gone by 25, which brackets the 20 ticks of a third of a second.
    tick(15);
    EXPECT_EQ(popup->getParent(), scene_);
    tick(10);
    EXPECT_EQ(scene_->getChildrenCount(), 0u) << "removed 1/3 s after the release";
  }
  EXPECT_EQ(getIntSetting("goldCount", -1), coins);
}

TEST_F(CoinPerkPopup, ACancelledPressRestoresTheButtonAndLeavesItOpen) {
  LayerCoinRewardSmall* popup = open();
  popup->onTouch(popup->confirmButton(), engine::ui::TouchEventType::BEGAN);
  popup->onTouch(popup->confirmButton(), engine::ui::TouchEventType::CANCELED);
  EXPECT_FLOAT_EQ(popup->confirmButton()->getScale(), 1.0f);
  EXPECT_FALSE(popup->isClosing());
  tick(60);
  EXPECT_EQ(popup->getParent(), scene_);
}

}  // namespace
