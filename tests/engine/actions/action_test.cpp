/*
 * Builds one action, clones it for several nodes and checks that the copies do not disturb each
 * other or the original. Relative actions must carry each node by the same offset from its own
 * start, and absolute ones must bring all nodes to the same end. The original is held by a
 * reference and is never run itself, so it has to remain without a target.
 */
#include "engine/actions/action.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::Vec2;

class ActionCloneTest : public quillow::test::ActionTest {};

// One built action runs as copies on several nodes: each copy is fresh and
// unstarted, keeps the tag, and moves its own node from that node's start.
TEST_F(ActionCloneTest, CopiesRunIndependentlyFromTheirOwnStarts) {
  using namespace engine;
  struct Case {
    const char* name;
    // Builds the action inside the loop, where the counter exists that its callback is to raise.
    std::function<Action*(int* calls)> make;
    Vec2 offset;  // where each node ends, from its own start
    int calls;    // callback runs over the three copies
  };
  const Case cases[] = {
      {"move by", [](int*) { return MoveBy::create(0.5f, Vec2(100, 0)); }, Vec2(100, 0), 0},
      {"sequence with a call",
       [](int* calls) {
         // Captures the pointer, so the copies share one counter and three runs make 3.
         return Sequence::create(MoveBy::create(0.2f, Vec2(0, 10)), CallFunc::create([calls] { ++*calls; }));
       },
       Vec2(0, 10), 3},
      {"eased jump together with a turn",
       [](int*) {
         return EaseSineOut::create(
             Spawn::create(JumpBy::create(0.3f, Vec2(20, 0), 30, 2), RotateBy::create(0.1f, 45)));
       },
       Vec2(20, 0), 0},
      {"bezier by",
       [](int*) {
         return BezierBy::create(0.4f, BezierConfig{Vec2(0, 50), Vec2(30, 50), Vec2(30, 0)});
       },
       Vec2(30, 0), 0},
      {"repeat", [](int*) { return Repeat::create(MoveBy::create(0.1f, Vec2(5, 5)), 3); }, Vec2(15, 15), 0},
      {"speed", [](int*) { return Speed::create(MoveBy::create(0.4f, Vec2(-8, 0)), 2); }, Vec2(-8, 0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    // No node ever runs the original, so this reference is what owns it while its copies run.
    RefPtr<Action> original(c.make(&calls));
    original->setTag(42);
    const Vec2 starts[] = {{0, 0}, {100, 50}, {-40, 300}};
    std::vector<Node*> nodes;
    for (const Vec2& start : starts) {
      Node* node = addNode(start);
      Action* copy = original->clone();
      EXPECT_NE(copy, original.get());
      EXPECT_EQ(copy->getTag(), 42);
      // Checked before runAction, which is what ties a copy to its node.
      EXPECT_EQ(copy->getTarget(), nullptr);
      node->runAction(copy);
      nodes.push_back(node);
    }
    // The longest case takes 0.5 s, or 30 ticks, so all copies have ended well before this. They
    // must also have ended before the counter they point to goes out of scope.
    tick(60);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      EXPECT_NEAR(nodes[i]->getPositionX(), starts[i].x + c.offset.x, 1e-3) << i;
      EXPECT_NEAR(nodes[i]->getPositionY(), starts[i].y + c.offset.y, 1e-3) << i;
      EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(original->getTarget(), nullptr);
  }
}

// Absolute actions keep their fixed end in every copy.
TEST_F(ActionCloneTest, CopiesOfAbsoluteActionsShareTheEndNotTheStart) {
  using namespace engine;
  // The move and the jump write the same position in the same ticks, which works out because both
  // end at (7, 8); the jump's height is back to 0 by then.
  RefPtr<Action> original(Spawn::create(MoveTo::create(0.2f, Vec2(7, 8)), FadeTo::create(0.2f, 10),
                                        TintTo::create(0.2f, Color3B(1, 2, 3)), ScaleTo::create(0.2f, 3),
                                        RotateTo::create(0.2f, Vec3(1, 2, 3)), JumpTo::create(0.2f, Vec2(7, 8), 5, 1)));
  std::vector<Node*> nodes;
  for (float x : {0.0f, 50.0f}) {
    Node* node = addNode(Vec2(x, x));
    // x serves as the starting opacity too, so the copies begin at 0 and 50 and must both fade to
    // 10.
    node->setOpacity(static_cast<std::uint8_t>(x));
    node->runAction(original->clone());
    nodes.push_back(node);
  }
  // All members last 0.2 s, which is 12 ticks.
  tick(12);
  for (Node* node : nodes) {
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node->getOpacity(), 10);
    EXPECT_EQ(node->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getRotation3D(), Vec3(1, 2, 3));
  }
}

}  // namespace
