#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/audio.h"
#include "game/board/board_marks.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"
#include "tests/support/log_capture.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::checkBoardInvariant;
using quillow::test::emptyBoardText;

std::size_t linesWith(const testing_support::LogCapture& log, const std::string& text) {
  const std::vector<std::string>& lines = log.lines();
  auto holds = [&](const std::string& l) { return l.find(text) != std::string::npos; };
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), holds));
}

class DefeatCreatureHits : public quillow::test::PlayBoardFixture {
 protected:
  void SetUp() override {
    PlayBoardFixture::SetUp();
    buildPlayBoard(emptyBoardText(10), BoardState::kModeDefeatCreature);
    place(5, 3, NormalBubble::create(C::Red));
    play_->defeatCursor = PlateIdx{5, 3};
    play_->defeatHitsLeft = 3;
    play_->defeatCreatureNode = engine::Node::create();
    layer_->addChild(play_->defeatCreatureNode.get());
    play_->defeatCreatureNode->setPosition(play_->cellToPosition(play_->defeatCursor));
    play_->defeatCreature =
        createBubbleSkeleton("att_online/att_will/octopus_villain.skel", "att_online/att_will/octopus_villain.atlas");
    ASSERT_NE(play_->defeatCreature, nullptr);
    play_->defeatCreatureNode->addChild(play_->defeatCreature.get());
    play_->shotsCounter->shotsLeft = 5;
  }
  std::string animation() const { return play_->defeatCreature->getCurrentAnimationName(); }
};

// The removal sends 1 when the removed cell lies right of the creature: that is a hit from the right.
TEST_F(DefeatCreatureHits, SideHitsPlayTheirSideAndTakeOnePoint) {
  const std::vector<std::pair<int, std::string>> cases = {{LayerGameplay::kHitFromLeft, "left1"},
                                                          {LayerGameplay::kHitFromRight, "right1"}};
  int points = 3;
  for (const auto& [side, name] : cases) {
    SCOPED_TRACE(name);
    const std::size_t tags = soundsOf("bd_cre_tag");
    play_->hitMirrorBoss(0.5f, side);
    tick(29);
    EXPECT_EQ(play_->defeatHitsLeft, points);
    tick(2);
    EXPECT_EQ(animation(), name);
    EXPECT_EQ(play_->defeatHitsLeft, --points);
    EXPECT_EQ(play_->hud->targetCount, points);
    EXPECT_EQ(soundsOf("bd_cre_tag"), tags + 1);
    tick(30);
    EXPECT_EQ(animation(), "idle_1");
    tick(60);
  }
  EXPECT_FALSE(play_->goalReached);
}

// The first hit from below takes a point and drops the creature to the bottom;
// later ones take none and leave it where it is.
TEST_F(DefeatCreatureHits, OnlyTheFirstHitFromBelowCounts) {
  const float x = play_->cellToPosition(play_->defeatCursor).x;
  play_->hitMirrorBoss(0, LayerGameplay::kHitFromBelow);
  tick(1);
  EXPECT_EQ(animation(), "Jump1");
  EXPECT_EQ(play_->defeatHitsLeft, 2);
  EXPECT_EQ(soundsOf("bd_win_multi_tasking"), 0u);
  tick(31);
  EXPECT_EQ(soundsOf("bd_win_multi_tasking"), 1u);
  EXPECT_FLOAT_EQ(play_->defeatCreatureNode->getPositionX(), x);
  EXPECT_FLOAT_EQ(play_->defeatCreatureNode->getPositionY(), 200);
  tick(60);
  EXPECT_EQ(animation(), "hit");

  play_->defeatCreatureNode->setPosition(100, 700);
  play_->hitMirrorBoss(0, LayerGameplay::kHitFromBelow);
  tick(90);
  EXPECT_EQ(play_->defeatHitsLeft, 2);
  EXPECT_EQ(soundsOf("bd_win_multi_tasking"), 1u);
  EXPECT_FLOAT_EQ(play_->defeatCreatureNode->getPositionY(), 700);
  // Side hits still count.
  play_->hitMirrorBoss(0, LayerGameplay::kHitFromRight);
  tick(2);
  EXPECT_EQ(play_->defeatHitsLeft, 1);
}

TEST_F(DefeatCreatureHits, LastPointFromBelowWinsWithoutTheDrop) {
  play_->defeatHitsLeft = 1;
  testing_support::LogCapture log;
  play_->hitMirrorBoss(0, LayerGameplay::kHitFromBelow);
  tick(2);
  EXPECT_EQ(play_->defeatHitsLeft, 0);
  EXPECT_EQ(play_->hud->targetCount, 0);
  tick(60);
  EXPECT_EQ(soundsOf("bd_win_multi_tasking"), 0u);
  EXPECT_TRUE(play_->goalReached);
  EXPECT_EQ(animation(), "win1");
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
}

// A side hit and the drop of the creature's own bubble in one wave both find
// no points left: the level still ends once, with one cheer and one bonus.
TEST_F(DefeatCreatureHits, TwoFinalHitsOfOneWaveEndTheLevelOnce) {
  play_->defeatHitsLeft = 1;
  const float x = play_->cellToPosition(play_->defeatCursor).x;
  testing_support::LogCapture log;
  play_->hitMirrorBoss(0.2f, LayerGameplay::kHitFromLeft);
  play_->hitMirrorBoss(0.3f, LayerGameplay::kHitFromBelow);
  // Step B of the first hit at 0.2 + 0.8 s.
  tick(59);
  EXPECT_FALSE(play_->goalReached);
  tick(2);
  EXPECT_TRUE(play_->goalReached);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
  // The level end 1.5 s later, with the creature's exit over the bottom.
  tick(85);
  EXPECT_EQ(linesWith(log, "level end with"), 0u);
  tick(6);
  EXPECT_EQ(linesWith(log, "level end with 5 shots left"), 1u) << log.all();
  tick(60);
  EXPECT_FLOAT_EQ(play_->defeatCreatureNode->getPositionX(), x);
  EXPECT_FLOAT_EQ(play_->defeatCreatureNode->getPositionY(), -300);
  EXPECT_FALSE(play_->defeatCreatureNode->isVisible());
  tick(300);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
  EXPECT_EQ(linesWith(log, "level end with"), 1u);
  EXPECT_EQ(linesWith(log, "the level is won"), 1u);
  // The creature's move after the wave finds no points left and does nothing.
  play_->moveDefeatCursor(0);
  tick(200);
  EXPECT_EQ(linesWith(log, "level end with"), 1u);
}

// The same through the board: a removal beside the creature and the fall of
// its own bubble in one wave.
TEST_F(DefeatCreatureHits, SideRemovalAndTheFallOfItsBubbleEndTheLevelOnce) {
  play_->defeatHitsLeft = 1;
  // (5, 3) hangs only from (5, 2) above it, which goes: the creature's bubble falls.
  for (int r = 0; r < 3; ++r) place(5, r, NormalBubble::create(C::Blue));
  play_->lowestRowCount = play_->countRowsToLowestBubble();
  testing_support::LogCapture log;
  cell(5, 2).markDelay = 0;
  cell(5, 2).markType = MarkGroup;
  play_->removeMarkedBubbles(false);
  play_->dropUnconnectedBubbles();
  EXPECT_EQ(play_->defeatCursor, (PlateIdx{-1, -2}));
  tick(400);
  EXPECT_TRUE(log.contains("hit from side 0 (the left)")) << log.all();
  EXPECT_TRUE(log.contains("hit from side 2 (below)")) << log.all();
  EXPECT_TRUE(play_->goalReached);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
  EXPECT_EQ(linesWith(log, "level end with"), 1u) << log.all();
}

class MirrorBossHits : public quillow::test::PlayBoardFixture {
 protected:
  void SetUp() override {
    PlayBoardFixture::SetUp();
    buildPlayBoard(emptyBoardText(12), BoardState::kModeRaccoon);
    boss_ = place(5, 4, MirrorBossBubble::create(C::Red));
    ASSERT_NE(boss_, nullptr);
    play_->mirrorBossBubbles.emplace_back(boss_);
    play_->raccoonSkeleton =
        createBubbleSkeleton("att_online/att_boston/racoon.skel", "att_online/att_boston/racoon.atlas");
    ASSERT_NE(play_->raccoonSkeleton, nullptr);
    play_->raccoonSkeleton->setAnimation(0, "Wait", true);
    boss_->elementHolder->addChild(play_->raccoonSkeleton.get());
  }
  std::string raccoon() const { return play_->raccoonSkeleton->getCurrentAnimationName(); }

  MirrorBossBubble* boss_ = nullptr;
};

TEST_F(MirrorBossHits, RingsAroundACell) {
  std::vector<PlateIdx> ring1;
  for (const Bubble* b : play_->findBubblesAround({5, 4}, 1)) ring1.push_back({b->column, b->row});
  std::vector<PlateIdx> neighbours = play_->getNeighbours({5, 4});
  auto byRow = [](const PlateIdx& a, const PlateIdx& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  };
  std::sort(neighbours.begin(), neighbours.end(), byRow);
  EXPECT_EQ(ring1, neighbours);
  EXPECT_TRUE(std::is_sorted(ring1.begin(), ring1.end(), byRow));
  // The second ring: twelve cells, none of the first ring and not the cell itself.
  const std::vector<Bubble*> ring2 = play_->findBubblesAround({5, 4}, 2);
  EXPECT_EQ(ring2.size(), 12u);
  for (const Bubble* b : ring2) {
    EXPECT_EQ(std::count(neighbours.begin(), neighbours.end(), PlateIdx{b->column, b->row}), 0);
    EXPECT_FALSE(b->column == 5 && b->row == 4);
  }
  // In the corner only the cells on the board count.
  EXPECT_EQ(play_->findBubblesAround({0, 0}, 2).size(), 4u);
}

// Three points: the first hit takes a colour from the second ring, recolours the body, and cracks.
TEST_F(MirrorBossHits, HitTakesTheFirstOtherColourOfTheSecondRing) {
  MirrorBossPartBubble* body = place(6, 4, MirrorBossPartBubble::create(C::Red));
  place(3, 2, NormalBubble::create(C::Red));    // same colour: passed over
  place(4, 2, NormalBubble::create(C::Blue));   // first in row order
  place(7, 4, NormalBubble::create(C::Green));  // later
  play_->hitMirrorBossBubble(boss_, 0.25f);
  EXPECT_EQ(boss_->hitPoints, 2);
  EXPECT_EQ(boss_->colour, C::Blue);
  EXPECT_EQ(body->colour, C::Blue);
  EXPECT_EQ(raccoon(), "DizzyRight");
  EXPECT_EQ(soundsOf("bd_cre_tag"), 1u);
  tick(64);
  EXPECT_EQ(raccoon(), "Wait");
  EXPECT_EQ(&cell(5, 4), boss_);
}

TEST_F(MirrorBossHits, OnePointLeftScaresTheRaccoonBeforeItWaits) {
  boss_->hitPoints = 2;
  boss_->setTag(1);
  play_->hitMirrorBossBubble(boss_, 0);
  EXPECT_EQ(raccoon(), "DizzyLeft");
  tick(50);
  EXPECT_EQ(raccoon(), "Scare");
  tick(72);
  EXPECT_EQ(raccoon(), "Wait");
}

// The last mirror boss: its cell and its body's cells empty at once, its node
// goes after its crack, and the raccoon says "Over" where it stood, without a jump.
TEST_F(MirrorBossHits, LastBossEndsWithOverAndNoJump) {
  place(6, 4, MirrorBossPartBubble::create(C::Red));
  const engine::RefPtr<MirrorBossBubble> keep(boss_);  // the goal scan lets go of it
  boss_->hitPoints = 1;
  play_->hud->setTargetCount(1);
  const engine::Vec2 world = boss_->elementHolder->convertToWorldSpace(play_->raccoonSkeleton->getPosition());
  play_->hitMirrorBossBubble(boss_, 0.1f);
  EXPECT_TRUE(cell(5, 4).isEmpty());
  EXPECT_TRUE(cell(6, 4).isEmpty());
  EXPECT_EQ(boss_->getParent(), layer_.get());
  EXPECT_EQ(soundsOf("bd_dat_metre"), 1u);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 1u);
  EXPECT_EQ(raccoon(), "Over");
  EXPECT_EQ(play_->raccoonSkeleton->getParent(), play_->effectLayer.get());
  const engine::Vec2 now = play_->effectLayer->convertToWorldSpace(play_->raccoonSkeleton->getPosition());
  EXPECT_FLOAT_EQ(now.x, world.x);
  EXPECT_FLOAT_EQ(now.y, world.y);
  tick(54);
  EXPECT_NE(boss_->getParent(), nullptr);
  tick(4);
  EXPECT_EQ(boss_->getParent(), nullptr);
  // The goal counter goes down 0.8 + 1.8 s after the hit; no jump sound ever.
  tick(96);
  EXPECT_EQ(play_->hud->targetCount, 1);
  tick(2);
  EXPECT_EQ(play_->hud->targetCount, 0);
  EXPECT_EQ(soundsOf("bd_sur_appear"), 0u);
  EXPECT_EQ(checkBoardInvariant(*play_, layer_.get()), "");
  // A hit on a used-up boss does nothing.
  play_->hitMirrorBossBubble(boss_, 0);
  EXPECT_EQ(soundsOf("bd_dat_metre"), 1u);
}

TEST_F(MirrorBossHits, RaccoonHopsToTheNextBoss) {
  MirrorBossBubble* next = place(2, 8, MirrorBossBubble::create(C::Green));
  play_->mirrorBossBubbles.emplace_back(next);
  play_->hud->setTargetCount(2);
  boss_->hitPoints = 1;
  play_->hitMirrorBossBubble(boss_, 0);
  EXPECT_EQ(play_->raccoonSkeleton->getParent(), next->elementHolder.get());
  tick(47);
  EXPECT_EQ(soundsOf("bd_sur_appear"), 0u);
  tick(2);
  EXPECT_EQ(soundsOf("bd_sur_appear"), 1u);
  EXPECT_EQ(raccoon(), "Jump1");
  // The jump of 0.5 s, then 1.33333 s on the new boss.
  tick(30);
  EXPECT_EQ(raccoon(), "Jump3");
  EXPECT_FLOAT_EQ(play_->raccoonSkeleton->getPositionX(), 0);
  EXPECT_FLOAT_EQ(play_->raccoonSkeleton->getPositionY(), 0);
  tick(81);
  EXPECT_EQ(soundsOf("bd_suc_inorder"), 1u);
  EXPECT_EQ(raccoon(), "Sneer");
  EXPECT_EQ(play_->hud->targetCount, 1);
  EXPECT_EQ(soundsOf("bd_ver_soso"), 0u);
}

}  // namespace
