#include "engine/actions/action_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::MoveTo;
using engine::Sequence;
using engine::Vec2;

class SequenceTest : public quillow::test::ActionTest {};

TEST_F(SequenceTest, CallsAfterADelayRunOnTheTickTheDelayEnds) {
  engine::Node* node = addNode();
  markStart();
  std::vector<std::pair<char, int>> calls;
  node->runAction(Sequence::create(DelayTime::create(0.5f),
                                   CallFunc::create([&] { calls.emplace_back('A', ticksSoFar() + 1); }),
                                   CallFunc::create([&] { calls.emplace_back('B', ticksSoFar() + 1); })));
  tick(29);
  EXPECT_TRUE(calls.empty());
  tick();
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'A', 30}, {'B', 30}}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Leftover time of a finished member flows into the next one in the same tick:
// two 0.025 s delays end at 0.05 s (tick 3), not at the end of tick 4.
TEST_F(SequenceTest, LeftoverTimeCarriesIntoTheNextMember) {
  struct Case {
    std::vector<float> delays;
    int tick;
  };
  const Case cases[] = {
      {{0.025f, 0.025f}, 3},
      {{0.41666666f, 0.33333334f}, 45},
      {{0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f}, 4},
      {{0.0f, 0.0f, 1.0f / 60}, 1},
  };
  for (const Case& c : cases) {
    engine::Node* node = addNode();
    std::vector<engine::FiniteTimeAction*> members;
    for (float d : c.delays) members.push_back(DelayTime::create(d));
    node->runAction(Sequence::create(members));
    EXPECT_EQ(ticksUntil([&] { return node->getNumberOfRunningActions() == 0; }), c.tick) << c.delays.size();
  }
}

// The member after a finished one starts in that tick and captures its start
// state then, so a chain of moves reaches every corner.
TEST_F(SequenceTest, MembersStartFromTheStateTheOneBeforeLeft) {
  engine::Node* node = addNode(Vec2(0, 0));
  node->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(60, 0)), MoveTo::create(0.1f, Vec2(60, 60)),
                                   MoveBy::create(0.1f, Vec2(-60, 0))));
  const auto xs = record<Vec2>(18, [&] { return node->getPosition(); });
  // Each corner is reached on its tick; the next member already uses the leftover of that tick.
  EXPECT_EQ(xs[5].x, 60.0f);
  EXPECT_NEAR(xs[5].y, 0, 1e-4);
  EXPECT_NEAR(xs[11].x, 60, 1e-4);
  EXPECT_EQ(xs[11].y, 60.0f);
  EXPECT_NEAR(xs[8].y, 30, 1e-3);
  EXPECT_EQ(xs[8].x, 60);
  EXPECT_NEAR(xs[17].x, 0, 1e-3);
  EXPECT_EQ(xs[17].y, 60);
}

// A member's callback that stops its own sequence and runs it again: the rest
// of the old run must not go on with the restarted state.
TEST_F(SequenceTest, ACallbackRestartingItsSequenceEndsTheOldRun) {
  engine::Node* node = addNode();
  std::string trace;
  int runs = 0;
  engine::RefPtr<Sequence> sequence;
  sequence = Sequence::create(CallFunc::create([&] {
                                trace += "A";
                                if (++runs == 1) {
                                  node->stopAllActions();
                                  node->runAction(sequence.get());
                                }
                              }),
                              CallFunc::create([&] { trace += "B"; }));
  node->runAction(sequence.get());
  tick();
  EXPECT_EQ(trace, "A");
  tick();
  EXPECT_EQ(trace, "AAB");
  sequence = nullptr;
}

TEST_F(SequenceTest, NullMembersAreSkipped) {
  engine::Node* node = addNode();
  int calls = 0;
  Sequence* sequence =
      Sequence::create(CallFunc::create([&] { ++calls; }), nullptr, DelayTime::create(0.05f),
                       static_cast<engine::FiniteTimeAction*>(nullptr), CallFunc::create([&] { ++calls; }));
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->getActionCount(), 3u);
  node->runAction(sequence);
  EXPECT_EQ(ticksUntil([&] { return calls == 2; }), 3);
}

TEST_F(SequenceTest, EmptySequenceEndsOnTheNextTick) {
  engine::Node* node = addNode();
  node->runAction(Sequence::create(std::vector<engine::FiniteTimeAction*>{}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  tick();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
