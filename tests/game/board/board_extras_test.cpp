// Board extras at set-up: event tickets while timed events run and the colour
// help of a level played again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "game/merge/scene_merge.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::boardText;

class BoardExtras : public quillow::test::PlayLayerFixture {
 protected:
  // These statics outlive a test, so they return to a first attempt at difficulty 0 before the
  // base class tears down; otherwise one test's play count would change the colour help in the
  // next.
  void TearDown() override {
    LayerTreasureExpressSale::endTime = 0;
    LevelStore::difficulty = 0;
    LayerGameplay::levelPlayTimes = 1;
    PlayLayerFixture::TearDown();
  }
  // Only for cells known to hold a normal bubble: the conversion gives null for other kinds, and
  // the result is dereferenced unchecked.
  NormalBubble& normal(int column, int row) { return *at(column, row).asNormalBubble(); }
  // Takes a pointer to member so that one loop serves all the ticket fields. It counts bubbles,
  // not tickets: one bubble with 4 tickets adds 1. Empty slots and other kinds are skipped.
  int bubblesWith(std::int32_t NormalBubble::*field) {
    int n = 0;
    for (const BubbleRow& row : layer_->grid)
      for (const auto& bubble : row)
        if (const NormalBubble* plain = bubble ? bubble->asNormalBubble() : nullptr; plain && plain->*field != 0) ++n;
    return n;
  }
  // Marks the bubble as one whose colour the level drew at random.
  void randomColour(int column, int row) { at(column, row).setAttachment(BubbleAttachment::RandomColour, true); }
};

TEST_F(BoardExtras, NoRunningEventPlacesNoTicket) {
  build(boardText({"1 2 3 1 2 3 1 2 3 1 2 3", "1 2 3 1 2 3 1 2 3 1 2"}));
  layer_->placeEventTickets();
  for (auto field : {&NormalBubble::mergeTickets, &NormalBubble::magicPairTickets, &NormalBubble::wishWheelTickets,
                     &NormalBubble::treasureExpressTickets})
    EXPECT_EQ(bubblesWith(field), 0);
}

TEST_F(BoardExtras, ARunningEventPutsAtMostFiveTicketsAndFewerOnFewerPlainBubbles) {
  build(boardText({"1 2 3 1 2 3 1 2 3 1 2 3", "1 2 3 1 2 3 1 2 3 1 2", "3 2 1 3 2 1 3 2 1 3 2 1"}));
  setIntSetting("levelId", SceneMerge::kLowestLevel);  // the merge run starts with the first query
  layer_->placeEventTickets();
  EXPECT_EQ(bubblesWith(&NormalBubble::mergeTickets), 5);
  for (const BubbleRow& row : layer_->grid)
    for (const auto& bubble : row)
      if (const NormalBubble* plain = bubble ? bubble->asNormalBubble() : nullptr; plain && plain->mergeTickets != 0) {
        EXPECT_GE(plain->mergeTickets, 1);
        EXPECT_LE(plain->mergeTickets, 4);
      }
  EXPECT_EQ(bubblesWith(&NormalBubble::treasureExpressTickets), 0);
  EXPECT_EQ(at(0, 0).markDelay, -1.0f) << "no bubble stays reserved";

  layer_->removeFromParent();
  setIntSetting("levelId", 1);  // the play layer builds the sample level
  // Only the two bubbles of colour 1 can take a ticket here, fewer than the usual five, so placing
  // has to stop at 2.
  build(boardText({"1 1 17 17 17 17 17 17 17 17 17 17"}));
  setIntSetting("levelId", SceneMerge::kLowestLevel);
  // Identical draws keep pointing at the same choice, so this also shows that placing ends when
  // chance never offers a new bubble.
  setDraws(std::vector<int>(120000, 0));
  layer_->placeEventTickets();
  EXPECT_EQ(bubblesWith(&NormalBubble::mergeTickets), 2);
  EXPECT_EQ(at(0, 0).markDelay, -1.0f);
}

TEST_F(BoardExtras, ColourHelpChanceTable) {
  struct Case {
    int level;
    int plays;
    int difficulty;
    int chance;
  };
  // The level 1 rows come to ten times plays plus difficulty: 2 + 1 gives 30, while 8 + 0 would
  // give 80 and is cut to 70. At level 750 the same sum counts threefold, so 2 + 0 gives 6.
  const Case cases[] = {
      {1, 1, 0, 10},  {1, 2, 1, 30},  {250, 3, 1, 34}, {1, 8, 0, 70},  // capped at 70
      {750, 2, 0, 6}, {950, 2, 0, 6}, {700, 5, 2, 35}, {1, 1, 9, 70},  // past 700 the factor stays 3
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayerGameplay::colourHelpChance(c.level, c.plays, c.difficulty), c.chance)
        << c.level << " " << c.plays << " " << c.difficulty;
}

TEST_F(BoardExtras, FirstAttemptWithDifficultyZeroKeepsEveryColourAndDrawsNothing) {
  build(boardText({"2 1 2", "2 2"}));
  randomColour(1, 0);
  LayerGameplay::levelPlayTimes = 1;
  LevelStore::difficulty = 0;
  // Zero is below every positive chance, so any draw taken here would recolour the bubble. The
  // three left over at the end prove that none was taken.
  setDraws({0, 0, 0});
  layer_->applyColourHelp();
  EXPECT_EQ(normal(1, 0).colour, BubbleColors::Red);
  EXPECT_EQ(LayerGameplay::rands.size(), 3u);
}

TEST_F(BoardExtras, ARandomColourBubbleTakesItsNeighboursColourByOneDraw) {
  struct Case {
    int draw;
    BubbleColors second;
    BubbleColors after;
  };
  // Second play, difficulty 0, level 2: chance 20.
  const Case cases[] = {
      {19, BubbleColors::None, BubbleColors::Yellow},   // below the chance: the neighbours' colour
      {20, BubbleColors::None, BubbleColors::Red},      // not below: kept
      {119, BubbleColors::None, BubbleColors::Yellow},  // taken modulo 100
      {0, BubbleColors::Yellow, BubbleColors::Red},     // never its own second colour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    // All four neighbours of (1, 0) are yellow: two beside it and (0, 1) and (1, 1) below. The 3s
    // lie out of reach and cannot sway the choice.
    build(boardText({"2 1 2 3", "2 2 3"}));
    // Set after the build and before the help runs, because the chance depends on the level: 10
    // times 2 plays gives the 20 that draws 19 and 20 straddle.
    layer_->level = 2;
    randomColour(1, 0);
    normal(1, 0).secondColour = c.second;
    LayerGameplay::levelPlayTimes = 2;
    // The second number is a spare; it must still be there afterwards, even in the rows where the
    // colour is kept.
    setDraws({c.draw, 55});
    layer_->applyColourHelp();
    EXPECT_EQ(normal(1, 0).colour, c.after);
    EXPECT_EQ(LayerGameplay::rands.size(), 1u) << "one draw per random-colour bubble";
    EXPECT_EQ(at(1, 0).markDelay, -1.0f);
    // Each case builds its own layer, so the old one leaves the scene first.
    layer_->removeFromParent();
  }
}

}  // namespace
