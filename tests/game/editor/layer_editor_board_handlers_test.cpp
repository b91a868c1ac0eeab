// The editor board's handlers of what a removal sets off and of the rotation
// step: walkers, chain locks, the kind-10 prize, ropes, flowers, the gem, the
// windmill, the paint bubble at the edge and a hub's ring at the edge.
#include <gtest/gtest.h>

#include <string>

#include "engine/system/audio.h"
#include "game/board/board_marks.h"
#include "game/bubbles/bubble_kind_classes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/editor/editor_board_fixture.h"

namespace {

constexpr int kColumns = 8;
constexpr int kRows = 7;

class EditorHandlers : public quillow::test::EditorBoardFixture {
 protected:
  void SetUp() override {
    EditorBoardFixture::SetUp();
    ItemStarMeter::score = 0;
    ASSERT_NE(build(twoRowLevel(kColumns, kRows)), nullptr);
    board_->clearAllMarks();
    board_->updateGoals();
    markSounds();
  }
};

// A walker hops 0.1 s after the rotation step: from column 0 heading left it turns
// right; with no solid normal bubble either side it stays.
TEST_F(EditorHandlers, WalkerAtTheEdge) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "stone on the right" : "plain on the right");
    SetUp();
    if (blocked) place(BubbleTypes::Stone, 1, 0);
    at(0, 0).jarChargeMarker = 0;
    board_->advanceRotatingObjects();
    tick(5);
    EXPECT_EQ(at(0, 0).jarChargeMarker, 0) << "not before 0.1 s";
    tick(2);
    EXPECT_EQ(at(0, 0).jarChargeMarker, blocked ? 0 : -1);
    EXPECT_EQ(at(1, 0).jarChargeMarker, blocked ? -1 : 1);
    EXPECT_EQ(played("bd_ord_throw"), blocked ? 0 : 1);
    TearDown();
  }
}

// A level's jar charge marker is the walker: cover code 162 (heading left) on
// the top row's second bubble hops onto the first at the rotation step.
TEST_F(EditorHandlers, LevelJarMarkerWalks) {
  std::string text = "M 0\nS " + std::to_string(kColumns) + "/" + std::to_string(kRows) + "\nL 0/20\nST 1/2/3\n";
  text += cell(0, kRows - 1, 1) + "B 1/" + std::to_string(kRows - 1) + "/2/0/-1/162/-1\n" + cell(2, kRows - 1, 1);
  ASSERT_NE(build(text), nullptr);
  ASSERT_EQ(at(1, 0).jarChargeMarker, 0);
  board_->advanceRotatingObjects();
  tick(7);
  EXPECT_EQ(at(1, 0).jarChargeMarker, -1);
  EXPECT_EQ(at(0, 0).jarChargeMarker, 0);
}

// A row lock at the right end (47) frees the row links to its left, 0.2 s a step,
// and stops at a link of the other slant; the links to its right stay.
TEST_F(EditorHandlers, RowLockFreesLeftwards) {
  at(5, 0).ironChainCode = 47;
  at(4, 0).ironChainCode = 16;
  at(3, 0).ironChainCode = 35;
  at(2, 0).ironChainCode = 17;
  at(6, 0).ironChainCode = 16;
  board_->releaseChain(&at(5, 0));
  EXPECT_EQ(at(5, 0).ironChainCode, kNoDecoration);
  EXPECT_EQ(at(4, 0).ironChainCode, kNoDecoration);
  EXPECT_EQ(at(3, 0).ironChainCode, kNoDecoration);
  EXPECT_EQ(at(2, 0).ironChainCode, 17);
  EXPECT_EQ(at(6, 0).ironChainCode, 16);
  EXPECT_EQ(played("bd_bre_key"), 1);
  tick(13);
  EXPECT_EQ(played("bd_bre_key"), 2);
  tick(12);
  EXPECT_EQ(played("bd_bre_key"), 3);
}

// The kind-10 prize: a draw of 0 gives a ball, armed from the draw on, so a
// second prize during its flight gives a coin; with a ball armed every prize is a coin.
TEST_F(EditorHandlers, PrizeWithABallArmed) {
  LayerEditorBoard::rands = {0, 0, 0, 0};
  const engine::Vec2 at = board_->cellToPosition(PlateIdx{3, 0});
  board_->grantPopReward(at);
  EXPECT_TRUE(LayerCannonSpecialBall::isArmed());
  EXPECT_EQ(childrenNamed("egg coins"), 0);
  board_->grantPopReward(at);
  EXPECT_EQ(childrenNamed("egg coins"), 1);
  tick(60);
  EXPECT_TRUE(LayerCannonSpecialBall::isArmed()) << "the ball is in the cannon";
}

// A removed roped bubble frees the five roped bubbles it is joined to, one sound each;
// a tied neighbour of a removed plain bubble becomes roped.
TEST_F(EditorHandlers, RopesAndTies) {
  for (int column = 1; column <= 5; ++column) at(column, 0).ropeState = 1;
  board_->releaseRopeGroup(&at(1, 0));
  for (int column = 1; column <= 5; ++column) EXPECT_EQ(at(column, 0).ropeState, 0) << column;
  EXPECT_EQ(played("bd_pla_standard"), 5);

  at(6, 0).ropeState = 2;
  board_->convertNeighboursOnPop(&at(5, 0));
  EXPECT_EQ(at(6, 0).ropeState, 1);
  EXPECT_EQ(played("bd_pla_standard"), 6);
}

// A colour flower next to a removed normal bubble of colour 3 opens in colour 3
// and its cell waits for a new group; next to a removed stone nothing happens.
TEST_F(EditorHandlers, FlowersOpenNextToNormalBubbles) {
  for (const bool stone : {false, true}) {
    SCOPED_TRACE(stone ? "stone" : "green bubble");
    SetUp();
    place(BubbleTypes::ColourFlower, 3, 0);
    Bubble* removed = stone ? place(BubbleTypes::Stone, 4, 0) : &at(4, 0);
    if (!stone) removed->asNormalBubble()->colour = BubbleColors::Green;
    board_->recolouredCells.clear();
    board_->convertNeighboursOnPop(removed);
    EXPECT_EQ(at(3, 0).kind, static_cast<int>(stone ? BubbleTypes::ColourFlower : BubbleTypes::Normal));
    EXPECT_EQ(board_->recolouredCells.size(), stone ? 0U : 1U);
    if (!stone) {
      EXPECT_EQ(at(3, 0).color(), BubbleColors::Green);
    }
    TearDown();
  }
}

// A gem bubble taken by an area flies its gem: 510 points on arrival, on top of the area's 50.
TEST_F(EditorHandlers, GemTakenByAnArea) {
  Bubble& gem = at(4, 0);
  gem.setAttachment(BubbleAttachment::Gem, true);
  ASSERT_TRUE(gem.hasGem());
  gem.markType = MarkArea;
  gem.markDelay = 0;
  board_->removeBubbleWithEffect(&gem, 0);
  tick(2);
  EXPECT_EQ(ItemStarMeter::score, 50);
  tick(240);
  EXPECT_EQ(ItemStarMeter::score, 560);
  EXPECT_EQ(played("bd_isl_join"), 1);
}

// The windmill leaves a marked bubble as it is and turns a stone two rings away
// into a normal bubble of its colour 0.5 s later.
TEST_F(EditorHandlers, WindmillPaintsTwoRings) {
  at(4, 0).markDelay = 0;
  const BubbleColors marked = at(4, 0).color();
  place(BubbleTypes::Stone, 5, 0);
  board_->paintAreaOneColour(PlateIdx{3, 1});
  tick(29);
  EXPECT_EQ(at(5, 0).kind, static_cast<int>(BubbleTypes::Stone));
  tick(2);
  EXPECT_EQ(at(5, 0).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_EQ(at(4, 0).color(), marked);
  EXPECT_EQ(played("bd_lon_http"), 1);
}

// A paint bubble at the edge glasses only cells that exist: its own cell after 1/3 s, the ring after 1/2 s.
TEST_F(EditorHandlers, PaintAtTheEdge) {
  board_->turnAreaToGlass(PlateIdx{0, 0}, BubbleColors::Red);
  tick(19);
  EXPECT_EQ(at(0, 0).kind, static_cast<int>(BubbleTypes::Normal));
  tick(2);
  EXPECT_EQ(at(0, 0).kind, static_cast<int>(BubbleTypes::Crystal));
  EXPECT_EQ(at(1, 0).kind, static_cast<int>(BubbleTypes::Normal));
  tick(10);
  EXPECT_EQ(at(1, 0).kind, static_cast<int>(BubbleTypes::Crystal));
  EXPECT_EQ(at(0, 1).kind, static_cast<int>(BubbleTypes::Crystal));
  EXPECT_EQ(at(3, 0).kind, static_cast<int>(BubbleTypes::Normal)) << "three cells away";
}

// A hub in the corner turns only the two ring cells on the board: they swap, each keeping one bubble.
TEST_F(EditorHandlers, HubRingAtTheEdge) {
  place(BubbleTypes::Linked, 0, 0);
  Bubble* right = &at(1, 0);
  Bubble* below = &at(0, 1);
  ASSERT_TRUE(board_->advanceRotatingObjects());
  EXPECT_EQ(&at(1, 0), below);
  EXPECT_EQ(&at(0, 1), right);
  EXPECT_EQ(below->column, 1);
  EXPECT_EQ(below->row, 0);
  EXPECT_EQ(right->column, 0);
  EXPECT_EQ(right->row, 1);
  EXPECT_EQ(at(0, 0).kind, static_cast<int>(BubbleTypes::Linked));
  EXPECT_EQ(played("bd_lin_only"), 1);
}

// The glowworm booster with nothing to give adds no layer and plays no sound.
TEST_F(EditorHandlers, NoGlowwormsNoLayer) {
  board_->addGlowworms(0);
  EXPECT_EQ(childrenNamed("LayerBubbleAddGlowworm"), 0);
  EXPECT_EQ(played("bd_sli_algorithm"), 0);
  board_->addGlowworms(1);
  EXPECT_EQ(childrenNamed("LayerBubbleAddGlowworm"), 1);
}

}  // namespace
