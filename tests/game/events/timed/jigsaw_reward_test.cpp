/*
 * Opens the reward popup for a chosen face and checks that claiming it is only a show: items and
 * coins are stored by the roll, so no claim may raise a stored count. Coins handed over with
 * holdCoins are kept out of the shown total until the popup lets them go. Once claimed, the popup
 * leads to the dice shop if no dice are left.
 */
#include "game/events/timed/layer_jigsaw_reward.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "game/core/settings.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "tests/game/events/timed/jigsaw_fixture.h"

namespace {

class JigsawRewardTest : public quillow::test::JigsawFixture {
 protected:
  // The text holds tickets, dice, the last face, sixteen piece flags and two closing fields. It
  // must be stored before rewardOf is asked, since the reward depends on the open pieces: face 4
  // pays 2000 coins once all 16 are open.
  LayerJigsawReward* open(int face, int dice, int openPieces = 0) {
    std::string config = "0*" + std::to_string(dice) + "*" + std::to_string(face);
    for (int i = 0; i < 16; ++i) config += i < openPieces ? "*1" : "*0";
    storeConfig(config + "*0*3");
    LayerJigsaw::rewardIndex = face;
    LayerJigsaw::rolledReward = LayerJigsaw::rewardOf(face);
    LayerJigsawReward* popup = LayerJigsawReward::create();
    scene->addChild(popup, 0, "LayerJigsawReward");
    tick(kTicksPerSecond / 2);
    return popup;
  }
};

TEST_F(JigsawRewardTest, TheClaimOnlyFliesWhatTheRollStored) {
  struct Case {
    int face;
    int openPieces;
    GameItem item;
    int count;
  };
  const Case cases[] = {{0, 0, 6, 1}, {1, 0, 14, 2000}, {3, 0, 4, 1}, {4, 16, 14, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    LayerJigsawReward* popup = open(c.face, 1, c.openPieces);
    EXPECT_EQ(popup->reward().item, c.item);
    EXPECT_EQ(popup->reward().count, c.count);
    ASSERT_NE(popup->rewardIcon(), nullptr);
    const int before = ItemStore::getCount(c.item);
    ASSERT_NE(popup->claimButton(), nullptr);
    tapCentre(popup->claimButton());
    // A second tap on the same button must not pay or open anything more.
    tapCentre(popup->claimButton());
    tick(2 * kTicksPerSecond);
    EXPECT_EQ(ItemStore::getCount(c.item), before) << "the claim and its flight store nothing";
    EXPECT_EQ(scene->getChildByName("LayerJigsawReward"), nullptr);
    EXPECT_EQ(scene->getChildByName("LayerJigsawDiceShop"), nullptr) << "a die is left";
  }
}

TEST_F(JigsawRewardTest, HeldCoinsReachTheCountersAtTheClaimOrWhenThePopupGoes) {
  for (bool claimed : {true, false}) {
    SCOPED_TRACE(claimed ? "claimed" : "removed");
    LayerJigsawReward* popup = open(1, 1);
    const int coins = ItemCoins::getCoins();
    popup->holdCoins(std::make_unique<HeldCoins>(2000));
    EXPECT_EQ(ItemCoins::getShownCoins(), coins);
    if (claimed)
      tapCentre(popup->claimButton());
    else
      popup->removeFromParent();
    // No tick runs in between, so the shown total must rise in the claim or the removal itself. If
    // the popup went without letting go, the counters would stay 2000 short.
    EXPECT_EQ(ItemCoins::getShownCoins(), coins + 2000);
    tick(2 * kTicksPerSecond);
    EXPECT_EQ(ItemCoins::getCoins(), coins + 2000) << "once";
  }
}

TEST_F(JigsawRewardTest, APieceWithoutTheScreenOpensNothingMoreAndTheLastDieLeadsToTheShop) {
  // With 0 dice left the claim ends in the dice shop. No jigsaw screen is on the scene, so the
  // claim has to manage without one, and it must not open a piece itself.
  LayerJigsawReward* popup = open(5, 0);
  EXPECT_EQ(popup->reward().item, LayerJigsaw::kPieceItem);
  tapCentre(popup->claimButton());
  tick(kTicksPerSecond);
  EXPECT_EQ(LayerJigsaw::getOpenPieceCount(), 0);
  EXPECT_EQ(scene->getChildByName("LayerJigsawReward"), nullptr);
  EXPECT_NE(scene->getChildByName("LayerJigsawDiceShop"), nullptr);
}

}  // namespace
