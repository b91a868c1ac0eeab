/*
 * Checks the easing curves as plain functions and then as wrappers around running actions. The
 * curve test compares easeValue with fixed numbers. The action tests put an eased action on a
 * node, advance the fixture's clock by whole ticks and compare the node with positions worked out
 * from the eased time. Exact end values matter throughout, since an overshooting curve must still
 * leave the node on its target.
 */
#include "engine/actions/action_ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::DelayTime;
using engine::EaseBackOut;
using engine::EaseCurve;
using engine::EaseSineIn;
using engine::EaseSineOut;
using engine::MoveBy;
using engine::MoveTo;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

// Length of one tick in seconds, kept as a double so that the expected values carry no float
// rounding of their own.
constexpr double kStep = engine::kDefaultAnimationInterval;

TEST(EaseCurves, ValuesAtQuarterPointsMatchTheStandardFormulas) {
  struct Case {
    EaseCurve curve;
    double at0;
    double at25;
    double at50;
    double at100;
  };
  const Case cases[] = {
      {EaseCurve::SineIn, 0, 0.07612046748871326, 0.2928932188134524, 1},
      {EaseCurve::SineOut, 0, 0.3826834323650898, 0.7071067811865476, 1},
      {EaseCurve::SineInOut, 0, 0.1464466094067262, 0.5, 1},
      {EaseCurve::CubicIn, 0, 0.015625, 0.125, 1},
      {EaseCurve::CubicOut, 0, 0.578125, 0.875, 1},
      {EaseCurve::CubicInOut, 0, 0.0625, 0.5, 1},
      {EaseCurve::BackOut, 0, 0.8174096875, 1.0876975, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.curve));
    // Both ends are compared exactly and only the inner points with a tolerance: an action that
    // ends on a value just off 1 would miss its target.
    EXPECT_EQ(engine::easeValue(c.curve, 0), c.at0);
    EXPECT_NEAR(engine::easeValue(c.curve, 0.25), c.at25, 1e-12);
    EXPECT_NEAR(engine::easeValue(c.curve, 0.5), c.at50, 1e-12);
    EXPECT_EQ(engine::easeValue(c.curve, 1), c.at100);
  }
  // Back-out overshoots before it settles.
  EXPECT_GT(engine::easeValue(EaseCurve::BackOut, 0.5), 1.0);
  // In and out are mirror images.
  EXPECT_NEAR(engine::easeValue(EaseCurve::SineIn, 0.3), 1 - engine::easeValue(EaseCurve::SineOut, 0.7), 1e-12);
  // With numbers: 0.3 cubed is 0.027, and cubic-out at 0.7 is 1 - 0.027 = 0.973.
  EXPECT_NEAR(engine::easeValue(EaseCurve::CubicIn, 0.3), 1 - engine::easeValue(EaseCurve::CubicOut, 0.7), 1e-12);
}

class EaseActionTest : public quillow::test::ActionTest {};

TEST_F(EaseActionTest, AnEaseOfAnEaseComposes) {
  engine::Node* node = addNode();
  node->runAction(EaseSineOut::create(EaseSineOut::create(MoveTo::create(1.0f, Vec2(100, 0)))));
  tick(15);
  // A quarter of the second has passed. The outer ease turns 0.25 into about 0.383 and the inner
  // one turns that into about 0.566, so the node is near x = 56.6.
  const double t = 15 * kStep / static_cast<double>(1.0f);
  const double half = std::numbers::pi / 2;
  EXPECT_NEAR(node->getPositionX(), 100 * std::sin(half * std::sin(half * t)), 1e-3);
  tick(45);
  EXPECT_EQ(node->getPositionX(), 100.0f);
}

// The coin's first step: a scale together with a move, eased as one. Both
// members follow the eased time, each on its own length.
TEST_F(EaseActionTest, AnEaseAroundTogetherEasesEveryMember) {
  engine::Node* node = addNode(Vec2(0, 500));
  node->setScale(0);
  const double scaleLength = 0.33333334f;
  const double moveLength = 0.41666666f;
  node->runAction(
      EaseSineIn::create(Spawn::create(ScaleTo::create(0.33333334f, 1), MoveBy::create(0.41666666f, Vec2(0, -100)))));
  int ticked = 0;
  // These are tick counts from the start, so each round advances only by the difference to the one
  // before.
  for (int n : {5, 10, 15, 20, 25}) {
    tick(n - ticked);
    ticked = n;
    // The ease runs over the longer member, the move. The eased time in seconds is eased *
    // moveLength, and the scale divides it by its own shorter length, capped at 1. At tick 20
    // eased is about 0.691, which gives y near 430.9 and a scale near 0.864.
    const double eased = engine::easeValue(EaseCurve::SineIn, n * kStep / moveLength);
    EXPECT_NEAR(node->getPositionY(), 500 - 100 * eased, 1e-3) << "tick " << n;
    EXPECT_NEAR(node->getScale(), std::min(1.0, eased * moveLength / scaleLength), 1e-4) << "tick " << n;
  }
  EXPECT_EQ(node->getPositionY(), 400.0f);
  EXPECT_EQ(node->getScale(), 1.0f);
}

// An overshooting ease carries the target past its end and back; whatever
// the eased action is made of, it settles exactly on the end.
TEST_F(EaseActionTest, BackOutOvershootsAndSettlesExactly) {
  struct Case {
    const char* name;
    std::function<engine::ActionInterval*()> make;
  };
  const Case cases[] = {
      {"move", [] { return MoveTo::create(0.5f, Vec2(100, 0)); }},
      {"together", [] { return Spawn::create(MoveTo::create(0.5f, Vec2(100, 0)), ScaleTo::create(0.25f, 2)); }},
      {"sequence", [] { return Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.4f, Vec2(100, 0))); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* node = addNode();
    node->runAction(EaseBackOut::create(c.make()));
    float highest = 0;
    for (int n = 0; n < 30; ++n) {
      tick();
      highest = std::max(highest, node->getPositionX());
    }
    // Halfway, back-out is already at about 1.088, so a plain move to 100 reaches about 108.8 and
    // clears this bound.
    EXPECT_GT(highest, 105.0f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
  }
  // Turning from 300 to 0 may pass through 360, but the angle must read exactly 0 at the end.
  engine::Node* turner = addNode();
  turner->setRotation(300);
  turner->runAction(EaseBackOut::create(RotateTo::create(0.5f, 0)));
  tick(30);
  EXPECT_EQ(turner->getRotation(), 0.0f);
}

// Under an overshooting ease the last move takes the overshoot, and a call
// after it waits for the real end.
TEST_F(EaseActionTest, CallsInsideAnEasedSequenceRunOnceAndInTheirPlace) {
  engine::Node* node = addNode();
  int calls = 0;
  node->runAction(EaseBackOut::create(Sequence::create(engine::CallFunc::create([&] { ++calls; }),
                                                       MoveTo::create(0.3f, Vec2(50, 0)),
                                                       engine::CallFunc::create([&] { ++calls; }))));
  float highest = 0;
  // The move lasts 18 ticks. The eased value is past 1 by the halfway point, yet the second
  // callback must stay silent through tick 17.
  for (int n = 1; n < 18; ++n) {
    tick();
    EXPECT_EQ(calls, 1) << "tick " << n;
    highest = std::max(highest, node->getPositionX());
  }
  EXPECT_GT(highest, 52.0f);
  tick();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(node->getPositionX(), 50.0f);
  tick(5);
  EXPECT_EQ(calls, 2);
}

TEST(ActionWrappers, NullInnerGivesNull) {
  EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
  EXPECT_EQ(engine::Repeat::create(nullptr, 3), nullptr);
  EXPECT_EQ(engine::RepeatForever::create(nullptr), nullptr);
  EXPECT_EQ(engine::Speed::create(nullptr, 1), nullptr);
}

}  // namespace
