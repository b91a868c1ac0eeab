/*
 * Checks the two conversions of the cells around a centre: paintAreaOneColour gives the whole area
 * one drawn colour, and bubblifyArea turns only what is not a plain bubble into one, with a draw
 * for each. Both work on the cells of conversionArea and play their sound at once, but change the
 * bubbles some frames later, so tests tick before reading them. Colours are fixed by queueing
 * draws beforehand.
 */
#include <gtest/gtest.h>

#include "tests/game/board/pop_fixture.h"

namespace {

using quillow::test::boardText;

// Five rows of mixed colours; the centre (3, 2) reaches rows 0 to 4.
const std::string kBoard =
    boardText({"1 2 3 4 1 2 3 4", "2 3 4 1 2 3 4", "3 4 1 2 3 4 1 2", "4 1 2 3 4 1 2", "1 2 3 4 1 2 3 4"});

class Conversions : public quillow::test::PopFixture {
 protected:
  bool inArea(PlateIdx cell, PlateIdx centre) const {
    for (const PlateIdx c : layer_->conversionArea(centre))
      if (c == cell) return true;
    return false;
  }
};

TEST_F(Conversions, TheAreaIsTwoStepsRoundOrderedWithoutRepeats) {
  build(kBoard);
  const std::vector<PlateIdx> middle = layer_->conversionArea(PlateIdx{3, 2});
  // The centre, 6 cells one step away and 12 cells two steps away make 19.
  EXPECT_EQ(middle.size(), 19u);
  // The comparison is strict, so a cell listed twice would fail it as well as one out of order.
  for (std::size_t i = 1; i < middle.size(); ++i) {
    const PlateIdx a = middle[i - 1];
    const PlateIdx b = middle[i];
    EXPECT_TRUE(a.column < b.column || (a.column == b.column && a.row < b.row)) << "by column, then row";
  }
  EXPECT_TRUE(inArea(PlateIdx{3, 2}, PlateIdx{3, 2})) << "the centre is part of it";
  const std::vector<PlateIdx> corner = layer_->conversionArea(PlateIdx{0, 0});
  for (const PlateIdx cell : corner) EXPECT_TRUE(layer_->isValidCell(cell)) << "off-grid cells are left out";
  // Row 0 gives columns 0 to 2, and rows 1 and 2 give columns 0 and 1 each: 3 + 2 + 2 = 7.
  EXPECT_EQ(corner.size(), 7u);
}

TEST_F(Conversions, AWindmillGivesTheAreaOneColourSoOneShotClearsIt) {
  build(kBoard);
  Bubble& stone = put(2, 3, BubbleTypes::Stone);
  // Holds a reference so that the stone outlives its replacement and its parent can still be read
  // at the end.
  engine::RefPtr<Bubble> oldStone(&stone);
  normalAt(4, 2).secondColour = BubbleColors::Red;
  setDraws({1});  // yellow: the second of the board's four colours
  layer_->paintAreaOneColour(PlateIdx{3, 2});
  EXPECT_EQ(played("bd_lon_http"), 1) << "at once";
  tick(29);
  EXPECT_NE(normalAt(3, 0).colour, BubbleColors::Yellow) << "nothing before 0.5 s";
  tick(3);
  const BubbleColors colour = normalAt(3, 2).colour;
  EXPECT_EQ(colour, BubbleColors::Yellow);
  for (const PlateIdx cell : layer_->conversionArea(PlateIdx{3, 2})) {
    Bubble& bubble = at(cell.column, cell.row);
    EXPECT_EQ(bubble.kind, static_cast<int>(BubbleTypes::Normal)) << cell.column << ", " << cell.row;
    EXPECT_EQ(bubble.color(), colour) << cell.column << ", " << cell.row;
  }
  EXPECT_EQ(oldStone->getParent(), nullptr) << "the stone was replaced";
  EXPECT_EQ(normalAt(4, 2).secondColour, BubbleColors::None) << "a two-colour bubble was replaced";
  // At least 19, since bubbles of the same colour outside the area may join the group.
  EXPECT_GE(layer_->findColourGroup(PlateIdx{3, 2}, colour, 3, 0, false), 19);
}

TEST_F(Conversions, TheBubblifierKeepsPlainColoursAndRedrawsTheRest) {
  build(kBoard);
  normalAt(3, 1).setAttachment(BubbleAttachment::Cloud, true);
  normalAt(3, 1).setAttachment(BubbleAttachment::Fly, true);
  normalAt(4, 2).secondColour = BubbleColors::Red;
  put(2, 3, BubbleTypes::Stone);
  const BubbleColors kept = normalAt(3, 1).colour;
  // Replacements draw in the area's order: (2, 3) comes before (4, 2).
  setDraws({3, 0});
  layer_->bubblifyArea(PlateIdx{3, 2});
  EXPECT_EQ(played("bd_imm_debugger"), 1);
  tick(21);
  EXPECT_EQ(normalAt(3, 1).colour, kept);
  EXPECT_FALSE(normalAt(3, 1).hasAttachment(BubbleAttachment::Cloud));
  EXPECT_FALSE(normalAt(3, 1).hasAttachment(BubbleAttachment::Fly));
  EXPECT_EQ(at(2, 3).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(normalAt(4, 2).secondColour, BubbleColors::None);
  EXPECT_TRUE(LayerGameplay::rands.empty()) << "one draw per replaced bubble, none for kept colours";
}

// No bubble is removed here, so the marks last through the 40 frames, well past the 0.5 s at which
// the paint comes. Bubbles are compared by address, because a replacement would be another object
// in the same cell.
TEST_F(Conversions, MarkedBossAndMirrorBubblesAreLeftAlone) {
  build(kBoard);
  Bubble& centre = put(3, 2, BubbleTypes::Bubblifier);
  centre.markDelay = 0;
  mark(3, 1, 2.0f, MarkGroup);
  const BubbleColors markedColour = normalAt(3, 1).colour;
  // No draw is queued, so the paint could happen to match the bubble's first colour; a lost second
  // colour would still show that it was replaced.
  normalAt(3, 1).secondColour = BubbleColors::Red;
  Bubble& skull = put(2, 2, BubbleTypes::Skull);
  Bubble& mirror = put(4, 2, BubbleTypes::MirrorBossPart);
  const BubbleColors mirrorColour = mirror.color();
  layer_->paintAreaOneColour(PlateIdx{3, 2});
  tick(40);
  EXPECT_EQ(&at(3, 2), &centre) << "the marked centre stays";
  EXPECT_EQ(at(3, 1).markDelay, 2.0f);
  EXPECT_EQ(normalAt(3, 1).colour, markedColour) << "a marked bubble pops as it is";
  EXPECT_EQ(normalAt(3, 1).secondColour, BubbleColors::Red);
  EXPECT_EQ(&at(2, 2), &skull);
  EXPECT_EQ(&at(4, 2), &mirror);
  EXPECT_EQ(mirror.kind, static_cast<int>(BubbleTypes::MirrorBossPart));
  EXPECT_EQ(mirror.color(), mirrorColour);
}

// The burst's own cell ends up empty, yet its area is still painted after the pop.
TEST_F(Conversions, AWindmillPoppedInPlayPaintsItsArea) {
  build(kBoard);
  put(3, 2, BubbleTypes::ColourBurst);
  setDraws({1});
  mark(3, 2, 0, MarkGroup);
  layer_->removeMarkedBubbles(false);
  tick(40);
  EXPECT_TRUE(at(3, 2).isEmpty());
  // These cells start as 1 at (3, 1) and 4 at both (4, 3) and (1, 2), so they can only agree once
  // the area is painted.
  EXPECT_EQ(normalAt(3, 1).colour, normalAt(4, 3).colour);
  EXPECT_EQ(normalAt(3, 1).colour, normalAt(1, 2).colour);
}

}  // namespace
