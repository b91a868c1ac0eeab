#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rotor_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::emptyBoardText;

class RandomTargets : public quillow::test::PlayBoardFixture {
 protected:
  NormalBubble* normal(int column, int row, C colour = C::Red) {
    return place(column, row, NormalBubble::create(colour));
  }
  // Every attempt draws the same window: column base c, row base r.
  static void sameWindowEveryAttempt(int c, int r, int attempts = 2000) {
    std::vector<int> draws;
    for (int i = 0; i < attempts; ++i) {
      draws.push_back(c);
      draws.push_back(r);
    }
    setDraws(draws);
  }
};

TEST_F(RandomTargets, WithoutPlainBubblesTheLowestLeftmostNormalOneOrNone) {
  buildPlayBoard(emptyBoardText(6));
  normal(4, 1)->setAttachment(BubbleAttachment::Gem, true);
  normal(7, 3)->mergeTickets = 1;
  NormalBubble* lowest = normal(2, 3);
  lowest->coverState = 1;
  place(0, 3, StoneBubble::create());
  sameWindowEveryAttempt(0, 0);
  EXPECT_EQ(play_->pickRandomNormalBubble(false), lowest);
  EXPECT_EQ(lowest->markDelay, kUnmarked) << "the fall-back reserves nothing";
  buildPlayBoard(emptyBoardText(6));
  place(0, 3, StoneBubble::create());
  sameWindowEveryAttempt(0, 0);
  EXPECT_EQ(play_->pickRandomNormalBubble(false), nullptr);
}

TEST_F(RandomTargets, WindowIsScannedColumnByColumnAndReserved) {
  buildPlayBoard(emptyBoardText(8));
  NormalBubble* first = normal(3, 4);
  NormalBubble* second = normal(3, 2);
  normal(2, 5)->setAttachment(BubbleAttachment::Ice, true);
  // Window from column 1, row 1: column 3 comes before column 4, row 2 before row 4.
  normal(4, 1);
  sameWindowEveryAttempt(1, 1, 2);
  EXPECT_EQ(play_->pickRandomNormalBubble(false), second);
  EXPECT_EQ(second->markDelay, kReservedMark);
  EXPECT_EQ(play_->pickRandomNormalBubble(false), first) << "a reserved bubble is never picked again";
  // The window wraps round the grid.
  buildPlayBoard(emptyBoardText(8));
  NormalBubble* wrapped = normal(0, 0);
  sameWindowEveryAttempt(10, 6, 1);
  EXPECT_EQ(play_->pickRandomNormalBubble(false), wrapped);
}

TEST_F(RandomTargets, OffScreenCandidatesOnlyFromAttempt1001) {
  // 30 rows of which the lowest 11 show: rows up to 19 are off the screen.
  buildPlayBoard(emptyBoardText(30));
  NormalBubble* offScreen = normal(1, 0);
  normal(0, 29, C::Blue)->setAttachment(BubbleAttachment::Gem, true);
  sameWindowEveryAttempt(0, 0);
  EXPECT_EQ(play_->pickRandomNormalBubble(true), offScreen);
  EXPECT_EQ(LayerGameplay::rands.size(), 4000u - 2 * 1002) << "attempts 0 to 1001 drawn";
  EXPECT_EQ(offScreen->markDelay, kReservedMark);
  NormalBubble* onScreen = normal(5, 25);
  sameWindowEveryAttempt(5, 24, 1);
  EXPECT_EQ(play_->pickRandomNormalBubble(true), onScreen);
}

TEST_F(RandomTargets, MarkablePicksReserveNothing) {
  buildPlayBoard(emptyBoardText(8));
  // A faded phantom is no target of an effect.
  NormalBubble* faded = normal(2, 2);
  faded->phantomState = kPhantomFaded;
  NormalBubble* red = normal(2, 3);
  sameWindowEveryAttempt(2, 2, 1);
  EXPECT_EQ(play_->pickRandomMarkableBubble(false), red);
  EXPECT_EQ(red->markDelay, kUnmarked);
  sameWindowEveryAttempt(2, 2, 1);
  EXPECT_EQ(play_->pickRandomMarkableBubble(false), red) << "the same again while the caller marks nothing";
  red->markDelay = 1.2f;
  NormalBubble* other = normal(3, 3);
  sameWindowEveryAttempt(2, 2, 1);
  EXPECT_EQ(play_->pickRandomMarkableBubble(false), other);
}

class ShotReach : public RandomTargets {
 protected:
  void SetUp() override {
    RandomTargets::SetUp();
    buildTwoRows();
  }
  // Two full rows at the top of an open board.
  void buildTwoRows() {
    buildPlayBoard(emptyBoardText(12));
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < (row == 0 ? 12 : 11); ++column) normal(column, row, C::Green);
    play_->lowestRowCount = play_->countRowsToLowestBubble();
    play_->placeBubbles();
  }
};

TEST_F(ShotReach, FrontBubblesWithAReachedFreeCellInHitOrder) {
  const std::vector<Bubble*> reached = play_->findReachableBubbles();
  EXPECT_EQ(reached.size(), 11u) << "the whole front row";
  for (const Bubble* bubble : reached) EXPECT_EQ(bubble->row, 1);
  for (std::size_t i = 1; i < reached.size(); ++i) EXPECT_NE(reached[i], reached[0]);
  // The back row shows only at the side walls, beside the odd row's shorter ends.
  for (int column = 1; column < 11; ++column) EXPECT_EQ(cell(column, 0).markDelay, kUnmarked) << column;
  EXPECT_EQ(cell(5, 2).markDelay, 0) << "a reached free cell";
  // Rays to the left start from the right of the screen's middle: the first hit lies right of the cannon.
  EXPECT_GT(reached.front()->column, 5);
}

TEST_F(ShotReach, ShieldedBubbleStopsItsRayUnrecorded) {
  play_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Rotor)] = 1;
  RotorBubble* rotor = place(5, 1, RotorBubble::create());
  rotor->angle = 0;
  play_->placeBubbles();
  const std::vector<Bubble*> reached = play_->findReachableBubbles();
  for (const Bubble* bubble : reached) {
    EXPECT_FALSE(bubble->column >= 3 && bubble->column <= 7 && bubble->row == 1) << bubble->column;
  }
  EXPECT_EQ(cell(4, 1).markDelay, kUnmarked);
  EXPECT_EQ(cell(7, 1).markDelay, kUnmarked);
  EXPECT_EQ(cell(5, 0).markDelay, kUnmarked) << "the shielded row hides the row behind it";
}

TEST_F(ShotReach, HitBubbleWithoutAReachedFreeNeighbourIsLeftOut) {
  // The back row's outer bubble shows past the odd row's short end; rays hit it,
  // but every cell around it is filled.
  const std::vector<Bubble*> reached = play_->findReachableBubbles();
  Bubble* outer = &cell(11, 0);
  EXPECT_EQ(outer->markDelay, 0) << "hit";
  for (const Bubble* bubble : reached) EXPECT_NE(bubble, outer);
  // With stones in front nothing coloured is hit at all.
  for (int column = 0; column < 12; ++column) place(column, 2, StoneBubble::create());
  for (int column = 0; column < 11; ++column) place(column, 3, StoneBubble::create());
  play_->lowestRowCount = play_->countRowsToLowestBubble();
  play_->placeBubbles();
  EXPECT_TRUE(play_->findReachableBubbles().empty());
}

// The board keeps the traced rays between sweeps: a sweep after a change must
// find what a first sweep of the changed board finds, cells and marks alike.
TEST_F(ShotReach, KeptRaysFollowTheBoardTheCannonAndTheScroll) {
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"a front bubble gone: its rays go on past what they met before", [this] { place(5, 1, EmptyBubble::create()); }},
      {"a bubble below the front: rays stop short of it", [this] { normal(4, 6, C::Blue); }},
      {"the cannon moved", [this] { play_->cannonPosition.x += 40; }},
      {"the board scrolled as its lowest row went past the visible rows",
       [this] {
         for (int row = 2; row < 12; ++row) normal(0, row, C::Blue);
         play_->lowestRowCount = play_->countRowsToLowestBubble();
         play_->placeBubbles();
       }},
  };
  // The reached cells, then every cell's mark.
  const auto sweep = [this] {
    std::vector<float> outcome;
    for (const Bubble* bubble : play_->findReachableBubbles()) {
      outcome.push_back(static_cast<float>(bubble->column));
      outcome.push_back(static_cast<float>(bubble->row));
    }
    outcome.push_back(-100);
    for (int row = 0; row < play_->rowCount; ++row)
      for (int column = 0; column < play_->columnCount; ++column)
        if (const Bubble* bubble = play_->bubbleAt(PlateIdx{column, row})) outcome.push_back(bubble->markDelay);
    return outcome;
  };
  for (const Case& c : cases) {
    buildTwoRows();
    c.apply();
    const std::vector<float> fresh = sweep();
    buildTwoRows();
    const std::vector<float> before = sweep();
    c.apply();
    EXPECT_EQ(sweep(), fresh) << c.change;
    EXPECT_NE(fresh, before) << c.change << ": the case changes what a sweep finds";
  }
}

}  // namespace
