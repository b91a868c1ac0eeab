/*
 * Places a few bubbles on an empty board and checks which ones stay up and what becomes of the
 * rest. After the last placement settle refreshes lowestRowCount, then markConnectedToTop writes
 * each bubble's connectState and returns the number of loose ones. dropUnconnectedBubbles then
 * takes loose bubbles off the grid, with a fall, a float or a break effect depending on kind and
 * attachment. Timed checks step the clock with tick, 60 frames to the second. Raw draws can be
 * queued with setDraws so that a fall has a known end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/anchor_bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/boss_part_bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/linked_bubble.h"
#include "game/bubbles/kinds/mechanic_villain_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/skull_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::checkBoardInvariant;
using quillow::test::emptyBoardText;

class Dropping : public quillow::test::PlayBoardFixture {
 protected:
  void SetUp() override {
    PlayBoardFixture::SetUp();
    // Eight empty rows are the default; a test that needs another size, mode or a fresh board
    // calls buildPlayBoard again.
    buildPlayBoard(emptyBoardText(8));
  }
  NormalBubble* normal(int column, int row, C colour = C::Red) {
    return place(column, row, NormalBubble::create(colour));
  }
  // After placing bubbles: the rows the board steps look at.
  void settle() { play_->lowestRowCount = play_->countRowsToLowestBubble(); }
};

TEST_F(Dropping, HoldsByKindAndAttachment) {
  struct Case {
    const char* name;
    Bubble* bubble;
    // The expected mark: 1 is held, -1 is loose.
    int connectState;
  };
  // Each alone in row 4, nothing above it: only what holds by itself stays.
  const Case cases[] = {
      {"plain", NormalBubble::create(C::Red), -1},
      {"anchored", NormalBubble::create(C::Red), 1},
      {"colour token", ColourTokenBubble::create(C::Red), 1},
      {"boss", BossBubble::create(), 1},
      {"boss part", BossPartBubble::create(), 1},
      {"skull", SkullBubble::create(), 1},
      {"pivot", MechanicVillainBubble::create(), 1},
      {"anchor bubble alone", AnchorBubble::create(), -1},
      {"stone", StoneBubble::create(), -1},
  };
  for (const Case& c : cases) {
    // A fresh board for each case keeps the previous bubble out of the loose count.
    buildPlayBoard(emptyBoardText(8));
    place(3, 4, c.bubble);
    if (std::string(c.name) == "anchored") c.bubble->setAttachment(BubbleAttachment::Net, true);
    settle();
    // With one bubble on the board the returned count can only be 0 or 1, so it must agree with
    // the mark.
    const int loose = play_->markConnectedToTop();
    EXPECT_EQ(c.bubble->connectState, c.connectState) << c.name;
    EXPECT_EQ(loose, c.connectState == 1 ? 0 : 1) << c.name;
  }
}

TEST_F(Dropping, StartLineHoldsAndTheHoldSpreads) {
  normal(0, 0);
  normal(0, 1);
  normal(1, 2);
  normal(6, 3);
  // A balloon hangs on a plain bubble, not on another balloon.
  normal(1, 3)->setAttachment(BubbleAttachment::Lantern, true);
  normal(9, 5)->setAttachment(BubbleAttachment::Lantern, true);
  normal(9, 4)->setAttachment(BubbleAttachment::Lantern, true);
  settle();
  // The hold runs (0, 0), (0, 1), (1, 2), (1, 3). The three loose ones are the plain bubble at (6,
  // 3) and the two balloons in column 9, which touch nothing but each other.
  EXPECT_EQ(play_->markConnectedToTop(), 3);
  EXPECT_EQ(cell(0, 0).connectState, 1);
  EXPECT_EQ(cell(1, 2).connectState, 1);
  EXPECT_EQ(cell(1, 3).connectState, 1);
  EXPECT_EQ(cell(6, 3).connectState, -1);
  EXPECT_EQ(cell(9, 4).connectState, -1);
  EXPECT_EQ(cell(5, 5).connectState, -1) << "an empty cell reached by nothing";
}

TEST_F(Dropping, EmptyCellCarriesTheHoldOnlyBesideAConnectedLinkedBubble) {
  normal(1, 0);
  // A linked bubble held by its normal neighbour above, with an empty cell below it.
  place(1, 1, LinkedBubble::create());
  // The control: a plain bubble on the start line with an empty cell below it, to compare with the
  // linked bubble's column.
  normal(5, 0);
  settle();
  play_->markConnectedToTop();
  EXPECT_EQ(cell(1, 1).connectState, 1);
  EXPECT_EQ(cell(1, 2).connectState, 1) << "below the linked bubble";
  // 0 is a third state, for an empty cell that touches a held bubble but passes nothing on. An
  // empty cell that nothing reached keeps -1.
  EXPECT_EQ(cell(5, 1).connectState, 0) << "below a normal bubble";
}

TEST_F(Dropping, BigConeBlasterHoldsTheCellsBelowIt) {
  // Nothing sits above the cone in rows 0 and 1, so it has to hold by itself before it can hold
  // others.
  ConeBlasterBubble* cone = place(4, 2, ConeBlasterBubble::create());
  cone->variant = 3;
  normal(4, 3);
  // Column 5 stays empty in this row, so the hold of (4, 3) cannot reach this bubble sideways.
  normal(6, 3);
  settle();
  play_->markConnectedToTop();
  EXPECT_EQ(cell(4, 3).connectState, 1);
  EXPECT_EQ(cell(6, 3).connectState, -1);
}

TEST_F(Dropping, RotatingBoardDropsWhatLiesTooFarFromThePivot) {
  buildPlayBoard(emptyBoardText(14), 6);
  place(5, 6, MechanicVillainBubble::create());
  // The pivot cell is a field of its own; the test sets it to the cell where the pivot bubble was
  // just placed.
  play_->rotationPivot = PlateIdx{5, 6};
  // A chain from the pivot to the right edge: five cells away still holds, six do not.
  for (int column = 6; column <= 11; ++column) normal(column, 6);
  settle();
  // The loose one is at column 11, 11 - 5 = 6 cells out, although its neighbour at column 10 is
  // held. Distance cuts the chain here, not a gap.
  EXPECT_EQ(play_->markConnectedToTop(), 1);
  EXPECT_EQ(cell(10, 6).connectState, 1);
  EXPECT_EQ(cell(11, 6).connectState, -1);
}

TEST_F(Dropping, LooseBubblesFallAndTheCountMatches) {
  normal(0, 0);
  normal(0, 1);
  for (int column = 4; column <= 7; ++column) normal(column, 3, C::Blue);
  normal(9, 5)->setAttachment(BubbleAttachment::Lantern, true);
  cell(9, 5).asNormalBubble()->colour = C::Orange;
  settle();
  // Marked here for the count alone, to compare it below with the bubbles that really leave the
  // grid.
  const int loose = play_->markConnectedToTop();
  // The references keep the bubbles alive after the board lets go of them, so their parents can
  // still be read.
  std::vector<engine::RefPtr<Bubble>> before;
  for (int column = 4; column <= 7; ++column) before.emplace_back(&cell(column, 3));
  before.emplace_back(&cell(9, 5));
  play_->dropUnconnectedBubbles();
  int fell = 0;
  // A bubble counts as fallen when the cell at its own column and row no longer holds that same
  // object.
  for (const engine::RefPtr<Bubble>& bubble : before)
    if (play_->bubbleAt(PlateIdx{bubble->column, bubble->row}) != bubble.get()) ++fell;
  EXPECT_EQ(loose, 5);
  EXPECT_EQ(fell, loose);
  for (int column = 4; column <= 7; ++column) EXPECT_TRUE(cell(column, 3).isEmpty());
  // The orange balloon vanishes at once, without an effect.
  EXPECT_EQ(before.back()->getParent(), nullptr);
  EXPECT_TRUE(play_->effectLayer->getChildren().empty());
  EXPECT_EQ(checkBoardInvariant(*play_, layer_.get()), "");
  // The fallers leave the screen and the layer.
  tick(120);
  // Stops one short of the end: the last entry is the balloon, already checked right after the
  // drop.
  for (std::size_t i = 0; i + 1 < before.size(); ++i) EXPECT_EQ(before[i]->getParent(), nullptr) << i;
}

TEST_F(Dropping, BalloonFloatsOffInItsColourAfterItsDraw) {
  const engine::RefPtr<NormalBubble> balloon(normal(3, 4, C::Yellow));
  balloon->setAttachment(BubbleAttachment::Lantern, true);
  settle();
  play_->dropUnconnectedBubbles();
  EXPECT_EQ(balloon->getParent(), nullptr);
  // An assert, because the next line indexes the first child.
  ASSERT_EQ(play_->effectLayer->getChildren().size(), 1u);
  engine::Node* effect = play_->effectLayer->getChildren()[0];
  EXPECT_FLOAT_EQ(effect->getScaleX(), play_->bubbleScale);
  // At most 0.5 s of wait, then 1 s until it goes.
  tick(59);
  EXPECT_EQ(play_->effectLayer->getChildren().size(), 1u);
  tick(35);
  EXPECT_TRUE(play_->effectLayer->getChildren().empty());
}

TEST_F(Dropping, LinkedBubbleBreaksWithItsLink) {
  const engine::RefPtr<LinkedBubble> linked(place(3, 4, LinkedBubble::create()));
  // The link node has to exist before the drop, or there would be nothing to break.
  linked->attachEffectTo(play_->effectLayer.get());
  ASSERT_NE(linked->effectNode, nullptr);
  const engine::RefPtr<engine::Node> link(linked->effectNode);
  settle();
  play_->dropUnconnectedBubbles();
  EXPECT_EQ(linked->getParent(), nullptr);
  EXPECT_EQ(link->getParent(), nullptr);
  // The link has already left its parent, so the one child here is the new effect and not the old
  // link.
  ASSERT_EQ(play_->effectLayer->getChildren().size(), 1u) << "the break effect";
  tick(62);
  EXPECT_TRUE(play_->effectLayer->getChildren().empty());
}

TEST_F(Dropping, FlyAndBeeStayWhileBeetlesWaitForTheirFlight) {
  Bubble* fly = normal(2, 4);
  fly->setAttachment(BubbleAttachment::Fly, true);
  Bubble* beetles = normal(5, 4);
  beetles->setAttachment(BubbleAttachment::GoldenBeetles, true);
  Bubble* bee = place(8, 4, BeeBubble::create());
  normal(0, 0);
  settle();
  // The fly, the beetles and the bee are loose; the bubble at (0, 0) is held by the start line.
  EXPECT_EQ(play_->markConnectedToTop(), 3) << "counted though they do not fall";
  play_->dropUnconnectedBubbles();
  EXPECT_EQ(&cell(2, 4), fly);
  EXPECT_EQ(&cell(5, 4), beetles);
  EXPECT_EQ(&cell(8, 4), bee);
  // Of the three loose ones just the beetles are queued. They keep their cell meanwhile, as
  // checked above.
  ASSERT_EQ(play_->looseWingedBubbles.size(), 1u);
  EXPECT_EQ(play_->looseWingedBubbles[0].get(), beetles);
}

TEST_F(Dropping, LoneAnchorsLetGo) {
  NormalBubble* anchored = normal(3, 4);
  anchored->setAttachment(BubbleAttachment::Net, true);
  AnchorBubble* anchor = place(8, 4, AnchorBubble::create());
  NormalBubble* held = normal(6, 2);
  held->setAttachment(BubbleAttachment::Net, true);
  normal(7, 2);
  settle();
  // What counts is a neighbour: the netted bubble at (6, 2) has one at (7, 2), while (3, 4) and
  // (8, 4) stand alone.
  play_->releaseLooseAnchors();
  EXPECT_FALSE(anchored->hasAttachment(BubbleAttachment::Net));
  EXPECT_TRUE(held->hasAttachment(BubbleAttachment::Net)) << "it still has a neighbour";
  EXPECT_TRUE(cell(8, 4).isEmpty());
  EXPECT_EQ(anchor->markDelay, kUnmarked);
}

TEST_F(Dropping, DropScoreByLevelSetAndCombo) {
  struct Case {
    int levelSet;
    int combo;
    int perBubble;
  };
  // The figures fit 30 points plus 40 for each combo step: 30 + 3 x 40 = 150 and 30 + 1 x 40 = 70.
  // In level set 1 the combo adds nothing, so 3 steps still give 30.
  const Case cases[] = {{4, 3, 150}, {4, 0, 30}, {1, 3, 30}, {0, 1, 70}};
  for (const Case& c : cases) {
    buildPlayBoard(emptyBoardText(8), 0, 0, c.levelSet);
    // The score is shared by the whole program, so each case has to start it from zero.
    ItemStarMeter::score = 0;
    play_->comboCount = c.combo;
    normal(2, 4);
    normal(3, 4);
    settle();
    play_->dropUnconnectedBubbles();
    EXPECT_EQ(ItemStarMeter::score, 2 * c.perBubble) << c.levelSet << " / " << c.combo;
  }
}

TEST_F(Dropping, ClearBoardModeCountsSolidNormalBubblesDown) {
  play_->hud->setTargetCount(10);
  normal(2, 4);
  normal(3, 4)->phantomState = kPhantomFaded;
  place(4, 4, StoneBubble::create());
  settle();
  play_->dropUnconnectedBubbles();
  // Three bubbles drop but the target falls by one, 10 - 1 = 9: the faded phantom and the stone do
  // not count.
  EXPECT_EQ(play_->hud->targetCount, 9);
}

TEST_F(Dropping, FallUsesThreeDrawsInOrder) {
  const engine::RefPtr<Bubble> bubble(normal(2, 4));
  settle();
  const engine::Vec2 start = bubble->getPosition();
  // The side draw 160 puts the end 10 points right of the bubble; then the height and the time.
  setDraws({160, 0, 5, 99});
  play_->dropUnconnectedBubbles();
  EXPECT_EQ(LayerGameplay::rands.size(), 1u);
  // Time (5 mod 6) x 0.05 + 0.8 = 1.05 s: still falling just before, gone just after.
  tick(62);
  ASSERT_NE(bubble->getParent(), nullptr);
  tick(2);
  EXPECT_EQ(bubble->getParent(), nullptr);
  EXPECT_FLOAT_EQ(bubble->getPositionX(), start.x + 10);
  EXPECT_FLOAT_EQ(bubble->getPositionY(), -100);
}

TEST_F(Dropping, LevelEndThrowsEverythingButBossesAndSkulls) {
  Bubble* boss = place(2, 0, BossBubble::create());
  Bubble* skull = place(3, 0, SkullBubble::create());
  // Row 0 is the start line, which would hold this bubble in an ordinary drop; the level end
  // throws it all the same.
  const engine::RefPtr<Bubble> plain(normal(4, 0));
  settle();
  play_->dropAllBubbles();
  tick(90);
  EXPECT_NE(boss->getParent(), nullptr);
  EXPECT_NE(skull->getParent(), nullptr);
  EXPECT_EQ(plain->getParent(), nullptr);
}

}  // namespace
