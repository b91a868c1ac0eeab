/*
 * Checks how repeated and time-scaled actions spend their time: counted and endless rounds, bodies
 * with no length or shorter than a tick, and a speed changed in mid-run. Callbacks count rounds or
 * note the tick they ran on, and the tests compare this with the rounds that fit into the elapsed
 * ticks of 1/60 s. An endless repeat does not finish by itself, so it still counts as running at
 * the end unless the test stops it.
 */
#include "engine/actions/action_repeat.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::Repeat;
using engine::RepeatForever;
using engine::RotateBy;
using engine::ScaleBy;
using engine::Sequence;
using engine::Speed;
using engine::Vec2;

class RepeatTest : public quillow::test::ActionTest {};

TEST_F(RepeatTest, RepeatRunsTheBodyAgainFromTheCurrentState) {
  engine::Node* node = addNode();
  node->runAction(Repeat::create(MoveBy::create(0.25f, Vec2(10, 0)), 4));
  // Each round doubles the scale it finds, so three rounds of 6 ticks give 2 · 2 · 2 = 8 on tick
  // 18.
  node->runAction(Repeat::create(ScaleBy::create(0.1f, 2), 3));
  tick(18);
  EXPECT_EQ(node->getScale(), 8.0f);
  // Tick 59 in total, one short of the four rounds of 15 ticks, so the move is still running.
  tick(41);
  EXPECT_NEAR(node->getPositionX(), 40.0 * 59 / 60, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  tick();
  EXPECT_NEAR(node->getPositionX(), 40, 1e-4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, RepeatOfCallsAndZeroTimes) {
  engine::Node* node = addNode();
  int calls = 0;
  node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++calls; })), 3));
  // Zero rounds: gone after the first tick without having moved the node.
  node->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 0));
  tick();
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(node->getPositionX(), 0.0f);
  const std::vector<int> expected = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
  // Already holds the result of tick 1, so index i stands for tick i + 1 and the calls show up on
  // ticks 3, 6 and 9.
  std::vector<int> seen = {calls};
  for (int n = 1; n < 10; ++n) {
    tick();
    seen.push_back(calls);
  }
  EXPECT_EQ(seen, expected);
}

// "Every 1.0 s" ends on ticks 60, 120, 180: the overtime of each round flows
// into the next, so rounds do not drift.
TEST_F(RepeatTest, RepeatForeverKeepsItsRhythm) {
  engine::Node* node = addNode();
  // Callbacks see a count that does not yet include the tick they run in, so they add 1 to get its
  // number.
  markStart();
  std::vector<int> fired;
  node->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] { fired.push_back(ticksSoFar() + 1); }))));
  std::vector<int> quarter;
  node->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { quarter.push_back(ticksSoFar() + 1); }))));
  tick(600);
  ASSERT_EQ(fired.size(), 10u);
  for (std::size_t i = 0; i < fired.size(); ++i) EXPECT_EQ(fired[i], 60 * static_cast<int>(i + 1));
  ASSERT_EQ(quarter.size(), 40u);
  EXPECT_EQ(quarter.back(), 600);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

TEST_F(RepeatTest, ABodyWithoutLengthRunsOncePerTick) {
  engine::Node* node = addNode();
  int calls = 0;
  // The body uses up no time, so the rest of a tick would never shrink by looping. One round per
  // tick is the rule that ends the step.
  node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }))));
  tick(10);
  EXPECT_EQ(calls, 10);
}

TEST_F(RepeatTest, ABodyShorterThanATickRunsSeveralRoundsButBounded) {
  engine::Node* node = addNode();
  int calls = 0;
  node->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(0.004f), CallFunc::create([&] { ++calls; }))));
  tick(3);
  // Three ticks are 0.05 s, room for 12 full rounds of 0.004 s and half of a thirteenth.
  EXPECT_EQ(calls, 12);
  engine::Node* tiny = addNode();
  int tinyCalls = 0;
  tiny->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(1e-5f * 1.5f), CallFunc::create([&] { ++tinyCalls; }))));
  tick();
  EXPECT_EQ(tinyCalls, RepeatForever::kMaxRoundsPerStep);
}

TEST_F(RepeatTest, RepeatForeverSpinsUntilStopped) {
  engine::Node* node = addNode();
  engine::Action* spin = node->runAction(RepeatForever::create(RotateBy::create(0.25f, 90)));
  tick(60);
  // Four quarter turns add up to 360 and are not folded back to 0.
  EXPECT_NEAR(node->getRotation(), 360, 1e-2);
  node->stopAction(spin);
  tick(10);
  EXPECT_NEAR(node->getRotation(), 360, 1e-2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, SpeedScalesTimeAndZeroFreezes) {
  engine::Node* node = addNode();
  // The pointer is used again only while the action is still running on the node.
  Speed* fast = Speed::create(MoveBy::create(1.0f, Vec2(100, 0)), 2);
  node->runAction(fast);
  tick(15);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  fast->setSpeed(0);
  tick(15);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  fast->setSpeed(0.5f);
  // Half of the move is left, 0.5 s of its own time, which takes 60 ticks at half speed.
  tick(60);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
