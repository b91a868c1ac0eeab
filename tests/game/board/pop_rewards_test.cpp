/*
 * Checks what popping an egg or a paint splash gives the player: ten coins or a ball armed in the
 * cannon. A test builds a one-row board, scripts the random draws where an effect needs them, sets
 * the effect off directly or through marked bubbles, and ticks frames until the flight is over.
 * Results are read from static members of the cannon and the level HUD, which can outlast a board,
 * so the looping tests clear what a pass left there.
 */
#include <gtest/gtest.h>

#include "game/home/item_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "tests/game/board/pop_fixture.h"

namespace {

using quillow::test::boardText;

class PopRewards : public quillow::test::PopFixture {
 protected:
  // Counts direct children only, so the parent passed in matters: egg coins hang on the play
  // layer, the paint ball on its bubble layer.
  int nodesNamed(engine::Node* parent, const std::string& name) const {
    int n = 0;
    for (engine::Node* child : parent->getChildren())
      if (child->getName() == name) ++n;
    return n;
  }
};

TEST_F(PopRewards, AnEggGivesCoinsOrABall) {
  struct Case {
    const char* name;
    std::vector<int> draws;  // the egg's draw, then the booster's or the coin's draws
    int armedBefore;
    int ballAfter;  // -1: coins
  };
  // The first draw decides: 24 and 100 give a ball, 25 and 125 coins, which fits a draw taken
  // modulo 100 with a ball below 25.
  const Case cases[] = {
      {"draw 25: coins", {25, 0, 0}, -1, -1},
      {"draw 125: coins", {125, 0, 0}, -1, -1},
      {"draw 24, booster draw 0: the rainbow ball", {24, 0}, -1, 1},
      {"draw 100, booster draw 40: the prop ball", {100, 40}, -1, 6},
      {"draw 0, booster draw 99: the laser ball", {0, 99}, -1, 0},
      {"a ball in the cannon: always coins", {0, 0, 0}, 2, 2},
  };
  for (const Case& c : cases) {
    build(boardText({"1 1 1"}));
    if (c.armedBefore >= 0) layer_->useBooster(c.armedBefore, false);
    setDraws(c.draws);
    layer_->openEgg(at(1, 0).getPosition());
    const bool coins = c.armedBefore >= 0 || c.ballAfter < 0;
    EXPECT_EQ(nodesNamed(layer_.get(), "egg coins"), coins ? 1 : 0) << c.name;
    EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, coins ? c.armedBefore : c.ballAfter)
        << c.name << ": set before the flight";
    // With flight draw 0 a coin needs about 25 frames to rise and 40 to fly, so 90 frames cover
    // it.
    tick(90);
    EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, coins ? c.armedBefore : c.ballAfter) << c.name;
    EXPECT_EQ(LayerLevelHud::coinsCount, coins ? 10 : 0) << c.name;
    if (!coins) {
      EXPECT_FALSE(LayerCannonSpecialBall::boughtBall) << c.name << ": a given ball";
      EXPECT_FALSE(layer_->hud->cancelButton && layer_->hud->cancelButton->isVisible()) << c.name;
    }
    LayerLevelHud::coinsCount = 0;
  }
}

TEST_F(PopRewards, CoinsCountAtThePopAndShowOnArrival) {
  build(boardText({"1 1 1"}));
  setDraws({50, 0, 19});  // coins; timeline speed; flight (19 + 40) / 60 s
  layer_->openEgg(at(1, 0).getPosition());
  EXPECT_EQ(LayerLevelHud::coinsCount, 10) << "counted as the coin sets off";
  EXPECT_EQ(LayerLevelHud::coinsOnTheWay, 10);
  // The rise takes 5/12 s (25 frames), the flight 59 frames.
  const int frames = tickUntil([] { return LayerLevelHud::coinsOnTheWay == 0; }, 100);
  EXPECT_TRUE(LayerGameplay::rands.empty());
  EXPECT_NEAR(frames, 84, 1);
  EXPECT_EQ(LayerLevelHud::coinsCount, 10) << "the landing only shows it";
  EXPECT_EQ(played("bd_bee_two_phase"), 1);
  EXPECT_EQ(nodesNamed(layer_.get(), "egg coins"), 0);
}

TEST_F(PopRewards, ABoosterOfAKindWithoutABallFliesAndGrantsNothing) {
  build(boardText({"1 1 1"}));
  EXPECT_EQ(LayerGameplay::eggBallIndex(static_cast<int>(BubbleTypes::Stone)), std::nullopt);
  Bubble* stone = createBubbleOfKind(BubbleTypes::Stone);
  // This reference keeps the stone alive once the layer drops it, so its parent can still be read
  // at the end.
  engine::RefPtr<Bubble> keep(stone);
  layer_->sendEggBallToCannon(stone, at(1, 0).getPosition());
  EXPECT_EQ(stone->getParent(), layer_->bubbleLayer.get());
  tick(60);
  EXPECT_EQ(stone->getParent(), nullptr) << "it flew and went";
  EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, -1);
}

TEST_F(PopRewards, GivenBallsAreNeverPaid) {
  for (const bool egg : {true, false}) {
    build(boardText({"1 1 1"}));
    const GameItem item = LayerCannonSpecialBall::boosterTypes[1];
    // Brings the stock to exactly one whatever it was: with 3 in store it adds -2.
    ItemStore::addItem(item, 1 - ItemStore::getCount(item));
    if (egg) {
      setDraws({0, 0});  // the rainbow ball
      layer_->openEgg(at(1, 0).getPosition());
    } else {
      layer_->openPaintSplash(at(1, 0).getPosition());
      EXPECT_EQ(nodesNamed(layer_->bubbleLayer.get(), "paint ball"), 1);
    }
    tick(60);
    EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, 1);
    EXPECT_TRUE(LayerCannonSpecialBall::payForSpecialBall());
    EXPECT_EQ(ItemStore::getCount(item), 1) << (egg ? "egg" : "paint splash") << ": the ball costs nothing";
    // Cleared so that index 1 in the second pass can come only from the paint splash.
    LayerCannonSpecialBall::boosterIndex = -1;
  }
}

TEST_F(PopRewards, EggsAndPaintSplashesGiveInPlay) {
  build(boardText({"1 1 1"}));
  put(0, 0, BubbleTypes::Surprise);
  put(2, 0, BubbleTypes::PaintSplash);
  // 99 is not below 25, so the egg gives coins whichever of the two bubbles pops first.
  setDraws({99, 0, 0});  // coins
  mark(0, 0, 0, MarkGroup);
  mark(2, 0, 0, MarkGroup);
  layer_->removeMarkedBubbles(false);
  tick(120);
  EXPECT_EQ(LayerLevelHud::coinsCount, 10);
  EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, 1);
  EXPECT_FALSE(LayerCannonSpecialBall::boughtBall);
}

}  // namespace
