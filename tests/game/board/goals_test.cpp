/*
 * Places bubbles on an almost empty play board, calls updateGoals() and checks the board summary
 * it rebuilds, its decision whether the level is won, and the count shown in the hud. A second
 * group follows collected gems and tickets: the gem is removed from the target count only when its
 * flight lands, so those tests queue the random draws first and then tick whole frames. Most
 * checks tick to just before an event and then just past it, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/counter_bubble.h"
#include "game/bubbles/kinds/mechanic_villain_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/bubbles/kinds/stone_bubble.h"
#include "game/bubbles/kinds/surprise_bubble.h"
#include "tests/support/log_capture.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::emptyBoardText;

// Matched as a substring by levelEnds(), so the log line may hold more text around it.
constexpr const char* kLevelEndLine = "level end";

class Goals : public quillow::test::PlayBoardFixture {
 protected:
  void SetUp() override {
    PlayBoardFixture::SetUp();
    // On level 4 a collected gem takes the plain flight with one random draw. The test for the
    // tibbo's fall switches to level 14, where a second draw comes first.
    LevelStore::setCurrentLevel(4);
    buildPlayBoard(emptyBoardText(8));
  }
  NormalBubble* normal(int column, int row, C colour = C::Red) {
    return place(column, row, NormalBubble::create(colour));
  }
  // Counts the level ends from the captured log, because goalReached is a flag and cannot show
  // whether the end ran twice.
  int levelEnds() const {
    int count = 0;
    for (const std::string& line : log_.lines())
      if (line.find(kLevelEndLine) != std::string::npos) ++count;
    return count;
  }
  // Captures lines for the whole test, so levelEnds() gives a running total and not the number
  // since the last call.
  testing_support::LogCapture log_;
};

TEST_F(Goals, ScanRebuildsTheBoardSummary) {
  // This bubble puts two colours into the summary, Red and its second colour Cyan, but counts once
  // towards the goal.
  NormalBubble* twoColour = normal(0, 0, C::Red);
  twoColour->secondColour = C::Cyan;
  normal(1, 0, C::Blue)->setAttachment(BubbleAttachment::Gem, true);
  normal(2, 0, C::Blue)->phantomState = kPhantomFaded;
  normal(3, 0, C::Green)->setAttachment(BubbleAttachment::Fly, true);
  place(4, 0, CounterBubble::create());
  place(6, 1, MirrorBossBubble::create(C::Yellow));
  MirrorBossPartBubble* part = place(5, 1, MirrorBossPartBubble::create(C::Red));
  // In mode 1 updateGoals() leaves goalReached alone, so the scan can run twice here without
  // ending the level.
  play_->levelMode = 1;
  play_->updateGoals();
  // The lowest bubbles stand in row 1, and the value is a number of rows and not an index, hence
  // 2.
  EXPECT_EQ(play_->lowestRowCount, 2);
  EXPECT_EQ(play_->boardColours, (std::set<C>{C::Red, C::Yellow, C::Green, C::Blue, C::Cyan}));
  EXPECT_EQ(play_->gemCount, 1);
  // The red, the blue with the gem and the green with the fly make 3. The faded phantom, the
  // counter, the boss and its part are left out.
  EXPECT_EQ(play_->goalCount, 3) << "solid normal bubbles only";
  EXPECT_EQ(play_->counterBubbles.size(), 1u);
  ASSERT_EQ(play_->mirrorBossBubbles.size(), 1u);
  // The part was created red. The scan copies the yellow of the boss next to it, so the order in
  // which the two were placed does not matter.
  EXPECT_EQ(part->colour, C::Yellow) << "a part shows its boss's colour";
  EXPECT_TRUE(play_->attachmentOnBoard[0]);
  EXPECT_FALSE(play_->attachmentOnBoard[19]);
  EXPECT_EQ(play_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Counter)], 1);
  EXPECT_EQ(play_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Rotor)], 0);
  // Every call starts afresh.
  place(4, 0, NormalBubble::create(C::Red));
  play_->updateGoals();
  EXPECT_TRUE(play_->counterBubbles.empty());
  EXPECT_EQ(play_->kindsOnBoard[static_cast<std::size_t>(BubbleTypes::Counter)], 0);
  // The red bubble that took the counter's cell raises the count from 3 to 4.
  EXPECT_EQ(play_->goalCount, 4);
  EXPECT_FALSE(play_->goalReached) << "the park mode finishes elsewhere";
}

TEST_F(Goals, BigConeBlasterOwnsTheCellsBelowUntilItGoes) {
  ConeBlasterBubble* cone = place(4, 2, ConeBlasterBubble::create());
  // With variant 3 the blaster at (4, 2) also covers the two cells touching it from below. Row 2
  // is even, so these are columns 3 and 4 of row 3.
  cone->variant = 3;
  normal(0, 0);
  normal(0, 4);
  play_->levelMode = 1;
  play_->updateGoals();
  EXPECT_EQ(cell(3, 3).kind, static_cast<int>(BubbleTypes::ConeBlasterTail));
  EXPECT_EQ(cell(4, 3).kind, static_cast<int>(BubbleTypes::ConeBlasterTail));
  // Replacing the upper half does not touch the tails. The next updateGoals() finds them without
  // an owner and turns them back into empty cells.
  place(4, 2, StoneBubble::create());
  play_->updateGoals();
  EXPECT_TRUE(cell(3, 3).isEmpty()) << "an orphan lower half is an empty cell again";
  EXPECT_TRUE(cell(4, 3).isEmpty());
}

TEST_F(Goals, ClearBoardModeEndsOnceHalfASecondAfterTheLastBubble) {
  normal(2, 3);
  play_->updateGoals();
  EXPECT_EQ(play_->hud->targetCount, 1);
  EXPECT_FALSE(play_->goalReached);
  // The bubble in row 3 hangs from nothing, so this call clears the board without a shot.
  play_->dropUnconnectedBubbles();
  play_->updateGoals();
  // A repeated call with the goal already reached must not schedule a second level end.
  play_->updateGoals();
  EXPECT_TRUE(play_->goalReached);
  EXPECT_EQ(play_->hud->targetCount, 0);
  // Half a second is 30 frames. After 29 nothing has been logged, after 31 the end has been logged
  // once, and another 60 frames add no second one.
  tick(29);
  EXPECT_EQ(levelEnds(), 0);
  tick(2);
  EXPECT_EQ(levelEnds(), 1) << log_.all();
  tick(60);
  EXPECT_EQ(levelEnds(), 1);
}

TEST_F(Goals, DecisionByMode) {
  struct Case {
    const char* name;
    int mode;
    int shotsLeft;
    bool gem;
    bool boss;
    bool surprise;
    bool met;
  };
  // Each board also holds a plain red bubble at (0, 0).
  const Case cases[] = {
      {"gems left", 2, 5, true, false, false, false},
      {"no gem left", 2, 5, false, false, false, true},
      {"a mirror boss left", 3, 5, false, true, false, false},
      {"no mirror boss", 3, 5, false, false, false, true},
      {"surprises left", 5, 5, false, false, true, false},
      {"no surprise left", 5, 5, false, false, false, true},
      {"surprises left, no shots", 5, 0, false, false, true, true},
      {"park", 1, 0, false, false, false, false},
      {"villain", 4, 0, false, false, false, false},
      {"defeat creature", 7, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    buildPlayBoard(emptyBoardText(8), c.mode);
    // Cleared by hand so that a case that was met cannot pass its result on to the next one.
    play_->goalReached = false;
    play_->shotsCounter->shotsLeft = c.shotsLeft;
    normal(0, 0);
    if (c.gem) normal(1, 0)->setAttachment(BubbleAttachment::Gem, true);
    if (c.boss) place(2, 0, MirrorBossBubble::create(C::Red));
    if (c.surprise) place(3, 0, SurpriseBubble::create());
    play_->updateGoals();
    EXPECT_EQ(play_->goalReached, c.met) << c.name;
  }
}

TEST_F(Goals, RotatingBoardEndsWhenThePivotStandsFree) {
  buildPlayBoard(emptyBoardText(12), 6);
  place(5, 6, MechanicVillainBubble::create());
  // The goal looks at the cells around this pivot. The red bubble at (0, 0) stays to the end and
  // does not hold the win back.
  play_->rotationPivot = PlateIdx{5, 6};
  play_->hud->setTargetCount(1);
  normal(6, 6);
  normal(0, 0);
  play_->updateGoals();
  EXPECT_FALSE(play_->goalReached);
  EXPECT_EQ(play_->hud->targetCount, 1);
  place(6, 6, StoneBubble::create());
  play_->updateGoals();
  EXPECT_FALSE(play_->goalReached) << "a stone still blocks the pivot";
  // Code 0 makes an empty cell, so the pivot has no neighbour left and the target falls from 1 to
  // 0.
  place(6, 6, Bubble::createFromCodes(0, 0, 6, 6));
  play_->updateGoals();
  EXPECT_TRUE(play_->goalReached);
  EXPECT_EQ(play_->hud->targetCount, 0);
}

// The fixed part of a gem's way is 0.3 + 0.43333334 + 0.3 s, about 1.0333 s or 62 frames. Draw 13
// adds 53 frames and gives 115, draw 0 adds 40 and gives 102.
class GoalItems : public Goals {
 protected:
  // Grow 0.3 s, shrink 0.43333334 s, wait 0.3 s, then the flight of (draw mod 20 + 40) frames.
  static int arrivalFrames(int draw) { return 62 + (draw % 20 + 40); }
};

TEST_F(GoalItems, GemCountsOnArrivalAndScoresOutsideTheKeywordSet) {
  struct Case {
    int levelSet;
    int score;
  };
  const Case cases[] = {{1, 0}, {4, 510}};
  for (const Case& c : cases) {
    buildPlayBoard(emptyBoardText(8), 0, 0, c.levelSet);
    // The score is static and would carry over from the case before.
    ItemStarMeter::score = 0;
    play_->hud->setTargetCount(3);
    NormalBubble* gem = normal(2, 2, C::Blue);
    gem->setAttachment(BubbleAttachment::Gem, true);
    setDraws({13});
    EXPECT_TRUE(play_->collectGoalItem(gem));
    EXPECT_TRUE(LayerGameplay::rands.empty()) << "one draw: the flight time";
    // At frame 113 of 115 the gem is still flying and neither count nor score has moved. Four more
    // frames take it past its arrival.
    tick(arrivalFrames(13) - 2);
    EXPECT_EQ(play_->hud->targetCount, 3) << c.levelSet;
    EXPECT_EQ(ItemStarMeter::score, 0);
    tick(4);
    EXPECT_EQ(play_->hud->targetCount, 2) << c.levelSet;
    EXPECT_EQ(ItemStarMeter::score, c.score);
  }
}

TEST_F(GoalItems, WithoutAGemOnlyTicketsGo) {
  NormalBubble* bubble = normal(2, 2, C::Blue);
  bubble->mergeTickets = 2;
  bubble->wishWheelTickets = 1;
  // False means that no gem was collected. The tickets are handed out all the same and cleared on
  // the bubble, so a second call cannot pay them twice.
  EXPECT_FALSE(play_->collectGoalItem(bubble));
  EXPECT_EQ(NodeMergeTicketCounter::levelTickets, 2);
  EXPECT_EQ(NodeWishWheelTickets::levelTickets, 1);
  EXPECT_EQ(NodeMagicPairTickets::levelTickets, 0);
  EXPECT_EQ(TreasureExpressTicket::levelTickets, 0);
  EXPECT_EQ(bubble->mergeTickets, 0);
  EXPECT_EQ(bubble->wishWheelTickets, 0);
  EXPECT_FALSE(play_->collectGoalItem(nullptr));
}

TEST_F(GoalItems, EveryNormalBubbleHandsItsTicketsOutOtherKindsNone) {
  NormalBubble* phantom = normal(2, 2, C::Blue);
  phantom->phantomState = kPhantomFaded;
  phantom->magicPairTickets = 1;
  phantom->treasureExpressTickets = 4;
  play_->giveEventCollectibles(phantom);
  EXPECT_EQ(NodeMagicPairTickets::levelTickets, 1) << "a faded phantom leaves the board for good";
  EXPECT_EQ(TreasureExpressTicket::levelTickets, 4);
  EXPECT_EQ(phantom->treasureExpressTickets, 0);
  // A stone adds nothing, so the total stays at the 1 that came from the phantom.
  play_->giveEventCollectibles(place(3, 2, StoneBubble::create()));
  EXPECT_EQ(NodeMagicPairTickets::levelTickets, 1);
}

TEST_F(GoalItems, DroppedGemFliesToo) {
  play_->levelMode = 2;
  play_->hud->setTargetCount(1);
  NormalBubble* gem = normal(2, 4, C::Blue);
  gem->setAttachment(BubbleAttachment::Gem, true);
  // The gem was placed after the board was built, so the row count is measured again before the
  // drop.
  play_->lowestRowCount = play_->countRowsToLowestBubble();
  setDraws({0});
  play_->dropUnconnectedBubbles();
  EXPECT_TRUE(cell(2, 4).isEmpty());
  tick(arrivalFrames(0) + 2);
  EXPECT_EQ(play_->hud->targetCount, 0);
}

TEST_F(GoalItems, RescuedTibboInOddDecadesDrawsItsFallFirst) {
  LevelStore::setCurrentLevel(14);
  play_->hud->setTargetCount(2);
  NormalBubble* gem = normal(2, 2, C::Blue);
  gem->setAttachment(BubbleAttachment::Gem, true);
  // Both draws are taken inside collectGoalItem(), 100 for the fall and then 7 for the flight,
  // which lasts 7 + 40 = 47 frames.
  setDraws({100, 7});
  EXPECT_TRUE(play_->collectGoalItem(gem));
  EXPECT_TRUE(LayerGameplay::rands.empty());
  // The tibbo's gem is the last node added to the layer; its star comes off when the flight starts.
  const engine::RefPtr<engine::Node> item(play_->getChildren().back());
  EXPECT_NE(item->getChildByName("Sprite_gem_star"), nullptr);
  EXPECT_FLOAT_EQ(item->getScaleX(), play_->bubbleScale);
  // Wait 0.8333333 s, then the flight of 47 frames.
  tick(51);
  EXPECT_EQ(item->getChildByName("Sprite_gem_star"), nullptr);
  // The wait of 50 frames and the flight of 47 end at frame 97. This stops at frame 95, and the
  // next 4 frames carry the gem in.
  tick(47 - 3);
  EXPECT_EQ(play_->hud->targetCount, 2);
  tick(4);
  EXPECT_EQ(play_->hud->targetCount, 1);
}

}  // namespace
