/*
 * Fills and taps the colour jars of the play board and checks their numbers, their glow and the
 * special ball a full jar hands over. The fixture builds an empty board with a special ball layer
 * on it; jars() then stores the level's fills and puts a fresh jar node on the play layer. The
 * tests raise or write fills, let frames pass with tick() and read back the jars, the static
 * boosterIndex and the HUD. A fill of 100 already counts as full.
 */
#include <gtest/gtest.h>

#include "game/board/layer_gameplay.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "tests/support/play_board_fixture.h"

namespace {

using C = BubbleColors;
using quillow::test::emptyBoardText;

class ColourJars : public quillow::test::PlayBoardFixture {
 protected:
  // boosterIndex is static and would carry over from another test, so it starts and ends at
  // kNoBall.
  void SetUp() override {
    PlayBoardFixture::SetUp();
    buildPlayBoard(emptyBoardText(3, 10));
    LayerCannonSpecialBall::boosterIndex = LayerCannonSpecialBall::kNoBall;
    play_->specialBallLayer = LayerCannonSpecialBall::create();
    play_->addChild(play_->specialBallLayer.get());
    LayerGameplay::bottomBubblePoses = {{360, 150}, {230, 110}, {150, 100}};
    LayerGameplay::instance = play_.get();  // a bare layer does not start a level
  }
  // The booster index, the fills and the instance pointer are static, so they are put back here,
  // before the base TearDown() runs.
  void TearDown() override {
    LayerCannonSpecialBall::boosterIndex = LayerCannonSpecialBall::kNoBall;
    LevelStore::boosterFills.clear();
    LayerGameplay::instance = nullptr;
    PlayBoardFixture::TearDown();
  }
  // Stores the fills before the node is created and sets its board before it joins the layer, so
  // both are in place when it starts. Fills go by jar number: red 0, blue 1, green 2, yellow 3; a
  // 0 switches that jar off.
  NodeColorChargeJar& jars(std::vector<float> fills = {1, 1, 1, 1}) {
    LevelStore::boosterFills = std::move(fills);
    jar_ = NodeColorChargeJar::create();
    jar_->board = play_.get();
    play_->addChild(jar_.get());
    return *jar_;
  }
  engine::RefPtr<NodeColorChargeJar> jar_;
};

TEST_F(ColourJars, JarsByColourAndTheLevelsFills) {
  NodeColorChargeJar& j = jars({1, 0, 1, 1});
  ASSERT_NE(j.jars[0].widget, nullptr) << "the sample layout has the jars";
  EXPECT_EQ(NodeColorChargeJar::jarIndex(C::Red), 0);
  EXPECT_EQ(NodeColorChargeJar::jarIndex(C::Yellow), 3);
  EXPECT_EQ(NodeColorChargeJar::jarIndex(C::Green), 2);
  EXPECT_EQ(NodeColorChargeJar::jarIndex(C::Blue), 1);
  for (const C colour : {C::None, C::Purple, C::Cyan, C::Crown}) {
    EXPECT_FALSE(j.fillBall(colour, {0, 0}, 5)) << static_cast<int>(colour);
    EXPECT_FALSE(j.fillBallFull(colour, {0, 0}));
  }
  EXPECT_FALSE(j.fillBall(C::Blue, {0, 0}, 5)) << "the level does not use the blue jar";
  EXPECT_FALSE(j.jars[1].widget->isVisible());
  for (const auto& jar : j.jars) EXPECT_EQ(jar.fill, 0);
  // The green jar stands above the red one when that shows.
  EXPECT_EQ(j.jars[2].widget->getPosition().y, 290);
  EXPECT_EQ(j.jars[0].widget->getPosition().y, 170);
}

TEST_F(ColourJars, AFullJarGlowsAndTakesNoMore) {
  NodeColorChargeJar& j = jars();
  j.jars[0].fill = 95;
  // 95 + 30 = 125: a jar below 100 takes the whole amount, with no cut at 100. From then on both
  // fill calls return false and the fill stays at 125.
  EXPECT_TRUE(j.fillBall(C::Red, {360, 600}, 30));
  EXPECT_EQ(j.jars[0].fill, 125);
  tick(120);
  EXPECT_TRUE(j.jars[0].glow->isVisible());
  EXPECT_FALSE(j.fillBall(C::Red, {360, 600}, 5));
  EXPECT_FALSE(j.fillBallFull(C::Red, {360, 600}));
  EXPECT_EQ(j.jars[0].fill, 125);
}

TEST_F(ColourJars, TappingAFullJarGivesItsBallFree) {
  NodeColorChargeJar& j = jars();
  j.jars[2].fill = 100;
  j.refresh();
  // While another ball is armed the tap does nothing.
  play_->specialBallLayer->armSpecialBall(0, true);
  j.onJarTouched(2, engine::ui::TouchEventType::ENDED);
  tick(30);
  EXPECT_EQ(j.jars[2].fill, 100);
  EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, 0);
  play_->specialBallLayer->armSpecialBall(LayerCannonSpecialBall::kNoBall);
  // The tap takes the fill from 100 to 99 at once, so the jar no longer counts as full while its
  // ball is on the way. Within the next 30 frames the ball is armed and the fill is 0.
  j.onJarTouched(2, engine::ui::TouchEventType::ENDED);
  EXPECT_EQ(j.jars[2].fill, 99) << "tapped";
  tick(30);
  EXPECT_EQ(LayerCannonSpecialBall::boosterIndex, 6) << "the green jar's ball";
  EXPECT_FALSE(LayerCannonSpecialBall::boughtBall) << "a jar's ball is given, never paid";
  ASSERT_NE(play_->hud->cancelButton, nullptr);
  EXPECT_FALSE(play_->hud->cancelButton->isVisible()) << "a jar's ball cannot be taken out";
  EXPECT_EQ(j.jars[2].fill, 0);
  EXPECT_FALSE(j.jars[2].glow->isVisible());
}

TEST_F(ColourJars, GreenJarResetsUnlessFullAndAllJarsEmpty) {
  NodeColorChargeJar& j = jars();
  j.addGreenJarFill();
  EXPECT_EQ(j.jars[2].fill, 15);
  j.resetGreenJar();
  EXPECT_EQ(j.jars[2].fill, 0);
  // Written straight to the field: at 100 the jar is full and the reset must leave it, unlike the
  // 15 above.
  j.jars[2].fill = 100;
  j.resetGreenJar();
  EXPECT_EQ(j.jars[2].fill, 100);
  j.fillFireJar({100, 600});
  EXPECT_EQ(j.jars[0].fill, 5);
  // Clears the full green jar too, which resetGreenJar() spares: 100 and the red jar's 5 are both
  // 0 within half a second.
  j.emptyAllJars();
  tick(30);
  for (const auto& jar : j.jars) EXPECT_EQ(jar.fill, 0);
}

}  // namespace
