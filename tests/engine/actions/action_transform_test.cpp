/*
 * Checks rotation and scale actions at the midpoint and at the end of their run. The main
 * distinction is how far a rotation goes: to a single angle it takes the shortest way, to a 3D
 * rotation the plain difference per axis, and a relative one adds its amount without folding the
 * result into one turn. Nodes get their starting values before runAction, because the actions work
 * from the state they find there.
 */
#include "engine/actions/action_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::RotateBy;
using engine::RotateTo;
using engine::ScaleBy;
using engine::ScaleTo;
using engine::Vec3;

class TransformActionTest : public quillow::test::ActionTest {};

// Shields and rudders stepping past 0 keep turning the short way, and the
// rotation then reads exactly the target.
TEST_F(TransformActionTest, RotateToTakesTheShortestTurnAndEndsOnTheTarget) {
  struct Case {
    float start;
    float target;
    // The signed way the node should travel, which can differ from target - start by a full turn.
    float turn;
  };
  // From 300 to 0 the node passes 330 on tick 15 and 358 on tick 29, then reads 0 and not 360.
  // From 10 to 350 it goes backwards through 0. A half turn could go either way; it is expected to
  // go up.
  const Case cases[] = {{300, 0, 60}, {-300, 0, -60}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {45, 45, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
    engine::Node* node = addNode();
    node->setRotation(c.start);
    node->runAction(RotateTo::create(0.5f, c.target));
    const auto angles = record<float>(30, [&] { return node->getRotation(); });
    EXPECT_NEAR(angles[14], c.start + c.turn / 2, 1e-3);
    EXPECT_NEAR(angles[28], c.start + c.turn * 29 / 30, 1e-3);
    EXPECT_EQ(angles.back(), c.target);
  }
}

// The die of the jigsaw spins whole turns: each axis turns by the plain difference.
TEST_F(TransformActionTest, RotateTo3DTurnsThePlainDifferencePerAxis) {
  engine::Node* node = addNode();
  // Six turns in x and four in y and z. The shortest way would be no turn at all, so the values
  // halfway, after 42 of 84 ticks, tell the two rules apart.
  node->runAction(RotateTo::create(1.4f, Vec3(2160, 1440, 1440)));
  tick(42);
  EXPECT_NEAR(node->getRotation3D().x, 1080, 1e-2);
  EXPECT_NEAR(node->getRotation3D().y, 720, 1e-2);
  tick(42);
  EXPECT_EQ(node->getRotation3D(), Vec3(2160, 1440, 1440));
  EXPECT_EQ(node->getRotation(), 1440.0f);
}

TEST_F(TransformActionTest, RotateByAddsWithoutNormalisingAndStacks) {
  struct Case {
    const char* name;
    float start;
    std::vector<float> turns;
    float end;
  };
  const Case cases[] = {
      {"a wheel spin", 10, {4320 - 45 * 3}, 4195},
      {"two at once", 0, {90, -30}, 60},
      {"backwards past zero", 20, {-400}, -380},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* node = addNode();
    node->setRotation(c.start);
    // Turns of one case run at the same time and must add up: 90 and -30 leave the node at 60,
    // where overwriting would leave one of the two.
    for (float turn : c.turns) node->runAction(RotateBy::create(1.0f, turn));
    tick(60);
    EXPECT_NEAR(node->getRotation(), c.end, 1e-3);
  }
}

TEST_F(TransformActionTest, RotateBy3DAddsPerAxis) {
  engine::Node* node = addNode();
  node->setRotation3D(Vec3(10, 20, 30));
  node->runAction(RotateBy::create(0.5f, Vec3(0, 720, 0)));
  tick(15);
  // 20 plus half of 720. The end value 740 is likewise kept as it is, and the axes with a zero
  // turn keep their 10 and 30.
  EXPECT_NEAR(node->getRotation3D().y, 380, 1e-3);
  tick(15);
  EXPECT_EQ(node->getRotation3D(), Vec3(10, 740, 30));
}

TEST_F(TransformActionTest, ScalesGoFromTheValuesAtTheStart) {
  struct Case {
    const char* name;
    float startX;
    float startY;
    // A factory, so the action is built just before it runs, after the node has received its
    // scale.
    std::function<engine::ActionInterval*()> make;
    float midX;
    float endX;
    float endY;
  };
  const Case cases[] = {
      {"uniform scale-to", 0, 0, [] { return ScaleTo::create(0.5f, 1); }, 0.5f, 1, 1},
      {"per-axis scale-to keeps a mirror", -1, 1, [] { return ScaleTo::create(0.5f, -2, 0.5f); }, -1.5f, -2, 0.5f},
      {"scale-by multiplies", 2, 3, [] { return ScaleBy::create(0.5f, 1.5f, 2); }, 2.5f, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* node = addNode();
    node->setScale(c.startX, c.startY);
    node->runAction(c.make());
    tick(15);
    // Halfway in x: -1 to -2 gives -1.5 and stays negative, so the mirroring survives. For the
    // scale-by the end is 2 · 1.5 = 3, which puts the midpoint at 2.5.
    EXPECT_NEAR(node->getScaleX(), c.midX, 1e-4);
    tick(15);
    EXPECT_EQ(node->getScaleX(), c.endX);
    EXPECT_EQ(node->getScaleY(), c.endY);
  }
}

}  // namespace
