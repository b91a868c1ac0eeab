/*
 * Checks what special bubbles do by themselves between shots: cars, counters, monster heads,
 * riders, walkers and rings. Each test lays out a nearly empty board, places the objects, runs one
 * of the board's turn methods and compares cells, states or sounds. Where a choice is drawn at
 * random, the draws are queued before the turn. Cells change owner during the call in the spit and
 * ring tests, while the visible movement takes longer, so those tests tick past it before checking
 * the board invariant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/audio.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/colour_car_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/live_counter_bubble.h"
#include "game/bubbles/kinds/monster_head_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::checkBoardInvariant;
using quillow::test::emptyBoardText;

class BoardObjects : public quillow::test::PlayBoardFixture {
 protected:
  // Returns the placed bubble, so a test can follow the same object after it has moved to another
  // cell.
  NormalBubble* red(int column, int row) { return place(column, row, NormalBubble::create(C::Red)); }
  // An empty string means the invariant holds; otherwise the text shows up in the failed
  // comparison.
  std::string check() { return checkBoardInvariant(*play_, layer_.get()); }
};

// Every draw gives the car's own colour (red is the board's only one): one draw and ten more, then it keeps it.
TEST_F(BoardObjects, ColourCarKeepsItsColourAfterTheEleventhDraw) {
  buildPlayBoard(emptyBoardText(4));
  for (int c = 0; c < 12; ++c) red(c, 0);
  ColourCarBubble* car = place(5, 1, ColourCarBubble::create());
  car->assignColour(C::Red);
  play_->boardColours = {C::Red};
  // Twelve draws are queued although eleven are expected, so the one left over proves that the car
  // stopped by itself and not because the queue ran dry.
  setDraws(std::vector<int>(12, 0));
  const std::size_t before = soundsOf("bd_dev_lake");

  play_->runObjectTurn();
  EXPECT_EQ(car->color(), C::Red);
  EXPECT_EQ(LayerGameplay::rands.size(), 1u) << "eleven draws taken";
  EXPECT_EQ(soundsOf("bd_dev_lake"), before + 1);
}

TEST_F(BoardObjects, ScanSoundsPlayOnceEachInTheirOrder) {
  buildPlayBoard(emptyBoardText(4));
  for (int c = 0; c < 12; ++c) red(c, 0);
  // The counter stands in the first occupied column of row 1, yet its sound is expected last, so
  // the order does not follow the cells. The two cars must share one sound.
  place(3, 1, LiveCounterBubble::create())->live = 1;
  place(6, 1, ColourCarBubble::create());
  place(8, 1, ColourCarBubble::create());
  red(10, 1)->phantomState = kPhantomSolid;
  // The whole record is compared below, so sounds from the setup have to go first.
  engine::Audio::getInstance()->clearRecord();

  play_->runObjectTurn();
  std::vector<std::string> order;
  for (const auto& record : engine::Audio::getInstance()->played()) order.push_back(record.file);
  EXPECT_EQ(order, (std::vector<std::string>{"sax/bd_dev_lake.ogg", "sax/bd_wor_group.ogg", "sax/bd_mum_tcp.ogg"}));
}

// The spit's bubbles take free cells next to bubbles near the board's centre;
// the empty bubbles that held those cells leave the board.
TEST_F(BoardObjects, MonsterHeadSpitsThreeBubblesIntoFreeCellsNearTheCentre) {
  buildPlayBoard(emptyBoardText(8));
  for (int c = 0; c < 12; ++c) red(c, 0);
  auto* head = place(2, 1, MonsterHeadBubble::create());
  // These references keep the replaced empty bubbles alive; without them, reading the parent after
  // the spit could touch a destroyed object.
  std::vector<engine::RefPtr<Bubble>> empties;
  for (int r = 1; r < 8; ++r)
    for (int c = 0; c < 12; ++c)
      if (cell(c, r).isEmpty()) empties.emplace_back(&cell(c, r));

  play_->spitMonsterHeadBubbles(head);
  int spat = 0;
  // Row 0 was filled by the test and is left out, so a normal bubble found from row 1 down must
  // have been spat. Row 2 is the lowest allowed, since a cell there can touch the head in row 1.
  for (int r = 1; r < 8; ++r)
    for (int c = 0; c < 12; ++c)
      if (cell(c, r).kind == static_cast<int>(BubbleTypes::Normal)) {
        ++spat;
        EXPECT_LE(r, 2) << "next to a bubble";
      }
  EXPECT_EQ(spat, 3);
  int gone = 0;
  for (const engine::RefPtr<Bubble>& empty : empties)
    if (empty->getParent() == nullptr) ++gone;
  EXPECT_EQ(gone, 3);
  tick(frames(0.25f) + 1);
  EXPECT_EQ(check(), "");
}

class Riders : public BoardObjects {
 protected:
  // A snow monster on (5, 2) with red bubbles all around.
  Bubble* setUpRider() {
    buildPlayBoard(emptyBoardText(6));
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 12; ++c) red(c, r);
    Bubble* rider = &cell(5, 2);
    rider->setAttachment(BubbleAttachment::SnowMonster, true);
    return rider;
  }
};

TEST_F(Riders, SnowMonsterJumpsOntoIceWhenEveryNeighbourCarriesIt) {
  Bubble* rider = setUpRider();
  // With ice on all six there is no neighbour without it to prefer, so the jump has to fall back
  // on an iced one. The rider itself gets no ice here, so ice found on it later was left by the
  // jump.
  for (Bubble* around : play_->getNeighbourBubbles(PlateIdx{5, 2})) around->setAttachment(BubbleAttachment::Ice, true);
  setDraws({0});
  play_->runObjectTurn();
  tick(frames(0.1f) + 1);
  std::vector<std::string> effects;
  for (engine::Node* child : play_->effectLayer->getChildren())
    if (auto* figure = dynamic_cast<engine::SkeletonAnimation*>(child))
      effects.push_back(figure->getCurrentAnimationName());
  EXPECT_EQ(effects, (std::vector<std::string>{"blast_effect", "jump1"}));
  tick(frames(0.25f) + 1);
  EXPECT_FALSE(rider->hasAttachment(BubbleAttachment::SnowMonster));
  EXPECT_TRUE(rider->hasAttachment(BubbleAttachment::Ice)) << "the mark left behind";
  const std::vector<Bubble*> around = play_->getNeighbourBubbles(PlateIdx{5, 2});
  // Exactly one neighbour may carry the monster; which one depends on the draw and is not checked.
  EXPECT_EQ(std::count_if(around.begin(), around.end(),
                          [](const Bubble* b) { return b->hasAttachment(BubbleAttachment::SnowMonster); }),
            1);
  EXPECT_EQ(soundsOf("bd_she_animal"), 1u);
}

TEST_F(Riders, SnowMonsterStaysWhenItsNeighboursAreEmptyOrMarked) {
  Bubble* rider = setUpRider();
  // The flag is false only for the first neighbour, which gets a mark; the other five become
  // empty. That leaves one filled neighbour, and its mark rules it out.
  bool marked = false;
  for (const PlateIdx& at : play_->getNeighbours(PlateIdx{5, 2})) {
    if (marked)
      place(at.column, at.row, EmptyBubble::create());
    else
      cell(at.column, at.row).markDelay = 0;
    marked = true;
  }
  setDraws({0});
  play_->runObjectTurn();
  tick(frames(0.5f));
  EXPECT_TRUE(rider->hasAttachment(BubbleAttachment::SnowMonster));
  EXPECT_EQ(soundsOf("bd_she_animal"), 0u);
}

TEST_F(Riders, OctopusAvoidsInkFirstAndLeavesIt) {
  Bubble* rider = setUpRider();
  rider->setAttachment(BubbleAttachment::SnowMonster, false);
  rider->setAttachment(BubbleAttachment::Octopus, true);
  const std::vector<PlateIdx> around = play_->getNeighbours(PlateIdx{5, 2});
  // Inks every neighbour but the last. With six neighbours, indices 0 to 4 get ink and index 5
  // stays free, so the draw has one cell to choose.
  for (std::size_t i = 0; i + 1 < around.size(); ++i) cell(around[i].column, around[i].row).inked = true;
  setDraws({0});
  play_->runObjectTurn();
  tick(frames(0.1f + 0.25f) + 2);
  EXPECT_TRUE(cell(around.back().column, around.back().row).hasAttachment(BubbleAttachment::Octopus))
      << "the only neighbour without ink";
  EXPECT_TRUE(rider->inked);
}

class SpreadingCounters : public BoardObjects {};

// Twelve rows above the row below the lowest bubbles (one more than the visible
// rows) the counter falls asleep at -2; back in reach it takes three turns to
// wake, and covers its plain neighbour on the third.
TEST_F(SpreadingCounters, DeepCounterSleepsAndNeedsThreeLiveTurns) {
  buildPlayBoard(emptyBoardText(16));
  auto* counter = place(0, 0, LiveCounterBubble::create());
  counter->live = 1;
  Bubble* neighbour = red(1, 0);
  for (int c = 0; c < 12; ++c) red(c, 11);
  play_->runObjectTurn();
  EXPECT_EQ(counter->live, -2);
  // With row 11 emptied, the lowest bubbles are in row 0 beside the counter, which brings it back
  // in reach.
  for (int c = 0; c < 12; ++c) place(c, 11, EmptyBubble::create());
  for (int turn = 1; turn <= 3; ++turn) {
    SCOPED_TRACE(turn);
    // Tested before each turn, so it also proves that turns one and two left the neighbour
    // uncovered; only the third, which brings the counter from -2 up to 1, may cover it.
    EXPECT_NE(neighbour->coverState, kCoverFirstStage);
    play_->runObjectTurn();
  }
  EXPECT_EQ(counter->live, 1);
  EXPECT_EQ(neighbour->coverState, kCoverFirstStage);
  EXPECT_EQ(soundsOf("bd_mum_tcp"), 1u);
}

TEST_F(SpreadingCounters, CounterWithoutATargetStaysLiveOnlyAfterAnotherSpread) {
  for (const bool another : {true, false}) {
    SCOPED_TRACE(another ? "after a spread" : "alone");
    buildPlayBoard(emptyBoardText(4));
    if (another) {
      place(0, 0, LiveCounterBubble::create())->live = 1;
      red(1, 0);
    }
    // The cells around (6, 0) are empty, so this counter has nothing to cover in either case. Only
    // the pair at (0, 0) and (1, 0) differs.
    auto* lone = place(6, 0, LiveCounterBubble::create());
    lone->live = 1;
    play_->runObjectTurn();
    EXPECT_EQ(lone->isLive(), another);
    // Takes the first case's bubbles off the layer before the next board is built on it.
    layer_->removeAllChildren();
  }
}

class Rotations : public BoardObjects {};

// The marker holds a walker's heading: 0 goes left, 1 goes right and -1 means no walker. The call
// returns false when only walkers move, unlike in the ring tests below. Both hops end on (5, 0),
// where the later one overwrites the marker, and they share one sound.
TEST_F(Rotations, WalkerBetweenBlockedNeighboursStaysAndTwoMayHopOntoOneBubble) {
  buildPlayBoard(emptyBoardText(4));
  Bubble* lone = red(1, 2);
  lone->jarChargeMarker = 0;
  Bubble* fromLeft = red(4, 0);
  Bubble* target = red(5, 0);
  Bubble* fromRight = red(6, 0);
  fromLeft->jarChargeMarker = 1;
  fromRight->jarChargeMarker = 0;

  EXPECT_FALSE(play_->rotateBoardObjects());
  tick(frames(0.3f) + 1);
  EXPECT_EQ(lone->jarChargeMarker, 0) << "empty on both sides";
  EXPECT_EQ(fromLeft->jarChargeMarker, -1);
  EXPECT_EQ(fromRight->jarChargeMarker, -1);
  EXPECT_EQ(target->jarChargeMarker, 0) << "the later hop's heading";
  EXPECT_EQ(soundsOf("bd_ord_throw"), 1u);
}

TEST_F(Rotations, WalkerTurnsBackWhenOnlyTheBubbleBehindHoldsIt) {
  buildPlayBoard(emptyBoardText(4));
  Bubble* walker = red(5, 0);
  Bubble* behind = red(6, 0);
  // Heading 0 points at the empty cell (4, 0), so the walker turns and reaches (6, 0) with heading
  // 1.
  walker->jarChargeMarker = 0;
  play_->rotateBoardObjects();
  tick(frames(0.3f) + 1);
  EXPECT_EQ(behind->jarChargeMarker, 1);
  EXPECT_EQ(walker->jarChargeMarker, -1);
}

// Ring order: upper left, left, lower left, lower right, right, upper right;
// with step 1 the bubble of ring cell i moves to ring cell i - 1.
TEST_F(Rotations, FullRingTurnsEveryCellOnePlace) {
  buildPlayBoard(emptyBoardText(6));
  const std::array<PlateIdx, 6> ring{PlateIdx{4, 1}, PlateIdx{4, 2}, PlateIdx{4, 3},
                                     PlateIdx{5, 3}, PlateIdx{6, 2}, PlateIdx{5, 1}};
  place(5, 2, LinkedBubble::create())->step = 1;
  std::array<Bubble*, 6> before{};
  for (std::size_t i = 0; i < 6; ++i) before[i] = red(ring[i].column, ring[i].row);

  EXPECT_TRUE(play_->rotateBoardObjects());
  // Adding 5 modulo 6 steps back one place without going below zero: i = 0 gives ring cell 5, so
  // the bubble from (4, 1) is now in (5, 1). This is read before any tick, as the cells change at
  // once.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(play_->bubbleAt(ring[(i + 5) % 6]), before[i]) << i;
  tick(frames(0.33f) + 1);
  EXPECT_EQ(check(), "");
  EXPECT_EQ(soundsOf("bd_lin_only"), 1u);
}

// At the grid's corner and beside another ring: the cells off the board or of
// the ring's kind take no part, the others turn among themselves.
TEST_F(Rotations, RingAtTheEdgeOrBesideAnotherKeepsEveryBubbleInOneCell) {
  buildPlayBoard(emptyBoardText(6));
  // In the corner only (1, 0) and (0, 1) are on the board, so a turn by one place in either
  // direction swaps them.
  place(0, 0, LinkedBubble::create())->step = 1;
  Bubble* right = red(1, 0);
  Bubble* below = red(0, 1);
  auto* other = place(3, 0, LinkedBubble::create());
  other->step = -1;

  EXPECT_TRUE(play_->rotateBoardObjects());
  tick(frames(0.33f) + 1);
  EXPECT_EQ(check(), "");
  EXPECT_EQ(play_->bubbleAt(PlateIdx{3, 0}), other);
  // This check and the next accept either cell. The last one rules out that the right bubble
  // stayed, which puts it in (0, 1) and leaves (1, 0) for the other.
  EXPECT_TRUE(play_->bubbleAt(PlateIdx{0, 1}) == right || play_->bubbleAt(PlateIdx{1, 0}) == right);
  EXPECT_TRUE(play_->bubbleAt(PlateIdx{0, 1}) == below || play_->bubbleAt(PlateIdx{1, 0}) == below);
  EXPECT_NE(play_->bubbleAt(PlateIdx{1, 0}), right) << "the two cells on the board swapped";
}

}  // namespace
