// The board objects that act when a shot lands: counters, cannons, the push,
// and the man-eater and black hole next to the shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/black_hole_bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/kinds/cannon_bubble.h"
#include "game/bubbles/kinds/cauldron_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/man_eater_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::boardText;
using quillow::test::PlayLayerFixture;

// Builds a play layer from text and calls single landing steps on it, without a shot's flight.
// Fields such as lowestRowCount and kindsOnBoard are set by hand where a test needs them, so a new
// test has to set them too.
class LandingSpecials : public PlayLayerFixture {
 protected:
  // The template hands back the bubble's own type, so a test can reach fields such as capacity
  // without a cast. The bubble takes the place of whatever build laid in the cell.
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
    // Set to 1 rather than raised, so it still reads 1 after a second counter; here it says that
    // the kind is present, not how many there are.
    layer_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Counter)] = 1;
    return c;
  }
};

// With lowestRowCount at 11 the lowest eight rows are 4 to 11, so row 4 is the first that counts
// down and row 3 the last that doesn't. The answer stays false while no counter reaches zero.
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

TEST_F(LandingSpecials, CannonOfPeriodTwoFiresOnEverySecondLandingAndItsBubbleShowsLate) {
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1"}));
  auto* cannon = put(CannonBubble::create(2), {5, 0});
  cannon->shotColour = BubbleColors::Blue;
  layer_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Cannon)] = 1;
  layer_->lowestRowCount = 1;
  EXPECT_FALSE(layer_->fireCannons()) << "the first landing only arms it";
  EXPECT_EQ(played("bd_cli_opinion"), 0);
  setDraws({0});
  EXPECT_TRUE(layer_->fireCannons());
  EXPECT_EQ(played("bd_cli_opinion"), 1);
  // Row 0's first neighbour from draw 0 that is free: (4, 1) or (5, 1), whichever the order gives.
  Bubble* fired = nullptr;
  // Row 0 is full of normal bubbles as well, so the row check is what picks out the fired one
  // among the cannon's neighbours.
  for (const PlateIdx& cell : layer_->getNeighbours({5, 0}))
    if (layer_->bubbleAt(cell)->kind == static_cast<int>(BubbleTypes::Normal) && cell.row == 1)
      fired = layer_->bubbleAt(cell);
  ASSERT_NE(fired, nullptr);
  EXPECT_EQ(fired->color(), BubbleColors::Blue);
  EXPECT_FALSE(fired->isVisible());
  // 0.73333335 s is frame 44 of the fixed 1/60 s step.
  tick(43);
  EXPECT_FALSE(fired->isVisible());
  // 43 steps make 0.717 s and 45 make 0.75 s, so the two checks stand on either side of 0.733 s
  // and rounding at step 44 can't upset them.
  tick(2);
  EXPECT_TRUE(fired->isVisible());
  EXPECT_FALSE(layer_->fireCannons()) << "the count starts again";
}

TEST_F(LandingSpecials, PushLeavesHeavyLinkedAndChainedBubblesStill) {
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1"}));
  Bubble* still[] = {put(BounceBubble::create(0), {4, 1}), put(LinkedBubble::create(), {6, 1}),
                     put(NormalBubble::create(BubbleColors::Red), {5, 0})};
  // A code of 0 already counts as chained, so zero must not be read as having no chain.
  still[2]->ironChainCode = 0;
  std::vector<engine::Vec2> start;
  for (Bubble* b : still) start.push_back(b->getPosition());
  layer_->pushNeighboursAway({5, 1});
  // Ten steps fall within the sway. Once the bubbles had swung back, the plain ones would be at
  // their start too and the test would show nothing.
  tick(10);
  for (std::size_t i = 0; i < start.size(); ++i) EXPECT_EQ(still[i]->getPosition(), start[i]) << i;
  EXPECT_NE(at(4, 0).getPosition(), layer_->cellToPosition({4, 0})) << "a plain neighbour sways";
}

// Rows 1 and 2 are empty, so the first bubbles below the cauldron are in row 3 and dropRows
// becomes 3. For k = 5 and j = 0 the marked cells are (4, 3) and (5, 3), each with a delay of 7 *
// 3 / 60 = 0.35 s; the cells beside them stay unmarked.
TEST_F(LandingSpecials, CauldronMarksTheNearestBubblesBelowItByDistance) {
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1", "", "", "1 1 1 1 1 1 1 1 1 1 1 1"}));
  auto* cauldron = put(CauldronBubble::create(), {5, 0});
  layer_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Cauldron)] = 1;
  layer_->lowestRowCount = 3;
  EXPECT_TRUE(layer_->checkContinueBubbles());
  EXPECT_EQ(cauldron->dropRows, 3);
  // Three rows down (odd): the two cells (k - 1 + p, j + 3) and (k + p, j + 3) with p = 0.
  for (int c : {4, 5}) {
    EXPECT_FLOAT_EQ(at(c, 3).markDelay, 7.0f * 3 / 60) << c;
    EXPECT_EQ(at(c, 3).markType, MarkCauldronArea) << c;
  }
  EXPECT_LT(at(6, 3).markDelay, 0);
  EXPECT_LT(at(3, 3).markDelay, 0);
}

// Positions are saved row by row for columns 0 to 10, which the twelve-wide and the eleven-wide
// rows share, and the last loop walks them in the same order. Column 11 of the even rows isn't
// checked.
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

// The first two shots are eaten with the answer -4; the third fills the man-eater, which changes
// the answer to 1. Each bite needs a new shot because the eaten one has left its cell.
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
  // Asked without a shot, the hole still answers -3 at capacity 0, though a real shot has just
  // been refused with 0. This form of the call therefore doesn't tell whether a shot will be
  // swallowed.
  EXPECT_EQ(layer_->checkBlackHoleOrManEater(nullptr, {6, 1}, false), -3) << "the answer without a shot";
}

TEST_F(LandingSpecials, ACounterAtZeroLeavesItsCellAndDropsWhatHungFromIt) {
  // The bubble at (5, 5) hangs from the counter at (5, 4) alone.
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1 1",
                   "1 1 1 1 1 1 1 1 1 1 1", "0 0 0 0 0 1 0 0 0 0 0 0", "0 0 0 0 0 1 0 0 0 0 0"}));
  layer_->lowestRowCount = 5;
  CounterBubble* last = counter({5, 4});
  last->count = 1;
  // Kept for comparing addresses only: the bubble may be gone after the tick and must not be read
  // through this pointer.
  Bubble* hanging = &at(5, 5);
  EXPECT_TRUE(layer_->tickCounterBubbles());
  EXPECT_TRUE(at(5, 4).isEmpty()) << "the counter's cell is emptied";
  EXPECT_EQ(played("bd_odb_virtual"), 1);
  EXPECT_EQ(played("bd_bur_sequential"), 1);
  EXPECT_NE(layer_->bubbleAt({5, 5}), hanging) << "what hung from the counter drops";
  EXPECT_TRUE(at(5, 5).isEmpty());
}

// The used-up black hole's blast plays 0.75 s after the swallow, and the hole is marked at once.
TEST_F(LandingSpecials, TheUsedUpBlackHoleBlastsThreeQuartersOfASecondLater) {
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1"}));
  auto* hole = put(BlackHoleBubble::create(), {5, 1});
  hole->capacity = 1;
  // The blast is recognised as a new skeleton animation in the effect layer, so the count before
  // the swallow is the base to compare with.
  const auto blasts = [this] {
    int n = 0;
    for (engine::Node* child : layer_->effectLayer->getChildren())
      n += dynamic_cast<engine::SkeletonAnimation*>(child) != nullptr ? 1 : 0;
    return n;
  };
  const int before = blasts();
  Bubble* shot = put(NormalBubble::create(BubbleColors::Blue), {6, 1});
  EXPECT_EQ(layer_->checkBlackHoleOrManEater(shot, {6, 1}, true), -3);
  // 0.8 s is 48 steps, so the mark runs out 3 steps after the blast appears at step 45.
  EXPECT_FLOAT_EQ(hole->markDelay, 0.8f);
  EXPECT_EQ(hole->markType, 2);
  EXPECT_EQ(tickUntil([&] { return blasts() > before; }, 120), 45) << "0.75 s at 60 frames a second";
}

// In the defeat-creature mode the creature throws its bubbles into free cells next to bubbles:
// each flies from the creature's cell, the first closes the board until the turn end it starts.
TEST_F(LandingSpecials, TheCreatureThrowsItsBubblesIntoFreeCellsAndTheFirstEndsTheTurn) {
  build(boardText({"1 1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1", "0 0 0 0 0 0 0 0 0 0 0 0"}), 7);
  layer_->levelMode = 7;
  layer_->lowestRowCount = 2;
  layer_->defeatCursor = {5, 0};
  layer_->defeatThrow.badBubbleCount = 2;
  layer_->defeatThrow.badBubble.type = static_cast<int>(BubbleTypes::Stone);
  // The twelve cells of row 2 are free and next to row 1; each after the first draws
  // its place in the list, and with every draw 0 the last found stands first.
  setDraws(std::vector<int>(11, 0));
  layer_->villainAddBubbles();
  EXPECT_TRUE(LayerGameplay::rands.empty()) << "one draw per candidate after the first";
  const engine::Vec2 from = layer_->cellToPosition({5, 0});
  // Putting each found cell first turns columns 0 to 11 into the list 11, 10, 9 and so on, and the
  // two bubbles take its first two entries.
  Bubble* first = &at(11, 2);
  Bubble* second = &at(10, 2);
  for (Bubble* thrown : {first, second}) {
    EXPECT_EQ(thrown->kind, static_cast<int>(BubbleTypes::Stone));
    // The grid already holds the bubble in its new cell while its node still sits at the creature,
    // so the cell is taken before the flight ends.
    EXPECT_EQ(thrown->getPosition(), from) << "it starts at the creature";
  }
  EXPECT_TRUE(at(9, 2).isEmpty()) << "two bubbles only";
  EXPECT_TRUE(layer_->touchGate->isEnabled()) << "the board takes no touches while it throws";
  tick(18);
  EXPECT_EQ(played("bd_mou_precedence"), 1) << "after 0.3 s, once";
  tick(16);
  EXPECT_EQ(first->getPosition(), layer_->cellToPosition({11, 2}));
  EXPECT_EQ(second->getPosition(), layer_->cellToPosition({10, 2}));

  // With mode 0 the call must do nothing, although the board and the creature's cell are still as
  // the first throw left them.
  layer_->levelMode = 0;
  layer_->villainAddBubbles();
  EXPECT_TRUE(at(9, 2).isEmpty()) << "no creature, no throw";
}

}  // namespace
