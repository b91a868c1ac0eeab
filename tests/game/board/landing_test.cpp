/*
 * Lands shots on a small play board and follows the turn that comes of each: removal or miss,
 * sounds, combo, shots left and the step to the next turn. The land helper puts the layer in the
 * state a flight ends in and calls landShotBubble; tick then runs the delayed removals and
 * effects. Turns are counted from log lines, so the LogCapture must exist before the shot lands.
 * Tests that loop over a table call build for each case, so every case starts on a new board.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/system/random.h"
#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/black_hole_bubble.h"
#include "game/bubbles/kinds/man_eater_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/bubbles/kinds/thorn_bubble.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/core/settings.h"
#include "tests/game/board/play_layer_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::boardText;
using quillow::test::checkBoardInvariant;
using quillow::test::PlayLayerFixture;

// Reds at (0, 0) and (1, 0): a red shot landing at (2, 0) makes three. A lone red
// at (5, 0): a red shot at (4, 1) makes a pair with it and touches nothing else.
const std::string kTwoReds = boardText({"1 1 0 2 2 1 3 3 4 4 5 5"});
constexpr PlateIdx kThirdRed{2, 0};
constexpr PlateIdx kPairCell{4, 1};

class Landing : public PlayLayerFixture {
 protected:
  // A shot of the kind arrives at the cell: the flight's end, without the flight.
  Bubble* land(PlateIdx cell, Bubble* shot) {
    layer_->bubbleLayer->addChild(shot);
    shot->setScale(layer_->bubbleScale);
    shot->setPosition(layer_->cellToPosition(cell));
    shot->refresh();
    // The cell isn't passed to landShotBubble, so landingCell must hold it before the call.
    // aimLeftBoard has to be false as well, or the shot would be handled as one that flew off the
    // board.
    layer_->landingCell = cell;
    layer_->aimLeftBoard = false;
    layer_->shooterBubbles[0]->setVisible(false);  // the shot left the cannon
    layer_->landShotBubble(shot);
    return shot;
  }
  Bubble* landRed(PlateIdx cell) { return land(cell, NormalBubble::create(BubbleColors::Red)); }
  // How often the turn went on: the least turn end says so once each time.
  static int turnsContinued(const testing_support::LogCapture& log) {
    // Matches part of the log text, so rewording that message would turn every count into 0.
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& l) {
      return l.find("board: next turn") != std::string::npos;
    }));
  }
};

TEST_F(Landing, ThreeOfAColourAreRemovedAndTheTurnGoesOnOnce) {
  testing_support::LogCapture log;
  build(kTwoReds);
  landRed(kThirdRed);
  // Sound and combo are checked before any tick: the match is decided inside the landing call,
  // while the cells are looked at only after a further 60 steps, one second.
  EXPECT_EQ(played("bd_han_wide"), 1);
  EXPECT_EQ(layer_->comboCount, 1);
  tick(60);
  for (int c = 0; c < 3; ++c) EXPECT_TRUE(at(c, 0).isEmpty()) << c;
  EXPECT_EQ(ItemStarMeter::score, 60);
  EXPECT_EQ(turnsContinued(log), 1);
  EXPECT_EQ(played("bd_ass_stateless"), 0);
  EXPECT_EQ(checkBoardInvariant(*layer_, layer_->bubbleLayer.get()), "");
}

// The shot makes only a pair with the red at (5, 0), too few to be removed by colour, so the
// neighbour at (3, 1) decides the outcome. In the PopAssist row the pair goes because of that
// neighbour.
TEST_F(Landing, MissTableSoundsRemovalsAndOneContinuation) {
  struct Case {
    const char* name;
    BubbleTypes neighbour;    // put left of the landing cell; Empty leaves it free
    int blackHoleOrManEater;  // the check's answer for the cell before the shot lands
    const char* sound;
    bool shotStays;  // the shot is still in its cell once the turn has gone on
    bool pairStays;
  };
  const Case cases[] = {
      {"nothing touched", BubbleTypes::Empty, 0, "bd_ass_stateless", true, true},
      {"spiked", BubbleTypes::Thorn, 0, "bd_fix_both", false, true},
      {"pops its colour", BubbleTypes::PopAssist, 0, "bd_mir_garden", false, false},
      {"swallowed", BubbleTypes::BlackHole, -3, "bd_wor_candle", false, true},
      {"eaten", BubbleTypes::ManEater, -4, nullptr, false, true},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    build(kTwoReds);
    layer_->comboCount = 4;
    // The casts give all branches one type; pointers to different bubble classes would not compile
    // together in one conditional.
    Bubble* neighbour = c.neighbour == BubbleTypes::Thorn       ? static_cast<Bubble*>(ThornBubble::create())
                        : c.neighbour == BubbleTypes::PopAssist ? static_cast<Bubble*>(PopAssistBubble::create())
                        : c.neighbour == BubbleTypes::BlackHole ? static_cast<Bubble*>(BlackHoleBubble::create())
                        : c.neighbour == BubbleTypes::ManEater  ? static_cast<Bubble*>(ManEaterBubble::create())
                                                                : nullptr;
    if (neighbour != nullptr) {
      layer_->bubbleLayer->addChild(neighbour);
      layer_->setBubbleAt(PlateIdx{kPairCell.column - 1, kPairCell.row}, neighbour, true);
    }
    EXPECT_EQ(layer_->checkBlackHoleOrManEater(nullptr, kPairCell, false), c.blackHoleOrManEater) << c.name;
    landRed(kPairCell);
    if (c.sound != nullptr) {
      EXPECT_EQ(played(c.sound), 1) << c.name;
    }
    EXPECT_EQ(layer_->comboCount, 0) << c.name << ": a miss ends the combo";
    tick(90);
    EXPECT_EQ(turnsContinued(log), 1) << c.name << ": the turn goes on once";
    EXPECT_EQ(!at(kPairCell.column, kPairCell.row).isEmpty(), c.shotStays) << c.name;
    EXPECT_EQ(!at(5, 0).isEmpty(), c.pairStays) << c.name;
    EXPECT_FALSE(layer_->touchGate->isEnabled()) << c.name;
  }
}

TEST_F(Landing, FullManEaterBurstIsARemovalNotAMiss) {
  testing_support::LogCapture log;
  build(kTwoReds);
  layer_->comboCount = 1;
  auto* eater = ManEaterBubble::create();
  // One short of full, so this single shot sets off the burst. The combo then rises from 1 to 2
  // instead of falling to 0 as after a miss.
  eater->eatenCount = ManEaterBubble::kCapacity - 1;
  layer_->bubbleLayer->addChild(eater);
  layer_->setBubbleAt(PlateIdx{kPairCell.column - 1, kPairCell.row}, eater, true);
  landRed(kPairCell);
  EXPECT_EQ(played("bd_bra_happily"), 1);
  EXPECT_EQ(played("bd_ass_stateless"), 0);
  EXPECT_EQ(layer_->comboCount, 2) << "the burst's removal counts on the combo";
  // The burst goes off half a second after the bite, its area after it.
  tick(300);
  EXPECT_EQ(turnsContinued(log), 1);
}

TEST_F(Landing, SpecialBallRowsSoundRemoveTheShotAndCostNothing) {
  struct Case {
    int ball;
    Bubble* (*make)();
    const char* sound;
  };
  const Case cases[] = {
      {1, [] { return static_cast<Bubble*>(RainbowBubble::create()); }, "bd_mrs_video"},
      {-1, [] { return static_cast<Bubble*>(IceBallShotBubble::create()); }, "bd_cli_lvalue"},
  };
  for (const Case& c : cases) {
    testing_support::LogCapture log;
    build(kTwoReds);
    layer_->shotsCounter->shotsLeft = 10;
    // Ball 1 is armed before its shot lands, and that shot leaves the 10 shots untouched. -1
    // stands for no armed ball, and that shot brings 10 down to 9.
    if (c.ball >= 0) layer_->specialBallLayer->armSpecialBall(c.ball, false);
    engine::RefPtr<Bubble> shot(land(kPairCell, c.make()));
    EXPECT_EQ(played(c.sound), 1) << c.sound;
    EXPECT_EQ(shot->getParent(), nullptr) << c.sound << ": the shot is gone";
    EXPECT_TRUE(at(kPairCell.column, kPairCell.row).isEmpty()) << c.sound;
    EXPECT_EQ(layer_->shotsCounter->shotsLeft, c.ball >= 0 ? 10 : 9) << c.sound << ": only the kind-65 shot is a shot";
    tick(90);
    EXPECT_EQ(turnsContinued(log), 1) << c.sound;
    layer_->specialBallLayer->armSpecialBall(-1);
  }
}

TEST_F(Landing, VillainStartBossMocksAMissOnAnOddDraw) {
  struct Case {
    int draw;  // the landing's draw of the game's random source, % 2
    float bossColumn;
    int sounds;
  };
  // The sound needs both an odd draw and a boss position on the board: draw 1 with column 9 plays
  // it, while draw 0, or column 50 on a twelve-wide row, doesn't.
  const Case cases[] = {{1, 9, 1}, {0, 9, 0}, {1, 50, 0}};
  for (const Case& c : cases) {
    build(kTwoReds, 4);
    BossBubble* boss = BossBubble::create();
    layer_->bubbleLayer->addChild(boss);
    layer_->setBubbleAt(PlateIdx{9, 0}, boss, true);
    LevelStore::defeatData.bossPos = GridPoint{c.bossColumn, 0};
    unsigned int seed = 1;
    // Finds a seed whose first draw has the wanted parity. The search uses up that draw, so the
    // same seed is set again just before the landing; otherwise the landing would get the second
    // draw.
    for (;; ++seed) {
      engine::Random::seed(seed);
      if (engine::Random::next() % 2 == c.draw) break;
    }
    // A filled pool keeps the board's own draws from reseeding the random source.
    LayerGameplay::rands.assign(64, 7);
    engine::Random::seed(seed);
    landRed(kPairCell);
    EXPECT_EQ(played("bd_suc_inorder"), c.sounds) << c.draw << " " << c.bossColumn;
  }
  // This data is static and outlives the test, so it is reset for the tests that run after.
  LevelStore::defeatData = DefeatData{};
}

TEST_F(Landing, RotatingBoardSpinsAFifthOfASecondLater) {
  build(boardText({"1 1 2 2 3 3 4 4 5 5 2 2"}, 6), 6);
  layer_->rotationPivot = PlateIdx{6, 0};
  layer_->spinImpulse = 42;
  layer_->aimEndPoint = engine::Vec2(300, 400);
  landRed(PlateIdx{3, 1});
  // The spin is due at 0.2 s, which is step 12: after 11 steps it must still be 0, and after 13 it
  // must have begun.
  tick(11);
  EXPECT_EQ(layer_->rotationSpin, 0.0f);
  tick(2);
  EXPECT_GT(layer_->rotationSpin, 0.0f) << "spinning, already turning";
  EXPECT_NE(layer_->rotationAngle, 0.0f);
}

TEST_F(Landing, OffTheBoardShotGoesAndTheTurnStillEnds) {
  testing_support::LogCapture log;
  build(kTwoReds);
  layer_->shotsCounter->shotsLeft = 10;
  NormalBubble* shot = NormalBubble::create(BubbleColors::Red);
  engine::RefPtr<Bubble> keep(shot);
  layer_->bubbleLayer->addChild(shot);
  // The land helper can't be used here, as it clears this flag and gives the shot a cell.
  layer_->aimLeftBoard = true;
  layer_->landShotBubble(shot);
  EXPECT_EQ(shot->getParent(), nullptr);
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, 9) << "a shooter bubble shot away is spent";
  // Checked without a tick, so the turn must go on within the landing call itself.
  EXPECT_EQ(turnsContinued(log), 1);
}

TEST_F(Landing, PlayTimesStoredOnlyWhenTheyDiffer) {
  build(kTwoReds);
  LayerGameplay::levelPlayTimes = 3;
  // The stored 2 differs from the running 3, so the landing must write 3. The case of equal values
  // isn't exercised here.
  setIntSetting("level_play_times", 2);
  landRed(kPairCell);
  EXPECT_EQ(getIntSetting("level_play_times", 0), 3);
}

TEST_F(Landing, NeighbourCoversComeOffWithOneSound) {
  build(kTwoReds);
  // (4, 0) and (5, 0) both touch (4, 1), so two clouds come off in one landing and the sound must
  // still play only once.
  at(4, 0).setAttachment(BubbleAttachment::Cloud, true);
  at(5, 0).setAttachment(BubbleAttachment::Cloud, true);
  at(7, 0).setAttachment(BubbleAttachment::Cloud, true);
  landRed(kPairCell);
  EXPECT_FALSE(at(4, 0).hasAttachment(BubbleAttachment::Cloud));
  EXPECT_FALSE(at(5, 0).hasAttachment(BubbleAttachment::Cloud));
  EXPECT_TRUE(at(7, 0).hasAttachment(BubbleAttachment::Cloud)) << "not a neighbour";
  EXPECT_EQ(played("bd_che_topological"), 1);
}

}  // namespace
