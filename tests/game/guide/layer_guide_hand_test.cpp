/*
 * Checks the guide hand layer by itself, without a scene: what is hidden and parked after
 * creation, what show() changes, and how a tall screen shifts the layer and its hand.
 */
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/guide/layer_guide_hand.h"
#include "tests/support/asset_fixture.h"

namespace {

class GuideHand : public AssetFixture {
 protected:
  void TearDown() override {
    // The tall-screen flag is global and would shift the layouts of later tests.
    setTallScreen(0);
    AssetFixture::TearDown();
  }
};

TEST_F(GuideHand, HiddenWithTheHandParkedUntilItPoints) {
  // The layer joins no scene, so this reference keeps it alive.
  engine::RefPtr<LayerGuideHand> hand = LayerGuideHand::create();
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(hand->hand, nullptr);
  ASSERT_NE(hand->text, nullptr);
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(hand->hand->getPosition(), LayerGuideHand::kParkedHand);
  hand->show("Drag to aim and let go", 2, 700);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_EQ(hand->text->getString(), breakIntoLines("Drag to aim and let go", 2));
  EXPECT_FLOAT_EQ(hand->textPanel->getPositionY(), 700);
  EXPECT_EQ(hand->hand->getPosition(), LayerGuideHand::kParkedHand) << "showing does not move the hand";
}

TEST_F(GuideHand, TallScreenLiftsTheLayerAndLowersTheHand) {
  const struct {
    int tall;
    float rootY;
    engine::Vec2 handAt;
  } cases[] = {{0, 0, {100, 500}}, {1, 80, {100, 420}}};
  for (const auto& c : cases) {
    // Set before create(), which places the root by it: the root moves up 80, and a hand sent to y
    // 500 lands at 500 - 80 = 420.
    setTallScreen(c.tall);
    engine::RefPtr<LayerGuideHand> hand = LayerGuideHand::create();
    ASSERT_NE(hand, nullptr);
    EXPECT_FLOAT_EQ(hand->root->getPositionY(), c.rootY);
    hand->setHandPosition({100, 500});
    EXPECT_EQ(hand->hand->getPosition(), c.handAt) << c.tall;
  }
}

}  // namespace
