#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/bounce_bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/figure_bubbles.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/play/layer_cannon_special_ball.h"
#include "tests/support/aim_board_fixture.h"

namespace {

using C = BubbleColors;

class AimPath : public quillow::test::AimBoardFixture {
 protected:
  // Twelve columns: rows 0 to 2 red, rows 3 to 7 empty.
  LayerGameplay& wall() {
    LayerGameplay& game = play(emptyRows(8));
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 12; ++column) place(column, row, NormalBubble::create(C::Red));
    return game;
  }
  static void expectCell(PlateIdx actual, PlateIdx expected) {
    EXPECT_EQ(actual.column, expected.column);
    EXPECT_EQ(actual.row, expected.row);
  }
};

TEST_F(AimPath, NoAimOutsideTheCone) {
  LayerGameplay& game = wall();
  game.initShooter();
  for (int column = 0; column < 12; ++column) at(column, 2).markDelay = 0.5f;
  const engine::Vec2 aims[] = {{100, 0}, {100, -40}, {0, -10}, {215, 100}, {-215, 100}, {1000, 1}};
  for (const engine::Vec2& aim : aims) {
    SCOPED_TRACE(testing::Message() << aim.x << ", " << aim.y);
    at(3, 2).markDelay = 0.5f;
    EXPECT_EQ(game.updateAimLine(aim), 0);
    EXPECT_TRUE(game.aimPoints.empty());
    EXPECT_TRUE(game.aimPointsToLeaf.empty());
    EXPECT_EQ(game.landingCell, kNoCell);
    EXPECT_EQ(game.firstLeafCell, kNoCell);
    EXPECT_EQ(game.aimEndPoint, engine::Vec2(-1000, -100));
    EXPECT_FALSE(game.aimRoot->isVisible());
    EXPECT_EQ(at(3, 2).markDelay, -1);
  }
  // 64 degrees still aims.
  game.updateAimLine({std::tan(64.0f / 180.0f * 3.1415926f) * 100, 100});
  EXPECT_TRUE(game.aimRoot->isVisible());
  EXPECT_NE(game.landingCell, kNoCell);
}

TEST_F(AimPath, LandsInTheLastFreeCellBeforeTheFirstBubble) {
  LayerGameplay& game = wall();
  game.findAimPath({0, 100});
  expectCell(game.landingCell, {5, 3});
  ASSERT_EQ(game.aimPoints.size(), 2u);
  EXPECT_EQ(game.aimPoints[0], engine::Vec2(kMouthX, kMouthY));
  EXPECT_EQ(game.aimEndPoint, game.aimPoints[1]);
  EXPECT_EQ(game.bubbleAt(game.positionToCell(game.aimEndPoint)), &at(5, 2));
  EXPECT_FALSE(game.aimLeftBoard);

  // A gap in row 2 lets the shot into it, up to row 1.
  place(5, 2, EmptyBubble::create());
  game.findAimPath({0, 100});
  expectCell(game.landingCell, {5, 2});
}

TEST_F(AimPath, SpecialBallsLandOnTheBubbleTheyHit) {
  LayerGameplay& game = wall();
  struct Case {
    int ball;
    PlateIdx expected;
  };
  const Case cases[] = {{-1, {5, 3}}, {1, {5, 3}}, {2, {5, 2}}, {4, {5, 2}}, {5, {5, 2}}, {6, {5, 2}}};
  for (const Case& c : cases) {
    LayerCannonSpecialBall::boosterIndex = c.ball;
    game.findAimPath({0, 100});
    SCOPED_TRACE(c.ball);
    expectCell(game.landingCell, c.expected);
  }
}

TEST_F(AimPath, LeavesPassButTheLineEndsAtTheFirst) {
  LayerGameplay& game = wall();
  game.initShooter();
  place(5, 5, LeafBubble::create());
  game.updateAimLine({0, 100});
  expectCell(game.firstLeafCell, {5, 5});
  expectCell(game.landingCell, {5, 3});
  ASSERT_EQ(game.aimPointsToLeaf.size(), 2u);
  EXPECT_EQ(game.positionToCell(game.aimPointsToLeaf[1]), (PlateIdx{5, 5}));
  // The drawn line stops at the leaf: one piece, to the leaf's point.
  EXPECT_TRUE(game.aimSegments[0]->isVisible());
  EXPECT_FALSE(game.aimSegments[1]->isVisible());
  EXPECT_EQ(game.aimSegmentEnds[0]->getPosition(), game.aimPointsToLeaf[1]);

  // An iced leaf ends the path and keeps the free cell found below it.
  at(5, 5).setAttachment(BubbleAttachment::Ice, true);
  game.findAimPath({0, 100});
  expectCell(game.landingCell, {5, 6});
  EXPECT_EQ(game.firstLeafCell, kNoCell);
  EXPECT_EQ(game.positionToCell(game.aimEndPoint), (PlateIdx{5, 5}));
}

TEST_F(AimPath, SideWallsMirrorThePathOncePerBounce) {
  LayerGameplay& game = play(emptyRows(8));
  game.findAimPath({300, 100});
  ASSERT_GE(game.aimPoints.size(), 4u);
  // Every point but the first and the last lies on a wall, alternating.
  for (std::size_t i = 1; i + 1 < game.aimPoints.size(); ++i)
    EXPECT_EQ(game.aimPoints[i].x, i % 2 == 1 ? 705.0f : 15.0f) << i;
  EXPECT_GT(game.aimEndPoint.y, 1100.0f) << "ends at the top line";

  // The blue ball stops at the first wall.
  LayerCannonSpecialBall::boosterIndex = 0;
  game.findAimPath({300, 100});
  ASSERT_EQ(game.aimPoints.size(), 2u);
  EXPECT_EQ(game.aimPoints[1].x, 705.0f);
  EXPECT_EQ(game.landingCell, kNoCell);
}

// A nearly level aim crosses the board every 87 steps of 8 points; the
// 1200th step ends the path whether or not a wall is due.
TEST_F(AimPath, StopsAfterTwelveHundredSteps) {
  struct Case {
    float mouthX;
    std::size_t bounces;
  };
  const Case cases[] = {{165, 14}, {149, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mouthX);
    LayerGameplay::bottomBubblePoses[0] = {c.mouthX, kMouthY};
    LayerGameplay& game = play(emptyRows(8));
    game.findAimPath({8192.0f / 5.0f, 1});
    EXPECT_EQ(game.aimPoints.size(), c.bounces + 1);
    EXPECT_EQ(game.aimEndPoint, engine::Vec2(0, 0));
    EXPECT_EQ(game.landingCell, kNoCell);
  }
}

TEST_F(AimPath, RotatingBoardBouncesOffTheTopWall) {
  struct Case {
    bool tall;
    float wall;
  };
  for (const Case& c : {Case{false, 1265}, Case{true, 1425}}) {
    SCOPED_TRACE(c.wall);
    LayerGameplay& game = play(emptyRows(8), 6, c.tall);
    game.findAimPath({0, 100});
    ASSERT_EQ(game.aimPoints.size(), 3u);
    EXPECT_EQ(game.aimPoints[1], engine::Vec2(kMouthX, c.wall));
    EXPECT_TRUE(game.aimLeftBoard);
    EXPECT_LT(game.aimEndPoint.y, -60.0f);
  }
}

// Steps wider than 10 points are halved whichever way they go, so mirrored
// aims trace mirrored paths.
TEST_F(AimPath, MirroredAimsLandInMirroredCells) {
  LayerGameplay::bottomBubblePoses[0] = {360, kMouthY};
  LayerGameplay& game = wall();
  for (const float x : {40.0f, 150.0f, 400.0f, 1000.0f}) {
    SCOPED_TRACE(x);
    game.findAimPath({x, 120});
    const PlateIdx right = game.landingCell;
    const std::vector<engine::Vec2> rightPoints = game.aimPoints;
    game.findAimPath({-x, 120});
    const PlateIdx left = game.landingCell;
    ASSERT_NE(right, kNoCell);
    EXPECT_EQ(left.row, right.row);
    EXPECT_EQ(left.column, (right.row % 2 == 1 ? 10 : 11) - right.column);
    ASSERT_EQ(game.aimPoints.size(), rightPoints.size());
    for (std::size_t i = 0; i < rightPoints.size(); ++i) {
      EXPECT_FLOAT_EQ(game.aimPoints[i].x, 720 - rightPoints[i].x) << i;
      EXPECT_FLOAT_EQ(game.aimPoints[i].y, rightPoints[i].y) << i;
    }
  }
}

TEST_F(AimPath, BeamsCarryThePathAlongEmptyCells) {
  LayerGameplay& game = wall();
  auto beam = [&](int column, int row, int direction) {
    auto* cell = dynamic_cast<EmptyBubble*>(&at(column, row));
    ASSERT_NE(cell, nullptr);
    cell->beamMark = direction;
  };
  beam(5, 5, 0);
  beam(8, 5, 300);
  game.kindsOnBoard[42] = 1;
  game.findAimPath({0, 100});
  // Right along row 5 to column 8, then up-right until the red rows stop it.
  expectCell(game.landingCell, {9, 3});
  ASSERT_EQ(game.aimPoints.size(), 4u);
  EXPECT_EQ(game.aimPoints[1], game.cellToPosition({5, 5}));
  EXPECT_EQ(game.aimPoints[2], game.cellToPosition({8, 5}));
  EXPECT_EQ(game.aimPoints[3], game.cellToPosition({9, 3}));

  // Two beams against each other end the walk.
  beam(7, 5, 180);
  game.findAimPath({0, 100});
  expectCell(game.landingCell, {7, 5});
  game.kindsOnBoard[42] = 0;
  game.findAimPath({0, 100});
  expectCell(game.landingCell, {5, 3});
}

class BounceBubbles : public AimPath {
 protected:
  // An empty board with one bounce bubble of the code at (5, 3).
  LayerGameplay& deflector(int code) {
    LayerGameplay& game = play(emptyRows(8));
    place(5, 3, BounceBubble::create(code));
    return game;
  }
  const engine::Vec2 centre() { return game_->cellToPosition({5, 3}); }
};

// The path runs straight up beside the deflector at (360, 1022.17), so it
// meets it at a known direction β from its centre: 270 below it, about 228
// from 30 points to the left, about 312 from 30 points to the right. Every
// bounce point lies within 0.75 cells of it, and the reflection sends the
// path on its code's way.
TEST_F(BounceBubbles, EachCodeAndTurnReflectsItsWay) {
  struct Case {
    int code;
    float turn;
    float side;
    const char* way;
  };
  const Case cases[] = {
      {22, 0, 0, "back down"}, {23, 0, -30, "left"}, {23, 0, 0, "back down"}, {41, 0, 30, "right"},
      {41, 0, 0, "back down"}, {29, 60, 0, "up-left"}, {42, 60, 0, "down"},   {30, -60, 0, "up-right"},
      {34, -60, 0, "down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " from " << c.side);
    LayerGameplay::bottomBubblePoses[0] = {360 + c.side, kMouthY};
    LayerGameplay& game = deflector(c.code);
    ASSERT_EQ(at(5, 3).overlayNode->getRotation(), c.turn);
    game.findAimPath({0, 100});
    ASSERT_GE(game.aimPoints.size(), 3u);
    const engine::Vec2 bounce = game.aimPoints[1];
    EXPECT_LT(bounce.distance(centre()), game.cellWidth * 0.75f);
    const engine::Vec2 after = game.aimPoints[2] - bounce;
    const std::string way = c.way;
    if (way == "back down") {
      EXPECT_TRUE(game.aimLeftBoard);
      EXPECT_FLOAT_EQ(after.x, 0);
    } else if (way == "down") {
      EXPECT_LT(after.y, 0);
      EXPECT_GT(after.x, 0);
    } else if (way == "right") {
      EXPECT_EQ(game.aimPoints[2].x, 705.0f);
    } else if (way == "left") {
      EXPECT_EQ(game.aimPoints[2].x, 15.0f);
    } else {
      // Turned by the deflector's face, 30 degrees from level: dy / |dx| = tan 30.
      EXPECT_GT(after.y, 0);
      EXPECT_EQ(after.x > 0, way == "up-right");
      EXPECT_NEAR(after.y / std::fabs(after.x), std::tan(3.1415926f / 6), 0.01f);
    }
  }
}

// Turned up-left by a 60-degree face from straight below, the path's next
// steps still lie within reach of the deflector; it reflects once and runs on
// to the left wall.
TEST_F(BounceBubbles, APathBesideADeflectorIsReflectedOnce) {
  LayerGameplay::bottomBubblePoses[0] = {360, kMouthY};
  LayerGameplay& game = deflector(29);
  game.findAimPath({0, 100});
  ASSERT_GE(game.aimPoints.size(), 3u);
  const engine::Vec2 bounce = game.aimPoints[1];
  EXPECT_LT(bounce.distance(centre()), game.cellWidth * 0.75f);
  const engine::Vec2 nextStep = bounce + engine::Vec2{-8.66f, 5};
  EXPECT_LT(nextStep.distance(centre()), game.cellWidth * 0.75f);
  EXPECT_EQ(game.aimPoints[2].x, 15.0f);
}

TEST_F(BounceBubbles, BlueAndBirdBallsEndAtTheDeflector) {
  for (int ball : {0, 3}) {
    SCOPED_TRACE(ball);
    LayerCannonSpecialBall::boosterIndex = ball;
    LayerGameplay& game = deflector(22);
    game.findAimPath({0, 100});
    ASSERT_EQ(game.aimPoints.size(), 2u);
    EXPECT_EQ(game.aimEndPoint, game.aimPoints[1]);
    EXPECT_LT(game.aimEndPoint.distance(centre()), game.cellWidth * 0.75f);
    EXPECT_EQ(game.landingCell, game.positionToCell(game.aimEndPoint));
  }
}

}  // namespace
