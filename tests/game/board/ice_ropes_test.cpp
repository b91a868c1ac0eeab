/*
 * Calls the two neighbour effects of a removed bubble directly on a small board of red bubbles.
 * crackNeighbourIce() takes the removed cell, thaws the ice beside it and opens gifts, while
 * loosenNeighbourRopes() takes a bubble and spreads through the ropes connected to it. The
 * recorded sounds show how often each effect ran.
 */
#include <gtest/gtest.h>

#include "engine/system/audio.h"
#include "game/board/board_marks.h"
#include "game/bubbles/kinds/gift_bubble.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::PlayLayerFixture;

// Two rows of red bubbles.
const std::string kTwoRows = quillow::test::boardText({"1 1 1 1 1", "1 1 1 1 1"});

class IceAndRopes : public PlayLayerFixture {
 protected:
  // The gift joins the bubble layer first and is then set into its cell, replacing the red bubble
  // there.
  void putGift(PlateIdx cell) {
    GiftBubble* gift = GiftBubble::create();
    layer_->bubbleLayer->addChild(gift);
    layer_->setBubbleAt(cell, gift, true);
  }
  bool frozen(int column, int row) { return at(column, row).hasAttachment(BubbleAttachment::Ice); }
};

TEST_F(IceAndRopes, NeighboursThawSilentlyCellsOffTheGridSkipped) {
  struct Case {
    const char* name;
    PlateIdx removed;
    std::vector<PlateIdx> neighbours;  // frozen, thawed by the removal
    PlateIdx apart;                    // frozen, stays frozen
  };
  // The cell apart is two columns from the removed one, so it would thaw if the effect spread
  // further than direct neighbours. The corner and the row end have neighbours that would lie off
  // the grid.
  const Case cases[] = {
      {"two neighbours in the row", {1, 0}, {{0, 0}, {2, 0}}, {3, 0}},
      {"the top-left corner", {0, 0}, {{1, 0}}, {2, 0}},
      {"the bottom row's end", {4, 1}, {{3, 1}}, {2, 1}},
  };
  for (const Case& c : cases) {
    build(kTwoRows);
    for (const PlateIdx cell : c.neighbours) at(cell.column, cell.row).setAttachment(BubbleAttachment::Ice, true);
    at(c.apart.column, c.apart.row).setAttachment(BubbleAttachment::Ice, true);
    layer_->crackNeighbourIce(c.removed);
    for (const PlateIdx cell : c.neighbours) EXPECT_FALSE(frozen(cell.column, cell.row)) << c.name;
    EXPECT_TRUE(frozen(c.apart.column, c.apart.row)) << c.name;
    EXPECT_TRUE(engine::Audio::getInstance()->played().empty()) << c.name << ": the ice melts silently";
  }
}

TEST_F(IceAndRopes, NeighbouringGiftOpensOnceAndNotWhileItIsRemovedItself) {
  build(kTwoRows);
  putGift({1, 0});
  // Two draws are queued but only 30 may be used. The 80 still waiting at the end proves that the
  // second call opened nothing.
  setDraws({30, 80});
  layer_->crackNeighbourIce({0, 0});
  EXPECT_EQ(at(1, 0).kind, static_cast<int>(BubbleTypes::Booster7)) << "30 mod 100 falls in the second band";
  EXPECT_EQ(played("bd_thi_tuple"), 1);
  // A second pop of the same wave next to it finds the booster.
  layer_->crackNeighbourIce({2, 0});
  EXPECT_EQ(at(1, 0).kind, static_cast<int>(BubbleTypes::Booster7));
  EXPECT_EQ(played("bd_thi_tuple"), 1);
  EXPECT_EQ(LayerGameplay::rands.size(), 1u) << "one draw for one opening";

  build(kTwoRows);
  putGift({1, 0});
  // The mark puts the gift itself among the bubbles being removed, and crackNeighbourIce() then
  // passes it by.
  mark(1, 0, 0, MarkGroup);
  setDraws({30});
  layer_->crackNeighbourIce({0, 0});
  EXPECT_EQ(at(1, 0).kind, static_cast<int>(BubbleTypes::Gift)) << "a gift being removed opens by its own removal";
  EXPECT_EQ(played("bd_thi_tuple"), 0);
}

TEST_F(IceAndRopes, ARopedBubbleCutsItsWholeRopedGroupOneSoundEach) {
  build(kTwoRows);
  // (0, 0), (1, 0), (2, 0) and a roped neighbour of (2, 0) in the second row form one group;
  // (4, 0) is roped apart from it, past the rope-free (3, 0).
  PlateIdx below = kNoCell;
  // Asks the board for the neighbour in row 1, so the test does not depend on how the rows are
  // shifted.
  for (const PlateIdx cell : layer_->getNeighbours({2, 0}))
    if (cell.row == 1) below = cell;
  ASSERT_NE(below, kNoCell);
  for (const PlateIdx cell : {PlateIdx{0, 0}, PlateIdx{1, 0}, PlateIdx{2, 0}, below, PlateIdx{4, 0}})
    at(cell.column, cell.row).ropeState = kRopeStateFirst;
  // Starting in the middle, the cut must run left to (0, 0), right to (2, 0) and on from there
  // into the second row.
  layer_->loosenNeighbourRopes(&at(1, 0));
  for (const PlateIdx cell : {PlateIdx{0, 0}, PlateIdx{1, 0}, PlateIdx{2, 0}, below})
    EXPECT_EQ(at(cell.column, cell.row).ropeState, 0) << cell.column << ", " << cell.row;
  EXPECT_EQ(at(4, 0).ropeState, kRopeStateFirst);
  // One sound for each of the four bubbles in the group, with none for (4, 0).
  EXPECT_EQ(played("bd_pla_standard"), 4);
}

TEST_F(IceAndRopes, ABubbleWithoutARopeLeavesItsNeighboursRopes) {
  build(kTwoRows);
  at(2, 0).ropeState = kRopeStateFirst;
  at(4, 0).ropeState = kRopeStateSecond;
  // The bubble at (3, 0) stands between two roped ones, but having no rope itself it passes
  // nothing on, whichever state theirs is in.
  layer_->loosenNeighbourRopes(&at(3, 0));
  EXPECT_EQ(at(2, 0).ropeState, kRopeStateFirst);
  EXPECT_EQ(at(4, 0).ropeState, kRopeStateSecond);
  EXPECT_EQ(played("bd_pla_standard"), 0);
}

}  // namespace
