/*
 * Checks what the fireworks bubble and the glowworm nest do to the board: rockets that fly to a
 * list of targets, and elves that turn groups of normal bubbles into leaves. Most tests put the
 * special bubble over a cell, start the effect directly and count nodes, sounds or leaves just
 * before and after the arrival. One goes through removeMarkedBubbles instead, and the last checks
 * that the assets load.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/system/random.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/kinds/glowworm_nest_bubble.h"
#include "game/bubbles/kinds/missile_bubble.h"
#include "tests/game/board/pop_fixture.h"

namespace {

using quillow::test::boardText;

class Fireworks : public quillow::test::PopFixture {
 protected:
  // Rockets are direct children of the layer, known by their node name. One that has landed is
  // removed and no longer counts.
  int rockets() const {
    int n = 0;
    for (engine::Node* child : layer_->getChildren())
      if (child->getName() == "rocket") ++n;
    return n;
  }
  int leaves() {
    int n = 0;
    // A grid entry can be a null reference, so it is tested before its kind is read.
    for (const BubbleRow& row : layer_->grid)
      for (const engine::RefPtr<Bubble>& bubble : row)
        if (bubble && bubble->kind == static_cast<int>(BubbleTypes::Leaf)) ++n;
    return n;
  }
};

TEST_F(Fireworks, NoTargetsNoRockets) {
  build(boardText({"1 2 3 4"}));
  auto& fireworks = static_cast<MissileBubble&>(put(0, 0, BubbleTypes::Missile));
  layer_->launchFireworks(&fireworks);
  // Empty entries are skipped just like an empty list.
  fireworks.targets = {nullptr, nullptr};
  layer_->launchFireworks(&fireworks);
  EXPECT_EQ(rockets(), 0);
  // 90 frames go past frame 72, when a rocket would have landed, so a late sound would be caught
  // too.
  tick(90);
  EXPECT_EQ(played("bd_dia_kitchen"), 0);
  EXPECT_EQ(played("bd_vow_everybody"), 0);
}

TEST_F(Fireworks, ARocketPerTargetEachArrivalSoundOnceAndTheFourthSilent) {
  build(boardText({"1 2 3 4 1 2", "1 2 3 4 1"}));
  auto& fireworks = static_cast<MissileBubble&>(put(0, 0, BubbleTypes::Missile));
  // The null entry gets no rocket but keeps its place: five entries give four rockets, and the
  // arrival sound goes by the index in this list.
  fireworks.targets = {&at(5, 0), nullptr, &at(1, 1), &at(3, 1), &at(4, 1)};
  // None of these three draws may be used; the check on the leftover size below relies on it.
  setDraws({7, 8, 9});
  engine::Random::seed(5);
  layer_->launchFireworks(&fireworks);
  EXPECT_EQ(rockets(), 4);
  EXPECT_EQ(played("bd_dia_kitchen"), 4);
  EXPECT_EQ(LayerGameplay::rands.size(), 3u) << "the launch points come from the C library generator";
  tick(70);  // 0.2 s launch and 1 s flight: frame 72
  EXPECT_EQ(played("bd_vow_everybody"), 0);
  // Frame 70 + 4 = 74 is just past the landing at frame 72.
  tick(4);
  EXPECT_EQ(played("bd_vow_everybody"), 1) << "target 0";
  EXPECT_EQ(played("bd_ite_league"), 0) << "index 1 is the empty entry";
  EXPECT_EQ(played("bd_fas_scissors"), 1) << "target 2";
  EXPECT_EQ(rockets(), 0) << "the one at index 3 landed without a sound";
}

TEST_F(Fireworks, ElvesTurnTheGroupsOfRandomNormalBubblesIntoLeaves) {
  build(boardText({"1 2"}));
  auto& nest = static_cast<GlowwormNestBubble&>(put(3, 0, BubbleTypes::GlowwormNest));
  setDraws({0, 0, 0, 0});  // the red, then the yellow beside it
  layer_->elvesChangeBubbles(&nest);
  // With no plain bubble left the pick falls back on the lowest normal one: three elves still.
  EXPECT_EQ(played("bd_cle_fourth"), 3);
  // 1.4 s is frame 84, so frame 80 is just before the arrival and frame 90 just after.
  tick(80);
  EXPECT_EQ(leaves(), 0) << "nothing before the arrival at 1.4 s";
  tick(10);
  EXPECT_EQ(played("bd_par_purpose"), 3);
  // Three elves arrive but there were two normal bubbles, so two leaves is the most there can be.
  EXPECT_EQ(leaves(), 2);
  EXPECT_EQ(at(3, 0).kind, static_cast<int>(BubbleTypes::GlowwormNest));
}

TEST_F(Fireworks, AnElfTakesTheTargetsWholeGroupAndNoneFliesWithoutNormalBubbles) {
  build(boardText({"1 1 1", "1"}));
  auto& nest = static_cast<GlowwormNestBubble&>(put(5, 0, BubbleTypes::GlowwormNest));
  layer_->elvesChangeBubbles(&nest);
  tick(86);
  // Three reds in row 0 and the one below them at (0, 1) are connected, which makes four leaves
  // from one hit.
  EXPECT_EQ(leaves(), 4) << "the first arrival takes the whole red group";
  build(boardText({"2", "2"}));
  // Stones replace both normal bubbles, which leaves the elves nothing to pick.
  put(0, 0, BubbleTypes::Stone);
  put(0, 1, BubbleTypes::Stone);
  auto& lone = static_cast<GlowwormNestBubble&>(put(5, 0, BubbleTypes::GlowwormNest));
  layer_->elvesChangeBubbles(&lone);
  EXPECT_EQ(played("bd_cle_fourth"), 0);
}

TEST_F(Fireworks, APoppedFireworksBubbleFiresInPlay) {
  build(boardText({"1 2 3 4"}));
  put(0, 0, BubbleTypes::Missile);
  mark(0, 0, 0, MarkGroup);
  // The removal's missile pass marks three targets, one rocket each.
  layer_->removeMarkedBubbles(false);
  // Two frames are far short of a landing, so the rockets are still on the layer to be counted.
  tick(2);
  EXPECT_EQ(rockets(), 3);
  EXPECT_EQ(played("bd_dia_kitchen"), 3);
}

TEST_F(Fireworks, TheSampleAssetsHoldThePopEffectsAndPictures) {
  build(boardText({"1"}));
  for (const char* layout :
       {"begin/sql_shepherd.csb", "begin/sql_pennypence.csb", "begin/sql_program.csb", "begin/sql_broke.csb",
        "begin/sql_partial.csb", "begin/sql_flexibility.csb", "begin/data_record.csb", "begin/data_composition.csb",
        "begin/data_russian.csb", "begin/sql_spend.csb", "begin/sql_symbol.csb", "begin/sql_map.csb"})
    EXPECT_NE(LayerGameplay::playLayoutEffect(layer_.get(), layout, {0, 0}, 10), nullptr) << layout;
  for (const char* frame : {"begin/moscow/poss_business.png", "begin/moscow/cake/take_computer.png"})
    EXPECT_NE(engine::Sprite::createWithSpriteFrameName(frame), nullptr) << frame;
  struct Skeleton {
    const char* file;
    const char* animation;
  };
  for (const Skeleton& s :
       {Skeleton{"att_online/att_initialization/PaintEffect", "Bomb"},
        Skeleton{"att_online/att_worried/casque", "blast1"}, Skeleton{"att_online/att_software/elves", "animation"}}) {
    engine::SkeletonAnimation* skeleton =
        engine::SkeletonAnimation::createWithFile(std::string(s.file) + ".skel", std::string(s.file) + ".atlas", 1.0f);
    // An assert, because the next line calls a method on the skeleton.
    ASSERT_NE(skeleton, nullptr) << s.file;
    EXPECT_NE(skeleton->findAnimation(s.animation), nullptr) << s.file << " " << s.animation;
  }
}

}  // namespace
