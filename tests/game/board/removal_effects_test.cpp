/*
 * Plays the removal effect of single bubbles on a built play layer and checks the nodes, sounds,
 * score, shots, jars and glowworms that follow. A typical test builds a board, sets a mark type or
 * puts a special bubble into a cell, then has removeAt hide the bubble and call playRemovalEffect,
 * with no waves involved. Immediate results are checked straight away, while flights and landings
 * are reached by ticking frames, 60 to the second. Score, level set, booster fills, the sound gate
 * and the clock are static and outlive a layer, so tests set the ones they depend on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/audio.h"
#include "engine/system/clock.h"
#include "game/board/board_marks.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/flip_bubble.h"
#include "game/bubbles/kinds/gift_bubble.h"
#include "game/bubbles/kinds/jar_charge_bubble.h"
#include "game/bubbles/kinds/jar_drain_bubble.h"
#include "game/bubbles/kinds/pop_assist_bubble.h"
#include "game/core/name_table.h"
#include "game/level/level_store.h"
#include "game/play/node_color_charge_jar.h"
#include "tests/game/board/play_layer_fixture.h"

namespace {

using quillow::test::PlayLayerFixture;

const std::string kTwoRows = quillow::test::boardText({"1 1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1"});

class RemovalEffects : public PlayLayerFixture {
 protected:
  void TearDown() override {
    // The clock is global, so a time fixed by one test would otherwise still hold in the next.
    // Doing this here covers a test that ends early on a failed assertion too.
    engine::Clock::resetToSystem();
    PlayLayerFixture::TearDown();
  }
  // Puts the bubble into the cell, hidden as the removal leaves it, and plays its removal effect.
  template <typename T>
  T* place(T* bubble, PlateIdx cell) {
    // The bubble is still visible and no effect has played when this returns, which lets a test
    // set direction, count or popEffect through the returned pointer before it calls removeAt.
    layer_->bubbleLayer->addChild(bubble);
    layer_->setBubbleAt(cell, bubble, true);
    return bubble;
  }
  void removeAt(PlateIdx cell) {
    Bubble* bubble = layer_->bubbleAt(cell);
    // A fatal assertion leaves only this helper, not the test that called it, so the test's own
    // checks still run after a failure here.
    ASSERT_NE(bubble, nullptr);
    // Holds a reference for the whole call, so the bubble stays alive even if the effect releases
    // the layer's own.
    engine::RefPtr<Bubble> keep(bubble);
    bubble->setVisible(false);
    layer_->playRemovalEffect(cell, bubble);
  }
  // Skeleton effects on the effect layer playing the animation.
  int skeletonsPlaying(const std::string& file, const std::string& animation) {
    int n = 0;
    for (engine::Node* child : layer_->effectLayer->getChildren())
      if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(child))
        if (skeleton->getSkeletonFile() == file && skeleton->getCurrentAnimationName() == animation) ++n;
    return n;
  }
  // Counts every child of the effect layer, whatever its type, while skeletonsPlaying skips those
  // that are no SkeletonAnimation.
  std::size_t effects() { return layer_->effectLayer->getChildren().size(); }
};

// The bubble is a plain red one in each case, so only the mark type chooses the effect. Type 12
// adds a blast skeleton and a pop, two nodes with one pop sound; type 13 adds a single skeleton
// and no pop.
TEST_F(RemovalEffects, MarkTypesShowTheirOwnEffects) {
  const std::string cauldron = "att_online/att_thick/cauldron.skel";
  const std::string iceBall = "att_online/att_load/ice_ball.skel";
  struct Case {
    const char* name;
    int markType;
    int cauldronBlasts;
    int iceBallChanges;
    int pops;     // "bd_exa_canadian"
    int changes;  // "bd_cli_lvalue"
    std::size_t effectNodes;
  };
  const Case cases[] = {
      {"group", MarkGroup, 0, 0, 1, 0, 1},
      {"cauldron blast: the blast and the pop", 12, 1, 0, 1, 0, 2},
      {"ice ball: the change, no pop", 13, 0, 1, 0, 1, 1},
      {"type 14: the pop and its tail", 14, 0, 0, 1, 0, 2},
      {"type 8: the pop and its turned tail", 8, 0, 0, 1, 0, 2},
  };
  for (const Case& c : cases) {
    build(kTwoRows);
    at(1, 0).markType = c.markType;
    const std::size_t before = effects();
    removeAt({1, 0});
    EXPECT_EQ(skeletonsPlaying(cauldron, "blast"), c.cauldronBlasts) << c.name;
    EXPECT_EQ(skeletonsPlaying(iceBall, "change"), c.iceBallChanges) << c.name;
    EXPECT_EQ(played("bd_exa_canadian"), c.pops) << c.name;
    EXPECT_EQ(played("bd_cli_lvalue"), c.changes) << c.name;
    EXPECT_EQ(effects(), before + c.effectNodes) << c.name;
  }
}

TEST_F(RemovalEffects, TypeEightTailTurnsByTheSideOfTheScreen) {
  for (const int column : {1, 10}) {
    build(kTwoRows);
    at(column, 0).markType = 8;
    const float x = at(column, 0).getPosition().x;
    removeAt({column, 0});
    // The tail is added after the pop, so it is the last child. At column 1 x is below 360 and the
    // tail turns by -90 degrees; at column 10 it turns by 90.
    engine::Node* tail = layer_->effectLayer->getChildren().back();
    EXPECT_FLOAT_EQ(tail->getRotation(), x < 360 ? -90.0f : 90.0f) << column;
  }
}

TEST_F(RemovalEffects, NetComesOffAfterTheEffect) {
  build(kTwoRows);
  // Held here because the attachment is read from the bubble after its removal.
  engine::RefPtr<Bubble> bubble(&at(1, 0));
  bubble->setAttachment(BubbleAttachment::Net, true);
  removeAt({1, 0});
  EXPECT_FALSE(bubble->hasAttachment(BubbleAttachment::Net));
}

TEST_F(RemovalEffects, ScoreByLevelSetAndCombo) {
  struct Case {
    int levelSet;
    int combo;
    int markType;
    int score;
  };
  // With kLevelSetKeyword the combo changes nothing: 20 for a group mark and 39 for type 3. In the
  // other rows a combo adds 10 per step: 10 + 4 * 10 = 50 for a group mark and 50 + 4 * 10 = 90
  // for type 3.
  const Case cases[] = {
      {kLevelSetKeyword, 0, MarkGroup, 20},
      {kLevelSetKeyword, 7, MarkGroup, 20},
      {kLevelSetKeyword, 0, 3, 39},
      {kLevelSetKeyword, 7, 3, 39},
      {0, 0, MarkGroup, 10},
      {3, 4, MarkGroup, 50},
      {0, 0, 3, 50},
      {4, 4, 3, 90},
  };
  for (const Case& c : cases) {
    build(kTwoRows);
    LevelStore::levelSet = c.levelSet;
    layer_->comboCount = c.combo;
    at(1, 0).markType = c.markType;
    // The meter is static and adds up over removals, so it starts from zero for each row.
    ItemStarMeter::score = 0;
    removeAt({1, 0});
    EXPECT_EQ(ItemStarMeter::score, c.score)
        << "set " << c.levelSet << ", combo " << c.combo << ", type " << c.markType;
  }
}

TEST_F(RemovalEffects, FlipMoveNeverTakesShotsBelowZero) {
  struct Case {
    int direction;
    int shots;
    int after;
    const char* sound;
  };
  const Case cases[] = {{-1, 0, 0, "bd_pas_suspend"}, {-1, 3, 2, "bd_pas_suspend"}, {1, 0, 1, "bd_uni_third"}};
  for (const Case& c : cases) {
    build(kTwoRows);
    ASSERT_TRUE(layer_->shotsCounter);
    layer_->shotsCounter->shotsLeft = c.shots;
    place(FlipBubble::create(), {1, 0})->direction = c.direction;
    removeAt({1, 0});
    // No frame has been ticked yet: the counter changes with the removal itself, and the flight
    // that lands 42 frames later (0.7 * 60) only brings the second sound.
    EXPECT_EQ(layer_->shotsCounter->shotsLeft, c.after) << c.direction << " at " << c.shots;
    EXPECT_EQ(played(c.sound), 1);
    EXPECT_EQ(tickUntil([&] { return played("bd_sub_skeleton") == 1; }, 60), 42) << "a 0.7 s flight";
  }
}

TEST_F(RemovalEffects, CountdownGivesItsMovesEachWithItsFlightAndLanding) {
  build(kTwoRows);
  layer_->shotsCounter->shotsLeft = 2;
  place(CountdownBubble::create(), {1, 0})->count = 3;
  removeAt({1, 0});
  // All three moves are credited at once, 2 + 3 = 5, before the first flight has even left.
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, 5);
  // Flight i leaves at 0.3 + 0.1 i s and takes 0.7 s: arrivals at 60, 66 and 72 frames.
  std::vector<int> arrivals;
  for (int frame = 1; frame <= 90; ++frame) {
    // Two landings within one frame would add one entry only, so a size of 3 also shows that they
    // fall on separate frames.
    const int before = played("bd_sub_skeleton");
    tick(1);
    if (played("bd_sub_skeleton") > before) arrivals.push_back(frame);
  }
  ASSERT_EQ(arrivals.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(arrivals[i], 60 + 6 * static_cast<int>(i), 1) << i;
}

TEST_F(RemovalEffects, ArmedPopAssistEndsTheMovesOnce) {
  build(kTwoRows);
  place(PopAssistBubble::create(), {1, 0});
  place(PopAssistBubble::create(), {3, 0});
  PopAssistBubble* unarmed = place(PopAssistBubble::create(), {5, 0});
  unarmed->popEffect = false;
  // The unarmed bubble goes first, while outOfMoves is still false. After an armed one the flag
  // would be true either way and the check would show nothing.
  removeAt({5, 0});
  EXPECT_FALSE(layer_->outOfMoves) << "an unarmed one does nothing";
  removeAt({1, 0});
  EXPECT_TRUE(layer_->outOfMoves);
  // Taken after the first armed bubble, so that any node added by the second one shows as a
  // difference.
  const std::size_t shown = effects();
  removeAt({3, 0});
  EXPECT_TRUE(layer_->outOfMoves);
  EXPECT_EQ(played("bd_mir_garden"), 1) << "the second shows nothing";
  EXPECT_EQ(effects(), shown);
}

TEST_F(RemovalEffects, ArmedJarDrainEmptiesTheJarsAndAnUnarmedOneLeavesThem) {
  build(kTwoRows);
  LevelStore::boosterFills = {1, 1, 1, 1};
  layer_->colourJar = NodeColorChargeJar::create();
  layer_->addChild(layer_->colourJar.get());
  for (auto& jar : layer_->colourJar->jars) jar.fill = 40;
  JarDrainBubble* unarmed = place(JarDrainBubble::create(), {1, 0});
  unarmed->popEffect = false;
  place(JarDrainBubble::create(), {3, 0});
  // The unarmed drain comes first because the jars must still hold 40 to show that it left them
  // alone. The 30 frames give a drain half a second to take effect.
  removeAt({1, 0});
  tick(30);
  for (const auto& jar : layer_->colourJar->jars) EXPECT_EQ(jar.fill, 40) << "an unarmed drain leaves the jars";
  removeAt({3, 0});
  tick(30);
  for (const auto& jar : layer_->colourJar->jars) EXPECT_EQ(jar.fill, 0);
  EXPECT_EQ(played("bd_bur_sequential"), 2) << "both play their sound";
  LevelStore::boosterFills.clear();
}

TEST_F(RemovalEffects, JarChargeRefillsAJarOfExactlyAHundredButNotAnOverfullOne) {
  struct Case {
    float fill;
    bool flies;
  };
  // The limit lies just above 100: a jar at exactly 100 still gets the charge, one at 125 does
  // not.
  for (const Case c : {Case{100, true}, Case{125, false}, Case{40, true}}) {
    build(kTwoRows);
    LevelStore::boosterFills = {1, 1, 1, 1};
    layer_->colourJar = NodeColorChargeJar::create();
    layer_->addChild(layer_->colourJar.get());
    NodeColorChargeJar::Jar& red = layer_->colourJar->jars[0];
    red.fill = c.fill;
    // The charge's particles are children of the jar node, not of the effect layer, so the count
    // is taken there.
    const std::size_t before = layer_->colourJar->getChildren().size();
    place(JarChargeBubble::create(), {1, 0});
    removeAt({1, 0});
    EXPECT_EQ(layer_->colourJar->getChildren().size() > before, c.flies) << c.fill << ": the charge's particles";
    EXPECT_EQ(played("bd_def_yourselves"), 1) << c.fill << ": the sound plays whatever the fill";
    engine::Audio::getInstance()->clearRecord();
  }
  LevelStore::boosterFills.clear();
}

TEST_F(RemovalEffects, ShotsTakenSoundAtMostOnceInTwoSecondsOfOneClock) {
  build(kTwoRows);
  // A fixed start makes advance the only thing that moves the time: calls at 0 s and 1 s give one
  // sound, and the call at 2 s gives the second.
  engine::Clock::setLocalTime(2026, 6, 1, 12, 0, 0);
  // The gate's flag is static, so an earlier test may have left it closed.
  LayerGameplay::shotsTakenSoundPlayed = false;
  for (int i = 0; i < 3; ++i) layer_->playShotsTakenSound();
  EXPECT_EQ(played("bd_sci_associative"), 1) << "several at once";
  engine::Clock::advance(1);
  layer_->playShotsTakenSound();
  EXPECT_EQ(played("bd_sci_associative"), 1);
  engine::Clock::advance(1);
  layer_->playShotsTakenSound();
  EXPECT_EQ(played("bd_sci_associative"), 2) << "2 s later";
  // The gate spans levels: a new board does not reopen it.
  build(kTwoRows);
  // The new board starts with an empty sound record, so 0 means that this call was silent.
  layer_->playShotsTakenSound();
  EXPECT_EQ(played("bd_sci_associative"), 0);
}

TEST_F(RemovalEffects, GlowwormsFreedOnePerCarriedOne) {
  build(kTwoRows);
  at(1, 0).setAttachment(BubbleAttachment::Glowworms, true);
  at(1, 0).glowwormCount = 2;
  // The scripted draws hold two different values; with equal ones the two hops could end at the
  // same x and the last check would fail.
  setDraws({0, 0, 100, 100});
  removeAt({1, 0});
  ASSERT_EQ(layer_->pendingElves.size(), 2u);
  tick(16);
  EXPECT_NE(layer_->pendingElves[0]->getPosition().x, layer_->pendingElves[1]->getPosition().x) << "each its own hop";
}

TEST_F(RemovalEffects, BottleElvesGiveTheNextShooterBubbleAGlowworm) {
  build(kTwoRows);
  ASSERT_GE(layer_->shooterBubbles.size(), 2u);
  // Index 1 is the bubble waiting behind the one in the cannon. The pointer is taken before the
  // removal to compare the same bubble afterwards.
  Bubble* next = layer_->shooterBubbles[1].get();
  const int before = next->glowwormCount;
  place(BottleElvesBubble::create(), {1, 0});
  setDraws({0, 0});
  removeAt({1, 0});
  EXPECT_EQ(played("bd_doo_ski"), 1);
  EXPECT_EQ(tickUntil([&] { return played("bd_lon_icecream") == 1; }, 60), 36)
      << "0.6 s: the hop, the wait and the flight";
  EXPECT_TRUE(next->hasAttachment(BubbleAttachment::Glowworms));
  EXPECT_EQ(next->glowwormCount, before + 1);
  EXPECT_TRUE(layer_->pendingElves.empty()) << "the bottle's glowworm is no freed one";
}

TEST_F(RemovalEffects, IceBallSendsAShotIntoTheCannon) {
  build(kTwoRows);
  layer_->shotsCounter->shotsLeft = 4;
  place(IceBallBubble::create(), {1, 0});
  removeAt({1, 0});
  EXPECT_EQ(played("BubbleTypeRemove3"), 1);
  // The frame count is ignored since only the arrival matters; if no shot arrives within 60
  // frames, the next check fails.
  tickUntil([&] { return layer_->shotsCounter->shotsLeft == 5; }, 60);
  EXPECT_EQ(layer_->shotsCounter->shotsLeft, 5);
  ASSERT_FALSE(layer_->shooterBubbles.empty());
  EXPECT_EQ(layer_->shooterBubbles.front()->kind, static_cast<int>(BubbleTypes::IceBallShot));
}

TEST_F(RemovalEffects, TwoPopsNextToOneGiftInOneWaveOpenItOnce) {
  build(kTwoRows);
  GiftBubble* gift = GiftBubble::create();
  layer_->bubbleLayer->addChild(gift);
  layer_->setBubbleAt({2, 0}, gift, true);
  // Both neighbours of the gift carry wave 0 and so pop together, each of them reaching the gift.
  // One draw is scripted, for the single opening expected.
  mark(1, 0, 0, MarkGroup);
  mark(3, 0, 0, MarkGroup);
  setDraws({60});
  layer_->removeMarkedBubbles(false);
  tick(2);
  EXPECT_EQ(at(2, 0).kind, static_cast<int>(BubbleTypes::Prop));
  EXPECT_EQ(played("bd_thi_tuple"), 1);
}

}  // namespace
