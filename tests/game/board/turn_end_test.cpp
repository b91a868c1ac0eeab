/*
 * Checks what happens between a shot and the next one: scrolling, worms, boss routes, pending
 * elves, flies and the offer to continue. start() builds a board from text and lets the level
 * opening play out, then a test arranges the cells and calls one step of the turn end. Most timing
 * checks go through framesUntilOpen, which closes the touch gate, runs the step and counts frames
 * until the gate opens. Expected times are in seconds and turned into frames of the 60 Hz tick,
 * with one frame of tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/colour_token_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/skull_bubble.h"
#include "game/bubbles/kinds/worm_bubble.h"
#include "game/core/name_table.h"
#include "game/level/level_store.h"
#include "game/play/node_shots_counter.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::boardText;
using quillow::test::PlayLayerFixture;

// The rows hold 12, 11 and 6 bubbles, so row 2 is empty from column 6 on. The worm and boss tests
// use that gap.
const std::string kThreeRows = boardText({"1 2 3 1 2 3 1 2 3 1 2 3", "2 3 1 2 3 1 2 3 1 2 3", "3 1 2 3 1 2"});

class TurnEnd : public PlayLayerFixture {
 protected:
  // The board of the text, once the level start has opened it and the shooter is shown.
  LayerGameplay& start(const std::string& text, int mode = 0) {
    // 120 frames are two seconds on the 60 Hz tick. The ten shots are set afterwards so that a
    // turn end does not run into the out-of-moves case, which a test sets up itself.
    build(text, mode);
    tick(120);
    if (layer_->shotsCounter) layer_->shotsCounter->shotsLeft = 10;
    return *layer_;
  }
  void TearDown() override {
    // The defeat data is static and outlives the layer, so the boss position and routes of one
    // test would otherwise reach the next.
    LevelStore::defeatData = DefeatData{};
    PlayLayerFixture::TearDown();
  }
  // Closes the board as a shot does and runs the step; the frames until the move ends and it opens again.
  template <typename Step>
  int framesUntilOpen(Step step, int limit = 300) {
    // An enabled gate means a closed board. It is enabled before the step because a gate that was
    // already open would end the count at once. The default limit of 300 frames is five seconds.
    layer_->touchGate->setEnabled(true);
    step();
    return tickUntil([this] { return !layer_->touchGate->isEnabled(); }, limit);
  }
  int continueOffers() const {
    const std::string name = getNameById(305);
    int n = 0;
    for (engine::Node* child : scene_->getChildren())
      if (child->getName() == name) ++n;
    return n;
  }
  // Every bubble shifted up, as the rows stand before a scroll.
  void liftBubbles(float dy) {
    // The position is worked out from the cell and not from where the bubble is, so repeated calls
    // do not add up.
    for (BubbleRow& row : layer_->grid)
      for (engine::RefPtr<Bubble>& bubble : row)
        bubble->setPosition(layer_->cellToPosition(PlateIdx{bubble->column, bubble->row}) + engine::Vec2{0, dy});
  }
};

// Frames on the 60 Hz tick for a wait in seconds, with the frame the step runs in.
int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.999f); }

TEST_F(TurnEnd, CheckBeforeNextTurnTakesTheFirstMatchingCase) {
  struct Case {
    const char* what;
    bool changedCell;
    bool afterRemoval;
    int removals;
    float endsAfter;
  };
  // In the first case the 0.41666666 s wait for the re-test comes before the usual 0.2 s: 25 + 12
  // = 37 frames. The other three cases end after the 12 frames alone.
  const Case cases[] = {
      {"changed cells are re-tested first", true, true, 1, 0.41666666f + 0.2f},
      {"not after a removal: the turn ends", false, false, 1, 0.2f},
      {"a second removal of the shot: the turn ends", false, true, 2, 0.2f},
      {"no object rotates: the turn ends", false, true, 1, 0.2f},
  };
  for (const Case& c : cases) {
    // A fresh board for each case keeps changed cells and the removal count from carrying over.
    start(kThreeRows);
    if (c.changedCell) layer_->changedCells.push_back(PlateIdx{0, 0});
    layer_->shotRemovalCount = c.removals;
    const int took = framesUntilOpen([&] { layer_->checkBeforeNextTurn(c.afterRemoval); });
    EXPECT_NEAR(took, frames(c.endsAfter), 1) << c.what;
  }
}

TEST_F(TurnEnd, AFlyWithNoFreeCellStaysButStillCostsTheWait) {
  start(kThreeRows);
  // Every row full and nothing connected: no cell by colour, no landing cell, no free top cell.
  for (int r = 3; r < layer_->rowCount; ++r)
    for (int c = 0; c < layer_->columnCount; ++c) {
      NormalBubble* filler = NormalBubble::create(BubbleColors::Red);
      layer_->bubbleLayer->addChild(filler);
      layer_->setBubbleAt(PlateIdx{c, r}, filler, true);
    }
  // Row 2 of the text is partly empty, so its remaining cells are filled as well. One free cell
  // would give the fly somewhere to go.
  for (int c = 0; c < layer_->columnCount; ++c)
    if (at(c, 2).isEmpty()) {
      NormalBubble* filler = NormalBubble::create(BubbleColors::Red);
      layer_->bubbleLayer->addChild(filler);
      layer_->setBubbleAt(PlateIdx{c, 2}, filler, true);
    }
  // This runs after the fillers are in place, so that they too count as not connected.
  for (BubbleRow& row : layer_->grid)
    for (engine::RefPtr<Bubble>& bubble : row) bubble->connectState = 0;
  Bubble* fly = &at(4, 1);
  fly->setAttachment(BubbleAttachment::Fly, true);
  // The board-wide flag is set by hand together with the bubble's own attachment.
  layer_->attachmentOnBoard[static_cast<std::size_t>(BubbleAttachment::Fly)] = true;

  const int withFly = framesUntilOpen([this] { layer_->checkBeforeNextTurn(true); });
  EXPECT_EQ(&at(4, 1), fly) << "it stays in its cell";
  EXPECT_EQ(fly->connectState, 1) << "and moves no more this turn";
  // The fly's 0.85 s is spent although it did not move: with the closing 0.2 s that makes 1.05 s,
  // or 63 frames.
  EXPECT_NEAR(withFly, frames(0.85f + 0.2f), 1);
}

TEST_F(TurnEnd, RunTurnEndWaitsForScrollAndWorms) {
  struct Case {
    const char* what;
    float lift;
    bool worm;
    float endsAfter;
  };
  // The waits replace the shortest end and are not added to it: a scroll of 1 s ends after 60
  // frames, not 72, and the worm's 0.73333335 s after 44.
  const Case cases[] = {
      {"nothing moves: the shortest end", 0, false, 0.2f},
      {"a scroll of 1 s: the end after it", 390, false, 1.0f},
      {"a worm that spat: 0.73333335 s more", 0, true, 0.73333335f},
  };
  for (const Case& c : cases) {
    start(kThreeRows);
    if (c.lift != 0) liftBubbles(c.lift);
    if (c.worm) {
      WormBubble* worm = WormBubble::create();
      worm->variant = true;
      layer_->bubbleLayer->addChild(worm);
      layer_->setBubbleAt(PlateIdx{0, 2}, worm, true);
    }
    const int took = framesUntilOpen([this] { layer_->runTurnEnd(); });
    EXPECT_NEAR(took, frames(c.endsAfter), 1) << c.what;
  }
}

// Pending elves on a still board fly off no sooner than 0.25 s after the turn end starts.
TEST_F(TurnEnd, RunTurnEndLaunchesPendingElvesAfterAQuarterSecond) {
  start(kThreeRows);
  // The elf has no parent and no target is prepared, since the test watches just the moment the
  // list is emptied, 15 frames in.
  layer_->pendingElves.emplace_back(engine::Node::create());
  layer_->runTurnEnd();
  const int took = tickUntil([this] { return layer_->pendingElves.empty(); }, 60);
  EXPECT_NEAR(took, frames(0.25f), 1);
}

TEST_F(TurnEnd, WormSpitsTowardsTheGapAndShiftsTheBubblesBetween) {
  start(kThreeRows);
  WormBubble* worm = WormBubble::create();
  worm->variant = true;
  layer_->bubbleLayer->addChild(worm);
  layer_->setBubbleAt(PlateIdx{0, 2}, worm, true);
  // The pointers are taken before the spit, so the checks can follow the same bubbles: column 1
  // moves to 2 and column 5 moves to 6, the former gap.
  Bubble* first = &at(1, 2);
  Bubble* last = &at(5, 2);
  ASSERT_TRUE(at(6, 2).isEmpty());
  ASSERT_TRUE(layer_->spitWormBubbles(0));
  EXPECT_EQ(&at(2, 2), first);
  EXPECT_EQ(&at(6, 2), last);
  EXPECT_EQ(at(1, 2).kind, static_cast<int>(BubbleTypes::Normal));
  EXPECT_NE(&at(1, 2), first) << "a new bubble next to the worm";
  // One second lets the shifted bubbles reach their cells before positions and cells are compared.
  tick(60);
  EXPECT_EQ(quillow::test::checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "");
  EXPECT_EQ(played("bd_mat_address_of"), 1);
}

TEST_F(TurnEnd, OnMovesUsedUpPraisesOpensAndOffersToContinueOnce) {
  start(kThreeRows);
  ASSERT_TRUE(layer_->shotsCounter);
  layer_->updateGoals();
  const int goals = layer_->goalCount;
  // The praise needs more than 30 cleared, measured as goalCountCopy minus goalCount: 30 stays
  // silent and 31 plays the sound once.
  for (int cleared : {30, 31}) {
    engine::Audio::getInstance()->clearRecord();
    layer_->goalCountCopy = goals + cleared;
    layer_->onMovesUsedUp(true);
    EXPECT_EQ(played("bd_com_defer"), cleared > 30 ? 1 : 0) << cleared;
  }
  EXPECT_EQ(continueOffers(), 0);

  // Equal counts mean nothing was cleared, so no praise mixes into the checks that follow.
  layer_->goalCountCopy = goals;
  layer_->shotsCounter->shotsLeft = 0;
  layer_->goalReached = true;
  layer_->touchGate->setEnabled(true);
  layer_->onMovesUsedUp(true);
  EXPECT_FALSE(layer_->touchGate->isEnabled()) << "the board opens";
  EXPECT_FALSE(layer_->outOfMoves) << "a reached goal stops before the shots count";
  EXPECT_EQ(continueOffers(), 0);

  layer_->goalReached = false;
  // The second call must not add another offer while the first one is on the scene.
  layer_->onMovesUsedUp(true);
  layer_->onMovesUsedUp(true);
  EXPECT_TRUE(layer_->outOfMoves);
  EXPECT_EQ(continueOffers(), 1);
}

TEST_F(TurnEnd, BossRoutesAdvanceUntilNoGapIsLeft) {
  start(kThreeRows, 4);
  SkullBubble* skull = SkullBubble::create();
  layer_->bubbleLayer->addChild(skull);
  layer_->setBubbleAt(PlateIdx{8, 2}, skull, true);
  BossBubble* boss = BossBubble::create();
  layer_->bubbleLayer->addChild(boss);
  layer_->setBubbleAt(PlateIdx{2, 0}, boss, true);
  // The position has to name the cell where the boss was just placed.
  LevelStore::defeatData.bossPos = GridPoint{2, 0};
  // Skull, then two cells of row 2 and two empty cells of row 3.
  LevelStore::defeatData.throwPaths = {{{8, 2}, {7, 2}, {6, 2}, {6, 3}, {5, 3}}};
  // Row 2 ends at column 5 and row 3 is empty, so all four cells after the skull are gaps.
  ASSERT_TRUE(layer_->hasBrokenBossRoute());

  const int took = framesUntilOpen([&] {
    // The skull is checked inside the step because it is open as soon as runTurnEnd returns,
    // before a frame has passed.
    layer_->runTurnEnd();
    EXPECT_EQ(skull->isOpen, 1) << "the skull opens while its route moves";
  });
  EXPECT_GT(took, 0);
  EXPECT_FALSE(layer_->hasBrokenBossRoute());
  for (PlateIdx cell : {PlateIdx{7, 2}, PlateIdx{6, 2}, PlateIdx{6, 3}, PlateIdx{5, 3}})
    EXPECT_FALSE(at(cell.column, cell.row).isEmpty()) << cell.column << ", " << cell.row;
  EXPECT_EQ(skull->isOpen, 0) << "and closes once no gap is left";
  EXPECT_EQ(quillow::test::checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "");
}

TEST_F(TurnEnd, ScrollDurationsByDistance) {
  struct Case {
    float lift;
    float seconds;
  };
  // A lift of 10 takes no time and one of 39 takes 0.3 s. The long lifts run at 390 units a
  // second, so 780 takes 2 s.
  const Case cases[] = {{0, 0}, {10, 0}, {39, 0.3f}, {390, 1.0f}, {780, 2.0f}};
  for (const Case& c : cases) {
    start(kThreeRows);
    liftBubbles(c.lift);
    EXPECT_NEAR(layer_->moveRowsIntoPlace(), c.seconds, 1e-5f) << c.lift;
    tick(frames(c.seconds) + 1);
    EXPECT_FALSE(layer_->rowsOffPlace()) << c.lift;
  }
}

TEST_F(TurnEnd, ScrolledColourTokensFloatOffTheTop) {
  // At distance 0 the token already stands at its target while the other bubbles are lifted by
  // 390. At 200 the token alone has to move.
  for (float distance : {0.0f, 200.0f}) {
    const std::string full = "1 2 3 1 2 3 1 2 3 1 2 3";
    start(boardText({full, full, full, full, full, "", "", "", "", "", "", "", "", "", "", ""}));
    // The search goes down from the first empty row to a cell whose y is below 521, which the
    // token needs as its target.
    int row = 5;
    while (row + 1 < layer_->rowCount && layer_->cellToPosition(PlateIdx{0, row}).y >= 521) ++row;
    const PlateIdx cell{0, row};
    const engine::Vec2 target = layer_->cellToPosition(cell);
    ASSERT_LT(target.y, 521);
    // The lift comes before the token is placed, since it would move the token too.
    liftBubbles(distance == 0 ? 390 : 0);
    // The reference keeps the token alive after it leaves the board, so its parent can still be
    // read at the end.
    engine::RefPtr<ColourTokenBubble> token(ColourTokenBubble::create(BubbleColors::Blue));
    layer_->bubbleLayer->addChild(token.get());
    layer_->setBubbleAt(cell, token.get(), true);
    token->setPosition(target + engine::Vec2{0, distance});
    layer_->moveRowsIntoPlace();
    EXPECT_TRUE(at(0, row).isEmpty()) << distance;
    EXPECT_EQ(token->getLocalZOrder(), 100);
    tick(frames(0.3f));
    if (distance == 0) {
      EXPECT_GT(token->getPosition().y, target.y) << "a token that does not move floats at once";
    }
    tick(frames(1.1f + 1.0f + 0.3f));
    EXPECT_EQ(token->getParent(), nullptr) << distance;
  }
}

TEST_F(TurnEnd, BoardFrameFollowsTheScroll) {
  for (int mode : {0, 6}) {
    start(kThreeRows);
    layer_->levelMode = mode;
    if (!layer_->boardFrame) {
      layer_->boardFrame = engine::Node::create();
      layer_->addChild(layer_->boardFrame.get());
    }
    // The frame starts away from both expected places, so a frame that is never moved fails the
    // check.
    layer_->boardFrame->setPosition(0, 0);
    liftBubbles(100);
    const float d = layer_->moveRowsIntoPlace();
    tick(frames(d) + 1);
    // Mode 6 has a fixed place for the frame; mode 0 puts it on the top line.
    const engine::Vec2 expected = mode == 6 ? engine::Vec2{360, 5500} : layer_->topLinePosition();
    EXPECT_NEAR(layer_->boardFrame->getPosition().x, expected.x, 1e-3f) << mode;
    EXPECT_NEAR(layer_->boardFrame->getPosition().y, expected.y, 1e-3f) << mode;
  }
}

}  // namespace
