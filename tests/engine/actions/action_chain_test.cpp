#include "engine/actions/action_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::CallFunc;
using engine::MoveTo;
using engine::Sequence;
using engine::Vec2;

class ActionChainTest : public quillow::test::ActionTest {};

// The shot flight: each segment's last step runs the next move on the same
// node. Every corner is visited, the node ends exactly on the last, and no tick
// stands still between segments.
TEST_F(ActionChainTest, MovesChainedThroughCallbacksLoseNoSegment) {
  const std::vector<Vec2> points = {{100, 0}, {100, 100}, {0, 100}, {0, 0}, {50, 200}};
  engine::Node* node = addNode();
  std::function<void(std::size_t)> flyTo = [&](std::size_t i) {
    if (i >= points.size()) return;
    node->runAction(Sequence::create(MoveTo::create(0.1f, points[i]), CallFunc::create([&flyTo, i] { flyTo(i + 1); })));
  };
  flyTo(0);
  std::vector<Vec2> trace;
  for (int n = 0; n < 100 && node->getNumberOfRunningActions() > 0; ++n) {
    tick();
    trace.push_back(node->getPosition());
  }
  for (const Vec2& p : points) {
    EXPECT_NE(std::find(trace.begin(), trace.end(), p), trace.end()) << p.x << "," << p.y;
  }
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), points.back());
  EXPECT_EQ(trace.size(), points.size() * 6);
  for (std::size_t i = 1; i < trace.size(); ++i) EXPECT_NE(trace[i], trace[i - 1]) << "tick " << i + 1;
}

}  // namespace
