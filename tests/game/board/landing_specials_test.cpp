// The board objects that act when a shot lands: counters, cannons, the push,
// and the man-eater and black hole next to the shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/black_hole_bubble.h"
#include "game/bubbles/kinds/cannon_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/man_eater_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::boardText;
using quillow::test::PlayLayerFixture;

class LandingSpecials : public PlayLayerFixture {
 protected:
  template <typename Kind>
  Kind* put(Kind* bubble, PlateIdx cell) {
    layer_->bubbleLayer->addChild(bubble);
    layer_->setBubbleAt(cell, bubble, true);
    bubble->setPosition(layer_->cellToPosition(cell));
    return bubble;
  }
  CounterBubble* counter(PlateIdx cell) {
    auto* c = put(CounterBubble::create(), cell);
    c->armed = true;
    c->count = 3;
    layer_->counterBubbles.emplace_back(c);
    layer_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Counter)] = 1;
    return c;
  }
};

TEST_F(LandingSpecials, OnlyCountersInTheLowestEightRowsCountDown) {
  build(boardText(std::vector<std::string>(12, "2")));
  layer_->lowestRowCount = 11;
  CounterBubble* high = counter({5, 3});
  EXPECT_FALSE(layer_->tickCounterBubbles());
  EXPECT_EQ(high->count, 3) << "row 3 lies above the lowest 8 rows";
  EXPECT_EQ(played("bd_odb_virtual"), 0);
  CounterBubble* low = counter({5, 4});
  EXPECT_FALSE(layer_->tickCounterBubbles());
  EXPECT_EQ(high->count, 3);
  EXPECT_EQ(low->count, 2);
  EXPECT_EQ(played("bd_odb_virtual"), 1) << "the sound plays when any counter is in range";
  EXPECT_EQ(played("bd_bur_sequential"), 0);
}

TEST_F(LandingSpecials, CannonWithoutAnEmptyCellNearDoesNotFire) {
  build(boardText(std::vector<std::string>(8, "1 1 1 1 1 1 1 1 1 1 1 1")));
  auto* cannon = put(CannonBubble::create(2), {5, 0});
  const int before = cannon->shotCounter;
  EXPECT_FALSE(layer_->fireCannon(cannon));
  EXPECT_EQ(cannon->shotCounter, before);
}

TEST_F(LandingSpecials, PushReturnsEveryBubbleToItsStart) {
  build(boardText({"1 2 3 4 5 1 2 3 4 5 1 2", "2 3 4 5 1 2 3 4 5 1 2", "1 2 3 4 5 1 2 3 4 5 1 2"}));
  std::vector<engine::Vec2> start;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 11; ++c) start.push_back(at(c, r).getPosition());
  layer_->pushNeighboursAway({5, 1});
  tick(6);
  bool moved = false;
  for (int c = 0; c < 11; ++c) moved = moved || at(c, 0).getPosition() != start[static_cast<std::size_t>(c)];
  EXPECT_TRUE(moved) << "the rings sway out";
  tick(120);
  std::size_t i = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 11; ++c, ++i) {
      EXPECT_NEAR(at(c, r).getPosition().x, start[i].x, 1e-3) << c << "," << r;
      EXPECT_NEAR(at(c, r).getPosition().y, start[i].y, 1e-3) << c << "," << r;
      EXPECT_LT(at(c, r).markDelay, 0) << "every mark cleared";
    }
}

TEST_F(LandingSpecials, ManEaterBitesTwiceThenBurstsLikeABigBomb) {
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1"}));
  put(ManEaterBubble::create(), {5, 2});
  const int expected[] = {-4, -4, 1};
  for (int bite = 0; bite < 3; ++bite) {
    Bubble* shot = put(NormalBubble::create(BubbleColors::Blue), {6, 2});
    EXPECT_EQ(layer_->checkBlackHoleOrManEater(shot, {6, 2}, true), expected[bite]) << bite;
    EXPECT_TRUE(at(6, 2).isEmpty()) << "the eaten shot's cell is emptied";
  }
  EXPECT_EQ(played("bd_bra_happily"), 1);
}

TEST_F(LandingSpecials, UsedUpBlackHoleTakesNoShot) {
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1"}));
  auto* hole = put(BlackHoleBubble::create(), {5, 1});
  Bubble* shot = put(NormalBubble::create(BubbleColors::Blue), {6, 1});
  EXPECT_EQ(layer_->checkBlackHoleOrManEater(shot, {6, 1}, true), -3);
  EXPECT_TRUE(at(6, 1).isEmpty());
  hole->capacity = 0;
  shot = put(NormalBubble::create(BubbleColors::Blue), {6, 1});
  EXPECT_EQ(layer_->checkBlackHoleOrManEater(shot, {6, 1}, true), 0);
  EXPECT_EQ(&at(6, 1), shot);
  EXPECT_EQ(layer_->checkBlackHoleOrManEater(nullptr, {6, 1}, false), -3) << "the answer without a shot";
}

}  // namespace
