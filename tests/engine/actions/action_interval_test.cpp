/*
 * Pins down how the length of a timed action maps to whole ticks. A move and a delayed callback of
 * equal length run side by side on one node, and both must finish on the same tick. Further tests
 * cover the state before the first tick and after the last, and lengths that are negative or not a
 * number.
 */
#include "engine/actions/action_interval.h"

#include <gtest/gtest.h>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveTo;
using engine::Sequence;
using engine::Vec2;

class ActionIntervalTest : public quillow::test::ActionTest {};

// N/60-second lengths written as rounded floats must end on tick N, neither a
// tick early nor late; a zero length ends on the tick after it was run.
TEST_F(ActionIntervalTest, CompletesOnTheTickItsLengthNames) {
  struct Case {
    float duration;
    int tick;
  };
  const Case cases[] = {{1.0f / 60, 1}, {0.33333334f, 20}, {0.41666666f, 25}, {1.0f, 60}, {1.1833333f, 71}, {0.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    engine::Node* node = addNode();
    node->runAction(MoveTo::create(c.duration, Vec2(100, 0)));
    int delayEnded = 0;
    int ticks = 0;
    node->runAction(Sequence::create(DelayTime::create(c.duration), CallFunc::create([&] { delayEnded = ticks; })));
    while (node->getNumberOfRunningActions() > 0 && ticks < 200) {
      // Counted before the tick, so the callback that runs inside tick() records the number of the
      // current tick. For 1.1833333 seconds at 60 ticks a second that is 71.
      ++ticks;
      tick();
      if (ticks < c.tick) {
        EXPECT_LT(node->getPositionX(), 100.0f) << "tick " << ticks;
      }
    }
    EXPECT_EQ(ticks, c.tick);
    EXPECT_EQ(delayEnded, c.tick);
    EXPECT_EQ(node->getPositionX(), 100.0f);
  }
}

TEST_F(ActionIntervalTest, NothingMovesBeforeTheFirstTickAndTheEndStateHolds) {
  engine::Node* node = addNode(Vec2(10, 20));
  node->runAction(MoveTo::create(0.1f, Vec2(70, 80)));
  EXPECT_EQ(node->getPosition(), Vec2(10, 20));
  tick(3);
  EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
  tick(3);
  EXPECT_EQ(node->getPosition(), Vec2(70, 80));
  tick(5);
  EXPECT_EQ(node->getPosition(), Vec2(70, 80));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ActionIntervalLength, NegativeAndNanLengthsCountAsZero) {
  EXPECT_EQ(DelayTime::create(-1.0f)->getDuration(), 0.0);
  EXPECT_EQ(DelayTime::create(std::numeric_limits<float>::quiet_NaN())->getDuration(), 0.0);
  EXPECT_FLOAT_EQ(static_cast<float>(DelayTime::create(0.25f)->getDuration()), 0.25f);
  // This test has no fixture behind it, so it empties the pool of the actions created here itself.
  engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
