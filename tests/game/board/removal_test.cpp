/*
 * Marks cells by hand, runs removeMarkedBubbles and checks what the removal does to the board over
 * time. A mark holds a wave and a type; the call returns the time the removal takes and empties
 * the cells of plain group bubbles at once, while their old nodes stay on screen until their wave
 * pops. Passing true also counts the combo and leads on to the end of the turn, passing false does
 * not. The last test calls giveBonusShots directly, without a removal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/bubbles/kinds/gift_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "tests/game/board/play_layer_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using quillow::test::PlayLayerFixture;

// A row of five red bubbles over an empty row: groups to mark by hand.
const std::string kRedRow = quillow::test::boardText({"1 1 1 1 1"});

class Removal : public PlayLayerFixture {};

// The returned time is the largest wave times the step. Wave 1 at 0.17 gives 0.17 s, wave 6 at the
// floor of 0.05 gives 0.3 s, and wave 2 at 0.1 gives 0.2 s.
TEST_F(Removal, WaveStepDelaysAndRemovalTime) {
  struct Case {
    const char* name;
    std::vector<float> marks;  // group marks of cells (0, 0), (1, 0), ...
    bool coneBlasters;
    float removalTime;
  };
  const Case cases[] = {
      {"marks 0, 1, 1: step 0.17", {0, 1, 1}, false, 0.17f},
      {"largest wave 6: the floor step", {0, 1, 2, 6}, false, 6 * 0.05f},
      {"cone blasters: 0.1", {0, 1, 2}, true, 0.2f},
  };
  for (const Case& c : cases) {
    build(kRedRow);
    for (std::size_t i = 0; i < c.marks.size(); ++i) mark(static_cast<int>(i), 0, c.marks[i], MarkGroup);
    // No cone blaster is placed: the count of the kind on the board is what selects the 0.1 step.
    layer_->kindsOnBoard[static_cast<int>(BubbleTypes::ConeBlaster)] = c.coneBlasters ? 1 : 0;
    EXPECT_NEAR(layer_->removeMarkedBubbles(false), c.removalTime, 1e-5f) << c.name;
    for (std::size_t i = 0; i < c.marks.size(); ++i)
      EXPECT_TRUE(at(static_cast<int>(i), 0).isEmpty()) << c.name << ": the cell empties at once";
  }
}

TEST_F(Removal, ExtraTimesByKindAndKind7Area) {
  build(quillow::test::boardText({"6 1 1"}));
  mark(0, 0, 0, MarkArea);  // the bottle
  mark(1, 0, 0, MarkGroup);
  // Both waves are 0, so the whole time is the bottle's extra.
  EXPECT_NEAR(layer_->removeMarkedBubbles(false), 1.1666666f, 1e-5f);
  build(kRedRow);
  mark(0, 0, 0.5f, MarkKind7Area);
  // The mark of 0.5 enters the sum as seconds and is not multiplied by a wave step.
  EXPECT_NEAR(layer_->removeMarkedBubbles(false), 0.5f + 1.3333334f, 1e-5f);
}

TEST_F(Removal, GroupPopsInWavesThenDropAndContinuationFollow) {
  // The yellow at (0, 1) hangs from (0, 0) and (1, 0) only.
  build(quillow::test::boardText({"1 1 1 1 1", "2"}));
  // Enabled first, so that the end of the turn shows as a change when it disables the gate again.
  layer_->touchGate->setEnabled(true);
  // The cells empty during the call, after which at() no longer returns these bubbles; the
  // references keep the old nodes at hand.
  engine::RefPtr<Bubble> first(&at(0, 0));
  engine::RefPtr<Bubble> second(&at(1, 0));
  mark(0, 0, 0, MarkGroup);
  mark(1, 0, 1, MarkGroup);
  mark(2, 0, 1, MarkGroup);
  layer_->removeMarkedBubbles(true);
  EXPECT_EQ(first->getParent(), layer_->bubbleLayer.get()) << "the old node stays on screen";
  tick(1);
  EXPECT_FALSE(first->isVisible()) << "delay 0";
  EXPECT_TRUE(second->isVisible());
  // 0.17 s is 10.2 frames.
  EXPECT_EQ(tickUntil([&] { return !second->isVisible(); }, 20), 10);
  // The drop comes 0.085 + 0.16666667 s = 15.1 frames after the call.
  EXPECT_NEAR(tickUntil([&] { return at(0, 1).isEmpty(); }, 20) + 11, 15.1, 1);
  // The continuation comes at 0.085 + 0.16666667 + 0.085 + 0.25 s = 35.2 frames after the call,
  // and the turn end opens the board 0.2 s (12 frames) later.
  const int frames = tickUntil([&] { return !layer_->touchGate->isEnabled(); }, 80);
  // The 16 is the frame of the drop, 11 frames up to the second pop and about 5 more, so the sum
  // counts from the call. A tick added above would shift both offsets.
  EXPECT_NEAR(frames + 16, 35.2 + 12, 1);
  EXPECT_EQ(ItemStarMeter::score, 3 * 20 + 30) << "level set 1: 20 per group bubble, 30 for the dropped one";
  EXPECT_EQ(played("bd_exa_canadian"), 3);
}

TEST_F(Removal, APopKnocksTheCoversOffItsNeighbours) {
  build(kRedRow);
  // The cloud at column 1 touches the popped bubble and the one at column 3 does not, which tells
  // a knock on the neighbours from one on the whole row.
  at(1, 0).setAttachment(BubbleAttachment::Cloud, true);
  at(3, 0).setAttachment(BubbleAttachment::Cloud, true);
  mark(0, 0, 0, MarkGroup);
  layer_->removeMarkedBubbles(false);
  tick(2);
  EXPECT_FALSE(at(1, 0).hasAttachment(BubbleAttachment::Cloud));
  EXPECT_TRUE(at(3, 0).hasAttachment(BubbleAttachment::Cloud)) << "not a neighbour";
  EXPECT_EQ(played("bd_che_topological"), 1);
}

TEST_F(Removal, ComboCoinsOnAShotsFirstRemovalOnly) {
  build(kRedRow);
  layer_->comboCount = 2;
  // Zero stands for a fresh shot. Its first removal raises the combo from 2 to 3 and pays 3 coins;
  // the second raises it to 4 and leaves the coins at 3.
  layer_->shotRemovalCount = 0;
  mark(0, 0, 0, MarkGroup);
  layer_->removeMarkedBubbles(true);
  EXPECT_EQ(layer_->comboCount, 3);
  EXPECT_EQ(LayerLevelHud::coinsCount, 3);
  mark(1, 0, 0, MarkGroup);
  layer_->removeMarkedBubbles(true);
  EXPECT_EQ(layer_->comboCount, 4);
  EXPECT_EQ(layer_->shotRemovalCount, 2);
  EXPECT_EQ(LayerLevelHud::coinsCount, 3) << "a second removal of the shot pays nothing";
  mark(2, 0, 0, MarkGroup);
  layer_->removeMarkedBubbles(false);
  EXPECT_EQ(layer_->comboCount, 4) << "a removal that does not end the turn counts nothing";
}

TEST_F(Removal, TwoColourBubbleLosesOneColourOnlyInLevelSets3And4) {
  for (int levelSet : {1, 4}) {
    build(quillow::test::boardText({"30 1 1"}), 0, levelSet);
    Bubble& redBlue = at(0, 0);
    engine::RefPtr<Bubble> keep(&redBlue);
    // The tag names the colour that matched, which the play board's group search writes on its
    // members. Marking by hand skips that search, so it is set here; red is then lost and blue
    // stays as the only colour.
    redBlue.setTag(static_cast<int>(BubbleColors::Red));
    mark(0, 0, 0, MarkGroup);
    layer_->removeMarkedBubbles(false);
    tick(2);
    if (levelSet == 4) {
      EXPECT_EQ(&at(0, 0), keep.get()) << "stays";
      EXPECT_EQ(keep->color(), BubbleColors::Blue);
      EXPECT_EQ(keep->asNormalBubble()->secondColour, BubbleColors::None);
      EXPECT_EQ(played("bd_exa_canadian"), 1);
    } else {
      EXPECT_TRUE(at(0, 0).isEmpty()) << "pops in level set 1";
    }
  }
}

TEST_F(Removal, GiftTurnsIntoABoosterAtOnceByBand) {
  struct Case {
    int draw;
    BubbleTypes kind;
  };
  // The draws 24 and 25 sit on either side of the first band's edge. 174 gives a Prop rather than
  // the BigBomb of 99, which fits bands that repeat every hundred, with 174 acting as 74.
  const Case cases[] = {
      {24, BubbleTypes::Bomb}, {25, BubbleTypes::Booster7}, {174, BubbleTypes::Prop}, {99, BubbleTypes::BigBomb}};
  for (const Case& c : cases) {
    build(kRedRow);
    GiftBubble* gift = GiftBubble::create();
    layer_->bubbleLayer->addChild(gift);
    layer_->setBubbleAt(PlateIdx{0, 0}, gift, true);
    // Wave 2 would put a pop well after the call, yet the kind is checked with no tick in between.
    mark(0, 0, 2, MarkGroup);
    setDraws({c.draw});
    layer_->removeMarkedBubbles(false);
    EXPECT_EQ(at(0, 0).kind, static_cast<int>(c.kind)) << c.draw << ": before the group's delays run out";
    EXPECT_EQ(played("bd_thi_tuple"), 1);
  }
}

TEST_F(Removal, DecorationsComeOffWithTheBubbleProtectionsKeepIt) {
  struct Case {
    const char* name;
    void (*decorate)(Bubble&);
    bool bubbleStays;
    const char* sound;
  };
  // Chain and dirt go together with their bubble. Bee cell, core and rope take the hit instead:
  // they come off and the bubble keeps its cell. A null sound means that none is checked.
  const Case cases[] = {
      {"chain", [](Bubble& b) { b.chain = true; }, false, "bd_tho_arrow"},
      {"dirt", [](Bubble& b) { b.setAttachment(BubbleAttachment::Dirt, true); }, false, nullptr},
      {"bee cell", [](Bubble& b) { b.setAttachment(BubbleAttachment::BeeCell, true); }, true, nullptr},
      {"core", [](Bubble& b) { b.setAttachment(BubbleAttachment::BeeCellCore, true); }, true, "bd_pub_sock"},
      {"rope", [](Bubble& b) { b.ropeState = kRopeStateSecond; }, true, "bd_pla_standard"},
  };
  for (const Case& c : cases) {
    build(kRedRow);
    // Chain and dirt let the bubble leave its cell, so the reference keeps it readable for the
    // checks below.
    engine::RefPtr<Bubble> bubble(&at(0, 0));
    c.decorate(*bubble);
    mark(0, 0, 0, MarkGroup);
    layer_->removeMarkedBubbles(false);
    tick(2);
    // Compares identity, not kind: the cell must still hold this very bubble.
    EXPECT_EQ(&at(0, 0) == bubble.get(), c.bubbleStays) << c.name;
    EXPECT_FALSE(bubble->chain) << c.name;
    EXPECT_FALSE(bubble->hasAttachment(BubbleAttachment::Dirt)) << c.name;
    EXPECT_FALSE(bubble->hasAttachment(BubbleAttachment::BeeCell)) << c.name;
    EXPECT_FALSE(bubble->hasAttachment(BubbleAttachment::BeeCellCore)) << c.name;
    EXPECT_NE(bubble->ropeState, kRopeStateSecond) << c.name;
    if (c.sound != nullptr) {
      EXPECT_EQ(played(c.sound), 1) << c.name;
    }
  }
}

TEST_F(Removal, DefeatCreatureHitOncePerWaveSideByColumn) {
  // Created before the board so that it catches everything logged from then on.
  testing_support::LogCapture log;
  build(quillow::test::boardText({"1 1 1 1 1"}, 7), 7);
  layer_->defeatCursor = PlateIdx{2, 1};
  layer_->defeatHitThisWave = false;
  // (2, 0) and (3, 0) sit above the cursor, left and right.
  mark(3, 0, 0, MarkGroup);
  // Marked after (3, 0) on purpose: side 0 is still the one reported, so the scan order decides
  // and not the order of marking.
  mark(2, 0, 0, MarkGroup);
  layer_->removeMarkedBubbles(false);
  EXPECT_TRUE(layer_->defeatHitThisWave);
  EXPECT_TRUE(log.contains("hit from side 0")) << log.all();  // (2, 0) comes first in the scan
  EXPECT_FALSE(log.contains("hit from side 1")) << "once per wave";
  // Reopened by hand, since a flag still set from the first wave would keep the log silent
  // whatever the cell's position.
  layer_->defeatHitThisWave = false;
  log.clear();
  mark(4, 0, 0, MarkGroup);  // not next to the cursor
  layer_->removeMarkedBubbles(false);
  EXPECT_FALSE(log.contains("hit from side")) << log.all();
}

TEST_F(Removal, PlusTwoWithMovesChangeGivesFiveShotsLeavingOneByOne) {
  build(kRedRow);
  Bubble& bubble = at(0, 0);
  bubble.plusTwo = true;
  bubble.movesChange = 3;
  const int before = layer_->shotsCounter->shotsLeft;
  const std::size_t children = layer_->getChildrenCount();
  // The two sources add up, 2 + 3 = 5, and the counter takes them all at once while the sprites
  // are still waiting. With both unset the call returns false, as checked at the end.
  EXPECT_TRUE(layer_->giveBonusShots(&bubble));
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, before + 5);
  EXPECT_EQ(played("bd_uni_third"), 1);
  std::vector<engine::Node*> sprites;
  for (engine::Node* child : layer_->getChildren())
    if (std::string(child->getTypeName()) == "Sprite") sprites.push_back(child);
  // Fatal, because sprites[3] is read below.
  ASSERT_EQ(sprites.size(), 5u) << layer_->getChildrenCount() - children;
  const engine::Vec2 start0 = sprites[0]->getPosition();
  const engine::Vec2 start3 = sprites[3]->getPosition();
  // 17 frames are 0.283 s, just short of the first start at 0.3 s; three more make 0.333 s, just
  // past it.
  tick(17);
  EXPECT_EQ(sprites[0]->getPosition(), start0) << "waits 0.3 s";
  tick(3);
  EXPECT_NE(sprites[0]->getPosition(), start0) << "then leaves";
  tick(10);  // 0.5 s: the fourth (0.6 s) still waits
  EXPECT_EQ(sprites[3]->getPosition(), start3);
  bubble.plusTwo = false;
  bubble.movesChange = 0;
  EXPECT_FALSE(layer_->giveBonusShots(&bubble));
}

}  // namespace
