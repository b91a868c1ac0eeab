/*
 * Drives nodes along straight, jumping and Bezier paths and compares positions at chosen ticks
 * with values worked out by hand. Durations are picked to fall on known ticks of 1/60 s, so a
 * midpoint or a landing can be read right after tick() or out of the list that record() returns.
 * Exact comparison is used where an action has to land on its target bit for bit, and a small
 * tolerance where rounding may add up over the steps.
 */
#include "engine/actions/action_move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::BezierBy;
using engine::BezierConfig;
using engine::BezierTo;
using engine::EaseSineIn;
using engine::EaseSineOut;
using engine::JumpBy;
using engine::JumpTo;
using engine::MoveBy;
using engine::MoveTo;
using engine::Sequence;
using engine::Vec2;
using engine::Vec3;

class MoveTest : public quillow::test::ActionTest {};

// The push of neighbours: out by v, back past the start, and settling. The
// deltas sum to zero, so the node ends where it began, also while another
// move-by runs on it at the same time.
TEST_F(MoveTest, RelativeMovesStackAndAChainSummingToZeroReturns) {
  struct Case {
    const char* name;
    Vec2 concurrent;
  };
  const Case cases[] = {{"alone", Vec2(0, 0)}, {"with a second move", Vec2(0, 50)}};
  const Vec2 v(37.5f, -21.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec2 start(300, 400);
    engine::Node* node = addNode(start);
    // In multiples of v the node stands at 1, -0.15, 0.05 and finally 0 after the four members.
    node->runAction(Sequence::create(EaseSineOut::create(MoveBy::create(1.0f / 6, v)),
                                     EaseSineIn::create(MoveBy::create(0.31666666f, v * -1.15f)),
                                     EaseSineOut::create(MoveBy::create(0.26666668f, v * 0.2f)),
                                     EaseSineIn::create(MoveBy::create(0.13333334f, v * -0.05f))));
    if (c.concurrent != Vec2(0, 0)) node->runAction(MoveBy::create(0.5f, c.concurrent));
    // ticksUntil gives -1 when the limit runs out, so this also fails if the chain never ends.
    ASSERT_GT(ticksUntil([&] { return node->getNumberOfRunningActions() == 0; }), 0);
    EXPECT_NEAR(node->getPositionX(), start.x + c.concurrent.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), start.y + c.concurrent.y, 1e-3);
  }
}

TEST_F(MoveTest, MoveToEndsOnItsTargetWhateverElseMoves) {
  engine::Node* node = addNode(Vec2(0, 0));
  node->runAction(MoveTo::create(0.5f, Vec2(100, 0)));
  // Ends on tick 15, halfway through the move-to, having pushed y by 40. The absolute move must
  // still finish at y = 0, without that push left over.
  node->runAction(MoveBy::create(0.25f, Vec2(0, 40)));
  tick(30);
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

TEST_F(MoveTest, ThreeDimensionalMovesCarryZ) {
  engine::Node* node = addNode();
  node->setPosition3D(Vec3(10, 20, 500));
  node->runAction(MoveBy::create(0.5f, Vec3(0, 0, -300)));
  tick(15);
  // Half of the way: 500 - 300 / 2.
  EXPECT_NEAR(node->getPositionZ(), 350, 1e-3);
  tick(15);
  EXPECT_EQ(node->getPosition3D(), Vec3(10, 20, 200));
  // 0.33 s are 19.8 ticks, so the move ends within tick 20 and must stop on the target without
  // running past it.
  node->runAction(MoveTo::create(0.33f, Vec3(10, 20, 500)));
  tick(20);
  EXPECT_EQ(node->getPosition3D(), Vec3(10, 20, 500));
  // A 2D move leaves z alone.
  node->runAction(MoveTo::create(0.1f, Vec2(0, 0)));
  tick(6);
  EXPECT_EQ(node->getPosition3D(), Vec3(0, 0, 500));
}

TEST_F(MoveTest, JumpsRiseByTheHeightAtEachMidpointAndLandExactly) {
  struct Case {
    const char* name;
    int jumps;
    std::vector<int> peakTicks;
    std::vector<int> groundTicks;
  };
  // The 0.2 s are 12 ticks. One jump peaks on tick 6; two jumps take 6 ticks each, so they peak on
  // 3 and 9 and touch the ground on 6 and 12.
  const Case cases[] = {{"one jump", 1, {6}, {12}}, {"two jumps", 2, {3, 9}, {6, 12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec2 start(50, 100);
    engine::Node* node = addNode(start);
    node->runAction(JumpBy::create(0.2f, Vec2(0, 0), 20, c.jumps));
    const auto ys = record<float>(12, [&] { return node->getPositionY(); });
    // record() stores the value after tick 1 at index 0, hence t - 1. The peak is the start height
    // 100 plus the jump height 20.
    for (int t : c.peakTicks) EXPECT_NEAR(ys[t - 1], 120, 1e-4) << "tick " << t;
    for (int t : c.groundTicks) EXPECT_NEAR(ys[t - 1], 100, 1e-4) << "tick " << t;
    // The last landing has to be exact, while a touchdown between two jumps may be off by
    // rounding.
    EXPECT_EQ(ys.back(), 100.0f);
    EXPECT_EQ(node->getPositionX(), 50.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(MoveTest, JumpOfHeightZeroIsAPlainMove) {
  engine::Node* jumper = addNode(Vec2(5, 5));
  engine::Node* mover = addNode(Vec2(5, 5));
  engine::Node* relativeJumper = addNode(Vec2(5, 5));
  engine::Node* relativeMover = addNode(Vec2(5, 5));
  jumper->runAction(JumpTo::create(0.5f, Vec2(90, 40), 0, 1));
  mover->runAction(MoveTo::create(0.5f, Vec2(90, 40)));
  relativeJumper->runAction(JumpBy::create(0.5f, Vec2(85, 35), 0, 3));
  relativeMover->runAction(MoveBy::create(0.5f, Vec2(85, 35)));
  // Compared on each tick and without tolerance: at height zero the jump must come to the same
  // floats as the move, and the number of jumps must not matter. Both pairs share the path from
  // (5, 5) to (90, 40).
  for (int n = 1; n <= 30; ++n) {
    tick();
    EXPECT_EQ(jumper->getPosition(), mover->getPosition()) << "tick " << n;
    EXPECT_EQ(relativeJumper->getPosition(), relativeMover->getPosition()) << "tick " << n;
  }
  EXPECT_EQ(jumper->getPosition(), Vec2(90, 40));
}

TEST_F(MoveTest, JumpToLandsExactlyOnTheTarget) {
  // Start and target have no exact float form, so adding up a rounded difference could miss the
  // target by a last bit. The landing must equal it regardless.
  engine::Node* node = addNode(Vec2(12.3f, 45.6f));
  node->runAction(JumpTo::create(0.3f, Vec2(-78.9f, 10.1f), 35, 2));
  tick(18);
  EXPECT_EQ(node->getPosition(), Vec2(-78.9f, 10.1f));
}

// Control points on the start and the end make a straight segment; in general
// the point at t = 0.5 is (P0 + 3·C1 + 3·C2 + P3) / 8.
TEST_F(MoveTest, BeziersFollowTheCubicCurve) {
  const Vec2 start(100, 100);
  const Vec2 end(400, 250);
  engine::Node* line = addNode(start);
  // The two control points come first in the config and the end point last.
  line->runAction(BezierTo::create(1.0f, BezierConfig{start, end, end}));
  engine::Node* curve = addNode(start);
  // Offsets from the start for the relative curve; the absolute one below takes scene positions
  // instead.
  curve->runAction(BezierBy::create(1.0f, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}));
  engine::Node* absolute = addNode(start);
  absolute->runAction(BezierTo::create(1.0f, BezierConfig{Vec2(100, 300), Vec2(300, 300), Vec2(300, 100)}));
  for (int n = 1; n <= 60; ++n) {
    tick();
    const Vec2 p = line->getPosition();
    // Cross product of the way covered and the whole segment, zero when the point lies on the
    // line. The segment is about 335 long, so a limit of 0.05 allows a distance of roughly
    // 0.00015.
    const double cross =
        static_cast<double>(p.x - start.x) * (end.y - start.y) - static_cast<double>(p.y - start.y) * (end.x - start.x);
    EXPECT_NEAR(cross, 0, 0.05) << "tick " << n;
    // Tick 30 of 60 is t = 0.5. The relative curve is then at (150, 175) and the absolute one at
    // (200, 250).
    if (n == 30) {
      EXPECT_NEAR(curve->getPositionX(), 100 + (3 * 0 + 3 * 100 + 100) / 8.0, 1e-3);
      EXPECT_NEAR(curve->getPositionY(), 100 + (3 * 100 + 3 * 100 + 0) / 8.0, 1e-3);
      EXPECT_NEAR(absolute->getPositionX(), (100 + 3 * 100 + 3 * 300 + 300) / 8.0, 1e-3);
      EXPECT_NEAR(absolute->getPositionY(), (100 + 3 * 300 + 3 * 300 + 100) / 8.0, 1e-3);
    }
  }
  EXPECT_EQ(line->getPosition(), end);
  EXPECT_EQ(absolute->getPosition(), Vec2(300, 100));
  EXPECT_NEAR(curve->getPositionX(), 200, 1e-4);
  EXPECT_NEAR(curve->getPositionY(), 100, 1e-4);
}

}  // namespace
