/*
 * Checks which chain and vine links come free when a bubble's pieces are released, and when each
 * is shown free. A test builds the all-red board, writes codes straight into ironChainCode and
 * vineChainCode, where -1 means no piece, and calls releaseChainsFrom; the last test gets there
 * through removeMarkedBubbles. Freed codes are cleared within the call, while the links' sounds
 * follow over later frames, so only the sound checks for links need ticks.
 */
#include <gtest/gtest.h>

#include "tests/game/board/pop_fixture.h"

namespace {

using quillow::test::boardText;

class Chains : public quillow::test::PopFixture {};

// Eight red bubbles in rows 0 and 2, seven in rows 1 and 3.
const std::string kBoard = boardText({"1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1"});

TEST_F(Chains, ALinkPieceReleasesNothing) {
  build(kBoard);
  at(3, 0).ironChainCode = 19;
  at(4, 0).ironChainCode = 16;
  at(5, 0).ironChainCode = 16;
  // The release starts at a link and not at the anchor with 19 beside it, so neither this link nor
  // the next one changes.
  layer_->releaseChainsFrom(&at(4, 0));
  EXPECT_EQ(at(4, 0).ironChainCode, 16);
  EXPECT_EQ(at(5, 0).ironChainCode, 16);
  EXPECT_EQ(played("bd_bre_key"), 0);
}

TEST_F(Chains, WalksByAnchorAndLine) {
  struct Link {
    int column, row, code;
    bool freed;
  };
  struct Case {
    const char* name;
    int column, row, chain, vine;
    std::vector<Link> links;
    BubbleTypes stoneKind;  // put at the first link of the list when not Normal
  };
  // Odd rows sit half a cell to the right, so from (2, 1) the diagonals lead up to (2, 0) and (3,
  // 0) and down to (2, 2) and (3, 2). From (3, 2), in an even row, down-right is (3, 3).
  const Case cases[] = {
      {"chain 19: both ways, the left stops at a stone though links lie beyond",
       3,
       0,
       19,
       -1,
       {{4, 0, 16, true}, {5, 0, 38, true}, {2, 0, 35, false}, {1, 0, 16, false}},
       BubbleTypes::Normal},
      {"chain 44: right only", 3, 0, 44, -1, {{4, 0, 16, true}, {2, 0, 16, false}}, BubbleTypes::Normal},
      {"a diagonal chain takes links of both diagonals: 20 up-left and down-right",
       2,
       1,
       20,
       -1,
       {{2, 0, 17, true}, {3, 2, 39, true}, {3, 3, 36, true}, {2, 2, 16, false}},
       BubbleTypes::Normal},
      {"chain 21: up-right and down-left", 2, 1, 21, -1, {{3, 0, 40, true}, {2, 2, 18, true}}, BubbleTypes::Normal},
      {"a horizontal link is no diagonal link", 2, 1, 49, -1, {{2, 2, 16, false}}, BubbleTypes::Normal},
      {"a vine crosses any piece and any kind to the right",
       1,
       0,
       -1,
       210,
       {{2, 0, 215, true}, {3, 0, 222, true}, {4, 0, 211, true}},
       BubbleTypes::Stone},
      {"vine up-right takes 215 and 216 only",
       2,
       1,
       -1,
       210,
       {{3, 0, 216, true}, {2, 0, 216, false}},
       BubbleTypes::Normal},
      {"vine down-left and down-right",
       2,
       1,
       -1,
       210,
       {{2, 2, 219, true}, {3, 2, 221, true}, {3, 3, 222, true}, {1, 3, 221, false}},
       BubbleTypes::Normal},
  };
  for (const Case& c : cases) {
    // A walk clears codes in the grid, so each case starts from a fresh board.
    build(kBoard);
    at(c.column, c.row).ironChainCode = c.chain;
    at(c.column, c.row).vineChainCode = c.vine;
    for (const Link& link : c.links)
      (c.vine == 210 ? at(link.column, link.row).vineChainCode : at(link.column, link.row).ironChainCode) = link.code;
    // The stone is a new bubble without the code written in the loop above, so the code is set
    // again after the put.
    if (c.stoneKind != BubbleTypes::Normal) {
      put(c.links[0].column, c.links[0].row, c.stoneKind).vineChainCode = c.links[0].code;
    } else if (c.chain == 19) {
      put(2, 0, BubbleTypes::Stone).ironChainCode = 35;
    }
    layer_->releaseChainsFrom(&at(c.column, c.row));
    EXPECT_EQ(at(c.column, c.row).ironChainCode, -1) << c.name;
    EXPECT_EQ(at(c.column, c.row).vineChainCode, -1) << c.name;
    for (const Link& link : c.links) {
      const int code =
          c.vine == 210 ? at(link.column, link.row).vineChainCode : at(link.column, link.row).ironChainCode;
      EXPECT_EQ(code, link.freed ? -1 : link.code)
          << c.name << ": the link at " << link.column << ", " << link.row << " (freed at the walk)";
    }
  }
}

TEST_F(Chains, LinksAreShownFreeOneAfterTheOther) {
  build(kBoard);
  at(3, 0).ironChainCode = 19;
  for (int column = 4; column <= 6; ++column) at(column, 0).ironChainCode = 16;
  at(2, 0).ironChainCode = 35;
  layer_->releaseChainsFrom(&at(3, 0));
  EXPECT_EQ(played("bd_bre_key"), 1) << "the anchor at once";
  EXPECT_EQ(played("bd_dis_step"), 0);
  // 0.2 s is 12 frames: the first link of each side, then the second and third on the right.
  const int expected[] = {3, 4, 5};
  int frames = 0;
  // The waits are summed, so each step is measured from the release and not from the step before:
  // sounds 3, 4 and 5 are due near frames 12, 24 and 36.
  for (int i = 0; i < 3; ++i) {
    const int took = tickUntil([&] { return played("bd_bre_key") >= expected[i]; }, 30);
    frames += took;
    EXPECT_NEAR(frames, 12 * (i + 1), 1) << "step " << i + 1;
  }
  EXPECT_EQ(played("bd_bre_key"), 5);
}

TEST_F(Chains, EdgesVinesAfterChainsAndKindsOtherThanNormal) {
  build(kBoard);
  // The anchor in the corner: its left and upward walks leave the grid at once.
  at(0, 0).ironChainCode = 19;
  at(0, 0).vineChainCode = 210;
  at(1, 0).ironChainCode = 16;
  at(1, 0).vineChainCode = 211;
  layer_->releaseChainsFrom(&at(0, 0));
  EXPECT_EQ(at(1, 0).ironChainCode, -1);
  EXPECT_EQ(at(1, 0).vineChainCode, -1) << "a bubble frees both its chain and its vine";
  // Counted without a tick, so this is the anchor's own vine; the link at (1, 0) has lost its
  // codes but is not heard yet.
  EXPECT_EQ(played("bd_dis_step"), 1);
  // A stone anchor is no anchor.
  Bubble& stone = put(4, 2, BubbleTypes::Stone);
  stone.ironChainCode = 19;
  at(5, 2).ironChainCode = 16;
  layer_->releaseChainsFrom(&stone);
  EXPECT_EQ(at(5, 2).ironChainCode, 16);
}

TEST_F(Chains, APopInPlayFreesTheLine) {
  build(kBoard);
  at(3, 2).ironChainCode = 19;
  at(4, 2).ironChainCode = 16;
  // Only the anchor is marked to pop; its link stays on the board and loses just its code. Two
  // frames are too few for the link's own sound, so one is counted.
  mark(3, 2, 0, MarkGroup);
  layer_->removeMarkedBubbles(false);
  tick(2);
  EXPECT_EQ(at(4, 2).ironChainCode, -1);
  EXPECT_EQ(played("bd_bre_key"), 1);
}

}  // namespace
