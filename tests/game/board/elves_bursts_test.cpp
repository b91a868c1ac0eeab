/*
 * Checks three effects of the play layer: elves that hop out when freed, sparks that fly from a
 * colour bottle to its targets, and the shelf of a cone blaster. Each test builds a small board,
 * puts the special bubble both into the bubble layer and into the grid, starts the effect and
 * steps the frames around its key moments. Where an effect uses random numbers, setDraws queues
 * them first, so places and times can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/motion_streak.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/colour_bottle_bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/core/name_table.h"
#include "game/level/level_store.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::PlayLayerFixture;

// Five red bubbles in columns 0 to 4 of row 0. The tests overwrite single cells of it and use
// others as targets.
const std::string kRedRow = quillow::test::boardText({"1 1 1 1 1"});

class ElvesAndBursts : public PlayLayerFixture {
 protected:
  engine::SkeletonAnimation* elf(std::size_t i) {
    return dynamic_cast<engine::SkeletonAnimation*>(layer_->pendingElves.at(i).get());
  }
  // Counts direct children only. The layer may own nodes of the same type, so tests compare with a
  // count taken before the effect.
  template <typename T>
  int countChildren(engine::Node* parent) {
    int n = 0;
    for (engine::Node* child : parent->getChildren())
      if (dynamic_cast<T*>(child) != nullptr) ++n;
    return n;
  }
};

TEST_F(ElvesAndBursts, EachFreedElfWaitsWithItsOwnHop) {
  build(kRedRow);
  const engine::Vec2 from(200, 300);
  // Offsets 120 - a mod 240: (120 - 0, 120 - 250 mod 240) and (120 - 239, 120 - 120).
  setDraws({0, 250, 239, 120});
  // Each call takes two draws, x first and then y, so the first elf uses 0 and 250 and the second
  // 239 and 120.
  layer_->releaseElf(from);
  layer_->releaseElf(from);
  ASSERT_EQ(layer_->pendingElves.size(), 2u);
  EXPECT_EQ(played("bd_doo_ski"), 2);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(elf(i)->getParent(), layer_->effectLayer.get());
    // During the hop the elf plays this animation at double speed; once landed it changes to the
    // idle one at normal speed.
    EXPECT_EQ(elf(i)->getCurrentAnimationName(), "3_hit");
    EXPECT_FLOAT_EQ(elf(i)->getTimeScale(), 2);
    EXPECT_FLOAT_EQ(elf(i)->getScale(), 0.8f * layer_->bubbleScale);
  }
  tick(16);
  // 250 mod 240 is 10, so the first hop is (120 - 0, 120 - 10) = (120, 110). The second is (120 -
  // 239, 120 - 120) = (-119, 0).
  const engine::Vec2 hops[] = {{120, 110}, {-119, 0}};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(elf(i)->getPosition().x, from.x + hops[i].x, 1e-3) << i;
    EXPECT_NEAR(elf(i)->getPosition().y, from.y + hops[i].y, 1e-3) << i;
    EXPECT_EQ(elf(i)->getCurrentAnimationName(), "animation") << i;
    EXPECT_FLOAT_EQ(elf(i)->getTimeScale(), 1) << i;
  }
}

TEST_F(ElvesAndBursts, InTheBossModeTheBossIsHitAfterTheHop) {
  build(kRedRow, 4);
  BossBubble* boss = BossBubble::create();
  layer_->bubbleLayer->addChild(boss);
  layer_->setBubbleAt(PlateIdx{3, 0}, boss, true);
  // Rounding 3.7 would give column 4, where a plain red bubble sits, and the boss would not be
  // hit.
  LevelStore::defeatData.bossPos = GridPoint{3.7f, 0.2f};  // the stored cell is truncated
  setDraws({0, 0});
  layer_->releaseElf({100, 100});
  tick(10);
  EXPECT_EQ(boss->actionState, BossBubble::kIdle) << "not during the hop";
  // 10 + 6 = 16 frames, the same span after which the test above finds the elves landed.
  tick(6);
  EXPECT_EQ(boss->actionState, BossBubble::kHit);
  EXPECT_EQ(layer_->pendingElves.size(), 1u) << "no elf launched yet";

  // A boss cell off the grid hits nothing.
  build(kRedRow, 4);
  LevelStore::defeatData.bossPos = GridPoint{40, 0};
  setDraws({0, 0});
  layer_->releaseElf({100, 100});
  tick(16);
  // The elf still finishes its hop and stays pending; just the hit is skipped.
  EXPECT_EQ(layer_->pendingElves.size(), 1u);
}

TEST_F(ElvesAndBursts, BottleSparksFlyToEveryTargetOnTheirCurves) {
  build(kRedRow);
  ColourBottleBubble* bottle = ColourBottleBubble::create();
  layer_->bubbleLayer->addChild(bottle);
  layer_->setBubbleAt(PlateIdx{0, 0}, bottle, true);
  // Both counts are taken before the first burst, as the baseline for every later check.
  const int streaks = countChildren<engine::MotionStreak>(layer_.get());
  const int sprites = countChildren<engine::Sprite>(layer_.get());
  layer_->burstLinkedBubbles(bottle);
  EXPECT_EQ(countChildren<engine::MotionStreak>(layer_.get()), streaks) << "no targets, nothing shown";
  EXPECT_EQ(countChildren<engine::Sprite>(layer_.get()), sprites);

  bottle->targets = {&at(2, 0), &at(4, 0)};
  at(2, 0).setTag(15);  // flight (15 + 45) / 60 = 1 s
  at(4, 0).setTag(75);  // 2 s
  // Three draws for each of the two targets, used up in the order of the target list.
  setDraws({0, 50, 50, 0, 50, 50});
  layer_->burstLinkedBubbles(bottle);
  EXPECT_EQ(countChildren<engine::MotionStreak>(layer_.get()), streaks + 2);
  EXPECT_EQ(countChildren<engine::Sprite>(layer_.get()), sprites + 2);
  for (engine::Node* child : layer_->getChildren()) {
    if (auto* streak = dynamic_cast<engine::MotionStreak*>(child)) {
      EXPECT_FALSE(streak->isVisible()) << "until its spark leaves";
    }
  }
  // The sparks wait 0.41666666 s (25 frames), then fly 1 s and 2 s.
  tick(26);
  int shown = 0;
  for (engine::Node* child : layer_->getChildren())
    if (auto* streak = dynamic_cast<engine::MotionStreak*>(child)) shown += streak->isVisible() ? 1 : 0;
  EXPECT_EQ(shown, 2);
  // Frame 26 + 61 = 87 is past the first arrival at 25 + 60 = 85, but well before the second at 25
  // + 120 = 145.
  tick(61);
  EXPECT_EQ(countChildren<engine::MotionStreak>(layer_.get()), streaks + 1) << "the first arrived";
  // Frame 87 + 60 = 147 is past 145, so streaks and sprites are back at the baseline.
  tick(60);
  EXPECT_EQ(countChildren<engine::MotionStreak>(layer_.get()), streaks);
  EXPECT_EQ(countChildren<engine::Sprite>(layer_.get()), sprites);
  EXPECT_TRUE(LayerGameplay::rands.empty()) << "three draws a target";
}

TEST_F(ElvesAndBursts, ShelfHidesChildrenBySizeAndPlaysItsLength) {
  struct Case {
    int variant;
    std::vector<int> hidden;
    std::vector<int> shown;
  };
  // The two sizes are exact opposites: what variant 3 hides variant 1 shows, and the other way
  // round.
  const Case cases[] = {{3, {253}, {252, 1426}}, {1, {252, 1426}, {253}}};
  for (const Case& c : cases) {
    // Building again also restarts the sound counts, which is why each round expects the sound
    // once and not twice in the second.
    build(kRedRow);
    ConeBlasterBubble* blaster = ConeBlasterBubble::create();
    blaster->variant = c.variant;
    layer_->bubbleLayer->addChild(blaster);
    layer_->setBubbleAt(PlateIdx{1, 0}, blaster, true);
    const std::size_t before = layer_->effectLayer->getChildren().size();
    layer_->playShelfEffect(blaster);
    EXPECT_EQ(played("bd_aus_late"), 1);
    ASSERT_EQ(layer_->effectLayer->getChildren().size(), before + 1) << c.variant;
    // The new effect is added last, so the back of the list is the shelf whatever the layer held
    // before.
    engine::Node* shelf = layer_->effectLayer->getChildren().back();
    EXPECT_FLOAT_EQ(shelf->getScale(), layer_->bubbleScale);
    EXPECT_EQ(shelf->getLocalZOrder(), 0) << "the effect's length is no z-order";
    // The numbers are slots in the name table; getNameById turns each into the child's name in the
    // layout.
    for (int slot : c.hidden) EXPECT_FALSE(shelf->getChildByName(getNameById(slot))->isVisible()) << slot;
    for (int slot : c.shown) EXPECT_TRUE(shelf->getChildByName(getNameById(slot))->isVisible()) << slot;
    // The sample shelf runs 50 frames.
    tick(49);
    EXPECT_EQ(layer_->effectLayer->getChildren().size(), before + 1);
    tick(2);
    EXPECT_EQ(layer_->effectLayer->getChildren().size(), before);
  }
}

}  // namespace
