/*
 * Runs several actions side by side as one group and checks when the group ends, what its shorter
 * members do until then and how it hands over to the next member of a sequence. State is sampled
 * after each tick of 1/60 s, or callbacks note the tick they ran on.
 */
#include "engine/actions/action_spawn.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveTo;
using engine::RotateTo;
using engine::Sequence;
using engine::Spawn;
using engine::Vec2;

class SpawnTest : public quillow::test::ActionTest {};

// The group ends with its longest member; the shorter one finishes on its own
// tick and holds its end state.
TEST_F(SpawnTest, EndsWithTheLongestMemberWhileShorterOnesHold) {
  engine::Node* node = addNode();
  node->runAction(Spawn::create(MoveTo::create(0.1f, Vec2(60, 0)), RotateTo::create(0.05f, 90)));
  struct Probe {
    float x;
    float rotation;
    std::size_t running;
  };
  // Index i holds the state after tick i + 1. The turn takes 3 ticks and ends at index 2, the move
  // takes 6 and ends at index 5, where the group stops running. The two samples beyond that show
  // that the rotation stays put.
  const auto probes = record<Probe>(8, [&] {
    return Probe{node->getPositionX(), node->getRotation(), node->getNumberOfRunningActions()};
  });
  EXPECT_LT(probes[1].rotation, 90.0f);
  EXPECT_EQ(probes[2].rotation, 90.0f);
  for (int i = 3; i < 8; ++i) EXPECT_EQ(probes[i].rotation, 90.0f);
  EXPECT_LT(probes[4].x, 60.0f);
  EXPECT_EQ(probes[4].running, 1u);
  EXPECT_EQ(probes[5].x, 60.0f);
  EXPECT_EQ(probes[5].running, 0u);
}

TEST_F(SpawnTest, InstantMembersActOnTheFirstTickAndATogetherInASequenceCarriesOn) {
  engine::Node* node = addNode();
  std::vector<int> calls;
  markStart();
  node->runAction(Sequence::create(
      Spawn::create(CallFunc::create([&] { calls.push_back(ticksSoFar() + 1); }), DelayTime::create(0.05f)),
      CallFunc::create([&] { calls.push_back(ticksSoFar() + 1); })));
  tick(4);
  // The instant member fires on tick 1 without ending the group. The delay ends on tick 3, and the
  // sequence goes on in that same tick.
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(SpawnTest, NullMembersAreSkippedAndTheLengthIsTheLongest) {
  Spawn* spawn = Spawn::create(DelayTime::create(0.2f), nullptr, DelayTime::create(0.5f));
  ASSERT_NE(spawn, nullptr);
  EXPECT_EQ(spawn->getActionCount(), 2u);
  // The longer of 0.2 and 0.5, not their sum.
  EXPECT_FLOAT_EQ(static_cast<float>(spawn->getDuration()), 0.5f);
}

}  // namespace
