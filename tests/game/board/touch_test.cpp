/*
 * Calls the gameplay layer's touch handlers directly with constructed touches and checks aiming,
 * shooting, swapping and boosters. Each test starts with ready(), which builds the board and
 * attaches the shooter, counter, special ball layer and guide hand that the handlers work on.
 * begin, move and end then send touches given as offsets from the cannon mouth. Results are read
 * back from the layer's own fields, and shots are counted from the audio record.
 */
#include "engine/core/touch.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/system/audio.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/guide/layer_guide_hand.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"
#include "tests/support/aim_board_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using C = BubbleColors;

class BoardTouches : public quillow::test::AimBoardFixture {
 protected:
  // Rows 0 to 2 are filled with red and the other five stay empty, so a shot straight up comes to
  // rest in row 3.
  LayerGameplay& ready() {
    LayerGameplay& game = play(emptyRows(8));
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 12; ++column) place(column, row, NormalBubble::create(C::Red));
    runScene()->addChild(game_.get());
    // The shot flies on the layer's bubble layer.
    game.bubbleLayer = engine::Node::create();
    game.addChild(game.bubbleLayer.get());
    game.initShooter();
    game.shotsCounter = NodeShotsCounter::create();
    game.shotsCounter->shotsLeft = 5;
    game.specialBallLayer = LayerCannonSpecialBall::create();
    game.addChild(game.specialBallLayer.get());
    game.hud = LayerLevelHud::create();
    game.guideHand = LayerGuideHand::create();
    game.guideHand->setVisible(true);
    game.addChild(game.guideHand.get());
    // Red is added first, so it sits at index 0 and blue at index 1. The swap checks rely on this
    // order.
    for (C colour : {C::Red, C::Blue}) {
      Bubble* bubble = NormalBubble::create(colour);
      game.addChild(bubble);
      game.shooterBubbles.emplace_back(bubble);
    }
    return game;
  }
  // A touch at this offset from the cannon mouth.
  static engine::RefPtr<engine::Touch> at(float x, float y) {
    return engine::Touch::create(0, engine::Vec2(kMouthX + x, kMouthY + y));
  }
  // The temporary touch lives until the end of the full expression, so the raw pointer is valid
  // for the length of the handler call. The handler's result is dropped here.
  void begin(engine::Vec2 offset) { game_->onTouchBegan(at(offset.x, offset.y).get(), nullptr); }
  void move(engine::Vec2 offset) { game_->onTouchMoved(at(offset.x, offset.y).get(), nullptr); }
  void end(engine::Vec2 offset) { game_->onTouchEnded(at(offset.x, offset.y).get(), nullptr); }
  // Shots fired so far: each plays the launch sound once.
  static int shots() {
    // The count covers the whole audio record, so a test that shoots twice would read 2 after the
    // second shot.
    int n = 0;
    for (const auto& record : engine::Audio::getInstance()->played())
      if (record.file == "sax/bd_ven_shared.ogg") ++n;
    return n;
  }

  testing_support::LogCapture log_;
};

TEST_F(BoardTouches, ABeganTouchAimsAndHidesTheHand) {
  LayerGameplay& game = ready();
  EXPECT_TRUE(game.onTouchBegan(at(0, 400).get(), nullptr));
  EXPECT_FALSE(game.guideHand->isVisible());
  EXPECT_TRUE(game.aimRoot->isVisible());
  // The cell is column 5, row 3: the first empty row under the three red ones.
  EXPECT_EQ(game.landingCell, (PlateIdx{5, 3}));
  move({-150, 300});
  EXPECT_NE(game.landingCell, (PlateIdx{5, 3}));
  // A release away from the shooter shoots.
  log_.clear();
  end({-150, 300});
  EXPECT_EQ(shots(), 1);
}

// A release on the shooter swaps, takes the aim away and is no shot.
TEST_F(BoardTouches, AReleaseOnTheShooterSwapsWithoutShooting) {
  LayerGameplay& game = ready();
  Bubble* red = game.shooterBubbles[0].get();
  begin({20, 20});
  log_.clear();
  end({20, 20});
  EXPECT_EQ(game.shooterBubbles[1].get(), red);
  EXPECT_EQ(shots(), 0);
  EXPECT_FALSE(game.aimRoot->isVisible());
  EXPECT_TRUE(game.aimPoints.empty());
}

TEST_F(BoardTouches, NothingAnswersOnceTheGoalsAreMet) {
  LayerGameplay& game = ready();
  game.goalReached = true;
  Bubble* red = game.shooterBubbles[0].get();
  // The touch is still claimed after the goals are met; the checks below show that it just has no
  // effect.
  EXPECT_TRUE(game.onTouchBegan(at(0, 400).get(), nullptr));
  move({0, 300});
  EXPECT_TRUE(game.guideHand->isVisible());
  EXPECT_FALSE(game.aimRoot->isVisible());
  EXPECT_EQ(game.landingCell, kNoCell);
  log_.clear();
  // The first release is on the shooter, where it would swap, and the second is away from it,
  // where it would shoot.
  end({20, 20});
  end({0, 300});
  EXPECT_EQ(game.shooterBubbles[0].get(), red);
  EXPECT_EQ(shots(), 0);
  game.useBooster(4);
  EXPECT_FALSE(LayerCannonSpecialBall::isArmed());
}

TEST_F(BoardTouches, ABoosterArmsItsBallInPlaceOfTheShooter) {
  LayerGameplay& game = ready();
  game.useBooster(4);
  EXPECT_TRUE(LayerCannonSpecialBall::isFireBall());
  EXPECT_TRUE(LayerCannonSpecialBall::boughtBall);
  EXPECT_TRUE(game.specialBallLayer->isVisible());
  // The shooter bubble stays in its slot and is hidden by a scale of 0.
  EXPECT_EQ(game.shooterBubbles[0]->getScale(), 0);
  EXPECT_EQ(game.aimHeadSprite->getSpriteFrameName(), "begin/placement/libr_animal.png");
  EXPECT_EQ(game.aimSpritesA[0]->getSpriteFrameName(), "begin/placement/libr_there.png");
  // Armed, the ball is not swapped away.
  EXPECT_FALSE(game.swapShooterBubbles({0, 0}));
  game.cancelSpecialBall();
  EXPECT_FALSE(LayerCannonSpecialBall::isArmed());
  EXPECT_FALSE(game.specialBallLayer->isVisible());
}

// In the park mode the figure on the target cell dims while the shot would land there.
TEST_F(BoardTouches, TheParkFigureDimsUnderTheLandingCell) {
  LayerGameplay& game = ready();
  game.levelMode = 1;
  game.parkTibboNode = engine::Node::create();
  game.parkTarget = {5, 3};
  begin({0, 400});
  EXPECT_EQ(game.landingCell, (PlateIdx{5, 3}));
  EXPECT_EQ(game.parkTibboNode->getOpacity(), 100);
  move({-150, 300});
  EXPECT_EQ(game.parkTibboNode->getOpacity(), 255);
  // The aim returns to the target first, so that the release is what has to bring the opacity back
  // from 100 to 255.
  move({0, 400});
  end({0, 400});
  EXPECT_EQ(game.parkTibboNode->getOpacity(), 255);
}

TEST_F(BoardTouches, TheBlueBallTurnsWithTheAim) {
  LayerGameplay& game = ready();
  game.useBooster(0);
  // Equal offsets to the right and up make an angle of 45 degrees.
  begin({100, 100});
  // The ball turns by whole degrees (the angle comes out a hair under 45 here).
  EXPECT_NEAR(game.cannonNode->getRotation(), 45, 1e-3);
  // The cast cuts the fraction off, so a cannon at 44.9999 degrees turns the ball to 44. Comparing
  // the ball with 45 would fail.
  EXPECT_EQ(game.specialBallLayer->holder(0)->getRotation(),
            static_cast<float>(static_cast<int>(game.cannonNode->getRotation())));
}

}  // namespace
