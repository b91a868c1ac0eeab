/*
 * Checks the shooter queue, where slot 0 of shooterBubbles is the bubble in the cannon and slot 1
 * the next one. Most tests drive one step by itself (refill, insertion, pop-in or the end of a
 * swap), with an invisible placeholder standing for a fired bubble; the last runs a whole shot up
 * to the refill. The queue ornament has to follow whichever bubble sits in the cannon, so several
 * checks look at its parent and visibility. Animated results are read only after enough frames
 * have been ticked.
 */
#include <gtest/gtest.h>

#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/core/settings.h"
#include "game/guide/layer_guide.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::boardText;
using quillow::test::checkBoardInvariant;
using quillow::test::PlayLayerFixture;

const std::string kBoard = boardText({"1 1 0 2 2 1 3 3 4 4 5 5"});

class ShooterQueueDisplay : public PlayLayerFixture {
 protected:
  // What a shot leaves in the cannon: an invisible placeholder carrying the ornament.
  void shootCannonBubble() {
    Bubble* placeholder = Bubble::createFromCodes(0, 0, 0, 0);
    layer_->addChild(placeholder);
    placeholder->setVisible(false);
    if (layer_->shooterQueueOrnament) {
      // Moved over before the old bubble leaves. A node has one parent at a time, so it is
      // detached first, and the layer's own reference keeps it alive in between.
      layer_->shooterQueueOrnament->removeFromParentAndCleanup(false);
      placeholder->addChild(layer_->shooterQueueOrnament.get());
    }
    layer_->shooterBubbles.front()->removeFromParent();
    layer_->shooterBubbles.front() = placeholder;
  }
};

TEST_F(ShooterQueueDisplay, RefillJumpsTheNextBubbleIntoTheCannon) {
  struct Case {
    const char* name;
    bool cannonVisible;
    int shotsLeft;
    bool goalsMetDuringJump;
  };
  const Case cases[] = {
      {"no shot was made", true, 10, false},
      {"a shot was made", false, 10, false},
      {"one shot left", false, 1, false},
      {"goals met during the jump", false, 10, true},
  };
  for (const Case& c : cases) {
    build(kBoard);
    layer_->shotsCounter->shotsLeft = c.shotsLeft;
    engine::RefPtr<Bubble> first = layer_->shooterBubbles[0];
    engine::RefPtr<Bubble> next = layer_->shooterBubbles[1];
    engine::RefPtr<engine::Node> ornament = layer_->shooterQueueOrnament;
    // The refill tells a fired cannon by its invisible bubble; a visible one means no shot was
    // made, and the queue stays as it is.
    if (!c.cannonVisible) shootCannonBubble();
    layer_->refillShooterQueue(0);
    if (c.cannonVisible) {
      EXPECT_EQ(layer_->shooterBubbles[0], first) << c.name << ": nothing happens";
      EXPECT_EQ(layer_->shooterBubbles[1], next) << c.name;
      continue;
    }
    ASSERT_EQ(layer_->shooterBubbles.size(), 2u) << c.name;
    EXPECT_EQ(layer_->shooterBubbles[0], next) << c.name;
    if (ornament) {
      EXPECT_EQ(ornament->getParent(), next.get()) << c.name << ": the same ornament, moved";
      EXPECT_FALSE(ornament->isVisible()) << c.name << ": hidden during the jump";
    }
    EXPECT_EQ(next->getPosition(), LayerGameplay::bottomBubblePoses[1]) << c.name << ": the jump starts at slot 1";
    // Set after the refill has begun, so the bubble can be hidden only by a check made during or
    // after the jump.
    if (c.goalsMetDuringJump) layer_->goalReached = true;
    tick(13);
    EXPECT_EQ(next->getPosition(), LayerGameplay::bottomBubblePoses[0]) << c.name;
    EXPECT_FLOAT_EQ(next->getScaleX(), layer_->bubbleScale) << c.name;
    EXPECT_EQ(next->isVisible(), !c.goalsMetDuringJump) << c.name;
    if (ornament) {
      EXPECT_TRUE(ornament->isVisible()) << c.name;
    }
    Bubble* added = layer_->shooterBubbles[1].get();
    EXPECT_TRUE(added->isSolidNormal()) << c.name;
    // With one shot left the bubble now in the cannon takes it, so the added one stays at scale 0;
    // otherwise it waits at 0.85 of the full size.
    EXPECT_FLOAT_EQ(added->getScaleX(), c.shotsLeft < 2 ? 0.0f : 0.85f * layer_->bubbleScale) << c.name;
  }
}

TEST_F(ShooterQueueDisplay, BubbleMadeDuringPlayGoesFirstAsOneMoreShot) {
  for (bool afterShot : {false, true}) {
    build(kBoard);
    layer_->shotsCounter->shotsLeft = 5;
    if (afterShot) shootCannonBubble();
    IceBallShotBubble* extra = IceBallShotBubble::create();
    layer_->addChild(extra);
    layer_->putBubbleInCannon(extra);
    // After a shot the new bubble replaces the invisible placeholder, so the size stays 2; without
    // one it goes in front of both and makes 3. The shot count rises from 5 to 6 either way.
    EXPECT_EQ(layer_->shooterBubbles.size(), afterShot ? 2u : 3u) << afterShot;
    EXPECT_EQ(layer_->shooterBubbles[0].get(), extra);
    EXPECT_EQ(extra->getPosition(), LayerGameplay::bottomBubblePoses[0]);
    EXPECT_EQ(layer_->shotsCounter->shotsLeft, 6);
    if (layer_->shooterQueueOrnament) {
      EXPECT_EQ(layer_->shooterQueueOrnament->getParent(), extra);
    }
  }
}

TEST_F(ShooterQueueDisplay, PopInRecoloursOnlyNormalBubblesAndSkipsTheNextWithoutShots) {
  build(kBoard);
  layer_->shotsCounter->shotsLeft = 1;
  RainbowBubble* special = RainbowBubble::create();
  layer_->addChild(special);
  layer_->shooterBubbles[0]->removeFromParent();
  layer_->shooterBubbles[0] = special;
  auto* next = layer_->shooterBubbles[1]->asNormalBubble();
  ASSERT_NE(next, nullptr);
  next->colour = BubbleColors::Cyan;
  const BubbleColors specialColour = special->color();
  // Green is the only colour on offer, so a recoloured bubble must turn from cyan to green, and at
  // once, before the delay has run.
  LevelStore::orderColors = {BubbleColors::Green};
  layer_->showShooterBubbles(0.5f, true);
  EXPECT_EQ(special->color(), specialColour);
  EXPECT_EQ(next->colour, BubbleColors::Green);
  EXPECT_EQ(special->getScaleX(), 0.0f);
  // The 0.5 s delay is 30 frames at 60 a second; 21 more cover the pop-in.
  tick(30 + 21);
  EXPECT_FLOAT_EQ(special->getScaleX(), layer_->bubbleScale);
  EXPECT_EQ(next->getScaleX(), 0.0f) << "one shot left: the next bubble is not shown";
  tick(40);
  if (layer_->shooterRingTimeline) {
    EXPECT_EQ(layer_->shooterRingTimeline->getCurrentFrame(), 52);
  }
}

TEST_F(ShooterQueueDisplay, FirstBoardGuideOnlyOnItsLevel) {
  struct Case {
    int level;
    int levelSet;
    bool offered;
  };
  // In level set 1 the guide belongs to level 2, in set 4 to level 3; the other rows are near
  // misses.
  const Case cases[] = {{1, 1, false}, {2, 1, true}, {3, 1, false}, {2, 4, false}, {3, 4, true}};
  for (const Case& c : cases) {
    // An offer writes 1 here, so it is cleared for each case; otherwise the row after an offered
    // one could read the old 1.
    setIntSetting("bubble_guide", 0);
    build(kBoard, 0, c.levelSet);
    layer_->level = c.level;
    layer_->showShooterBubbles(0, false);
    tick(25);
    EXPECT_EQ(getIntSetting("bubble_guide", 0), c.offered ? 1 : 0) << c.level << " in set " << c.levelSet;
    EXPECT_EQ(layer_->guideLayer->isVisible(), c.offered) << c.level << " in set " << c.levelSet;
  }
}

TEST_F(ShooterQueueDisplay, SwapEndShowsTheOrnamentAgain) {
  build(kBoard);
  ASSERT_TRUE(layer_->shooterQueueOrnament);
  layer_->shooterQueueOrnament->setVisible(false);
  layer_->finishSwapIntoCannon();
  EXPECT_TRUE(layer_->shooterQueueOrnament->isVisible());
}

// Aim, shoot, pop, drop, refill: the whole road of one shot on a small board.
TEST_F(ShooterQueueDisplay, OneShotEndToEnd) {
  // Blues at (8, 0) and (9, 0); the green at (8, 2) hangs only from the cell the shot takes.
  build(boardText({"1 1 0 2 2 1 3 3 4 4 5 5", "", "0 0 0 0 0 0 0 0 3"}));
  layer_->shotsCounter->shotsLeft = 10;
  auto* cannon = layer_->shooterBubbles[0]->asNormalBubble();
  ASSERT_NE(cannon, nullptr);
  // Blue like the two bubbles above the target, so the shot completes a group of three.
  cannon->colour = BubbleColors::Blue;
  const PlateIdx target{8, 1};
  const engine::Vec2 end = layer_->cellToPosition(target);
  // The cannon is put 600 units straight below the target cell, so the path needs no wall bounce
  // and two aim points describe it.
  LayerGameplay::bottomBubblePoses = {end - engine::Vec2(0, 600), end - engine::Vec2(100, 600),
                                      end - engine::Vec2(200, 600)};
  layer_->shooterBubbles[0]->setPosition(LayerGameplay::bottomBubblePoses[0]);
  // Path, landing cell and flag are written by hand in place of a touch that aims.
  layer_->aimPoints = {LayerGameplay::bottomBubblePoses[0], end};
  layer_->landingCell = target;
  layer_->aimLeftBoard = false;
  engine::RefPtr<Bubble> next = layer_->shooterBubbles[1];
  layer_->tryShoot();
  EXPECT_TRUE(layer_->touchGate->isEnabled()) << "closed while the shot is under way";
  tick(120);
  EXPECT_TRUE(at(8, 0).isEmpty());
  EXPECT_TRUE(at(9, 0).isEmpty());
  EXPECT_TRUE(at(8, 1).isEmpty()) << "the shot popped with its group";
  EXPECT_TRUE(at(8, 2).isEmpty()) << "the green dropped";
  EXPECT_EQ(played("bd_ven_shared"), 1);
  EXPECT_EQ(played("bd_exa_canadian"), 3);
  EXPECT_EQ(ItemStarMeter::score, 3 * 20 + 30) << "three popped, one dropped";
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, 9);
  EXPECT_EQ(layer_->shooterBubbles[0], next) << "refilled";
  EXPECT_TRUE(next->isVisible());
  EXPECT_FALSE(layer_->touchGate->isEnabled()) << "open for the next shot";
  // A delay of 0 or more is a mark, and the turn must leave none on the board.
  for (const BubbleRow& row : layer_->grid)
    for (const engine::RefPtr<Bubble>& bubble : row) EXPECT_LT(bubble->markDelay, 0.0f);
  EXPECT_EQ(checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "");
}

}  // namespace
