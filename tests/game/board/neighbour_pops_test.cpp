/*
 * Builds a small board, swaps chosen cells around a bubble for other kinds or decorates them, pops
 * that bubble and checks how its neighbours changed. Most tests call reactToNeighbourPop directly,
 * which leaves the popped bubble in its cell, so one board can serve several pops; the last test
 * also goes through the marked removal. Building a board clears the sound record, so the sound
 * counts cover only what happened since the latest build.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/bubbles/kinds/live_counter_bubble.h"
#include "tests/game/board/pop_fixture.h"

namespace {

using quillow::test::boardText;

// Row 0 red, yellow, red; row 1 (odd, shifted right) red at (0, 1): the pops start at (1, 1),
// whose neighbours are (0, 1), (2, 1), (1, 0), (2, 0), (1, 2), (2, 2).
const std::string kBoard = boardText({"1 2 1 1", "1 1 1"});

class NeighbourPops : public quillow::test::PopFixture {
 protected:
  // Finds the cell by column and row in the layer's list. Tests clear that list after their setup
  // and before the pop, so a hit can only come from the pop itself.
  bool changed(int column, int row) const {
    const auto& cells = layer_->changedCells;
    return std::find(cells.begin(), cells.end(), PlateIdx{column, row}) != cells.end();
  }
};

TEST_F(NeighbourPops, FlowersAndIceTakeThePoppedColour) {
  build(kBoard);
  put(0, 1, BubbleTypes::ColourFlower);
  put(2, 1, BubbleTypes::Ice);
  put(1, 0, BubbleTypes::LiveCounter);
  // The counter starts live at 1, and the pop beside it must throw it back to -2.
  static_cast<LiveCounterBubble&>(at(1, 0)).live = 1;
  layer_->changedCells.clear();
  layer_->reactToNeighbourPop(&at(1, 1));
  EXPECT_EQ(at(0, 1).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(normalAt(0, 1).colour, BubbleColors::Red);
  EXPECT_TRUE(changed(0, 1)) << "the flower's cell is tested for new groups";
  EXPECT_EQ(at(2, 1).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(normalAt(2, 1).colour, BubbleColors::Red);
  EXPECT_FALSE(changed(2, 1)) << "only flowers are listed";
  EXPECT_EQ(static_cast<LiveCounterBubble&>(at(1, 0)).live, -2);
  EXPECT_EQ(played("bubble_change"), 1);
  EXPECT_EQ(played("bd_cli_lvalue"), 1);
}

TEST_F(NeighbourPops, WhatDoesNotReact) {
  struct Case {
    const char* name;
    int phantom;      // the removed bubble's phantom state
    bool hideColour;  // the removed bubble's colour reads 0
  };
  for (const Case& c : {Case{"a faded phantom pops: nothing reacts", kPhantomFaded, false},
                        Case{"a hidden colour: the flower draws one, the ice stays", 0, true}}) {
    // A fresh board for each case keeps the first case's neighbours and sounds out of the second.
    build(kBoard);
    put(0, 1, BubbleTypes::ColourFlower);
    put(2, 1, BubbleTypes::Ice);
    // A plain neighbour with a cover separates the two cases: a faded phantom leaves the cover at
    // 1, while a pop with a hidden colour still takes it down to 0.
    at(1, 2).coverState = 1;
    at(1, 1).phantomState = c.phantom;
    if (c.hideColour) at(1, 1).coverState = 2;
    setDraws({2});
    layer_->reactToNeighbourPop(&at(1, 1));
    if (c.phantom == kPhantomFaded) {
      EXPECT_EQ(at(0, 1).kind, static_cast<int>(BubbleTypes::ColourFlower)) << c.name;
      EXPECT_EQ(at(2, 1).kind, static_cast<int>(BubbleTypes::Ice)) << c.name;
      EXPECT_EQ(at(1, 2).coverState, 1) << c.name;
      continue;
    }
    EXPECT_EQ(at(0, 1).kind, static_cast<int>(BubbleTypes::Normal)) << c.name;
    // With no colour to copy, the flower uses the queued draw. The check asks only for some
    // colour, so it does not depend on how a draw maps to one.
    EXPECT_NE(normalAt(0, 1).colour, BubbleColors::None) << c.name;
    EXPECT_TRUE(LayerGameplay::rands.empty()) << c.name << ": one draw for the flower";
    EXPECT_EQ(at(2, 1).kind, static_cast<int>(BubbleTypes::Ice)) << c.name;
    EXPECT_EQ(normalAt(2, 1).colour, BubbleColors::None) << c.name;
    EXPECT_EQ(played("bd_cli_lvalue"), 0) << c.name;
    EXPECT_EQ(at(1, 2).coverState, 0) << c.name;
  }
}

TEST_F(NeighbourPops, ARiddenFlowerStaysButItsDecorationsReact) {
  build(kBoard);
  Bubble& flower = put(0, 1, BubbleTypes::ColourFlower);
  // This state alone keeps the flower from opening. The cover, helmet and rope set below must each
  // still lose one step: cover 1 to 0, helmet off, rope from second to first.
  flower.tibboState = 2;
  flower.coverState = 1;
  flower.setAttachment(BubbleAttachment::Helmet, true);
  flower.ropeState = kRopeStateSecond;
  layer_->changedCells.clear();
  layer_->reactToNeighbourPop(&at(1, 1));
  EXPECT_EQ(flower.kind, static_cast<int>(BubbleTypes::ColourFlower));
  EXPECT_FALSE(changed(0, 1));
  EXPECT_EQ(flower.coverState, 0);
  EXPECT_FALSE(flower.hasAttachment(BubbleAttachment::Helmet));
  EXPECT_EQ(flower.ropeState, kRopeStateFirst);
  EXPECT_EQ(played("bd_unc_way"), 1);
  EXPECT_EQ(played("bd_pla_standard"), 1);
}

TEST_F(NeighbourPops, AFlowerTurnedNormalIsNotTakenForIceOrACounter) {
  build(kBoard);
  put(0, 1, BubbleTypes::ColourFlower);
  layer_->reactToNeighbourPop(&at(1, 1));
  // The first test hears this sound once, with ice and a counter beside the pop. Here neither is
  // present, so a count above 0 would mean the flower, already normal, was handled a second time
  // as one of them.
  EXPECT_EQ(played("bd_cli_lvalue"), 0);
  EXPECT_EQ(normalAt(0, 1).colour, BubbleColors::Red);
}

TEST_F(NeighbourPops, RopesLoosenOnceAndOnlyForARopelessPop) {
  build(kBoard);
  at(2, 1).ropeState = kRopeStateSecond;
  // Row 2 is filled with empty cells, but these still hold a bubble object that can carry a rope.
  at(2, 2).ropeState = kRopeStateSecond;
  at(1, 1).ropeState = kRopeStateFirst;
  layer_->reactToNeighbourPop(&at(1, 1));
  EXPECT_EQ(at(2, 2).ropeState, kRopeStateSecond) << "a removed bubble with a rope loosens none";
  at(1, 1).ropeState = 0;
  layer_->reactToNeighbourPop(&at(1, 1));
  EXPECT_EQ(at(2, 1).ropeState, kRopeStateFirst);
  layer_->reactToNeighbourPop(&at(2, 0));  // (2, 1) is its neighbour below
  EXPECT_EQ(at(2, 1).ropeState, kRopeStateFirst) << "the second pop does nothing to it";
  // Both sounds come from the second call, one for (2, 1) and one for (2, 2); the first and third
  // calls loosen nothing.
  EXPECT_EQ(played("bd_pla_standard"), 2);
}

TEST_F(NeighbourPops, EdgeCellsAreSkippedAndAPopInPlayReacts) {
  build(kBoard);
  // (0, 0) has no neighbours to its left or above.
  put(1, 0, BubbleTypes::Ice);
  layer_->reactToNeighbourPop(&at(0, 0));
  EXPECT_EQ(normalAt(1, 0).colour, BubbleColors::Red);
  // Through the removal: the popped yellow opens a flower next to it.
  build(kBoard);
  put(2, 0, BubbleTypes::ColourFlower);
  // The yellow at (1, 0) is the only one on the board, so a yellow flower must have taken its
  // colour from this pop.
  mark(1, 0, 0, MarkGroup);
  layer_->removeMarkedBubbles(false);
  tick(2);
  EXPECT_EQ(at(2, 0).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(normalAt(2, 0).colour, BubbleColors::Yellow);
}

}  // namespace
