#include "game/core/node_face_move_direction.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

class FaceMoveDirection : public quillow::test::EngineFixture {};

TEST_F(FaceMoveDirection, TurnsTowardEachMoveAndHoldsWhenStill) {
  engine::Scene* scene = runScene();
  NodeFaceMoveDirection* rocket = NodeFaceMoveDirection::create();
  ASSERT_NE(rocket, nullptr);
  scene->addChild(rocket);
  rocket->setRotation(12);
  tick();
  EXPECT_FLOAT_EQ(rocket->getRotation(), 12) << "at (0, 0) it has not moved yet";

  const struct {
    engine::Vec2 to;
    float rotation;
  } moves[] = {
      {{10, 10}, -135},  // from (0, 0), up and right
      {{10, 20}, -180},  // up
      {{10, 20}, -180},  // standing still keeps the turn
      {{30, 20}, -90},   // right
      {{30, 0}, 0},      // down: art drawn pointing down faces it unturned
      {{0, 0}, -270},    // left, as the formula gives it (the same turn as 90)
  };
  for (const auto& m : moves) {
    rocket->setPosition(m.to);
    tick();
    EXPECT_NEAR(rocket->getRotation(), m.rotation, 1e-3) << m.to.x << "," << m.to.y;
  }
}

}  // namespace
