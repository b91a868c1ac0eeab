/*
 * Checks the helpers that call an action after a delay, stop a node's actions and move a node to
 * another parent. Time advances in ticks of one frame, 60 to the second, so the expectations are
 * exact frame counts. Nodes are added to the running scene, which keeps them alive and lets their
 * actions run.
 */
#include "game/core/node_actions.h"

#include <gtest/gtest.h>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_move.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

class NodeChores : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = runScene();
  }
  engine::Scene* scene = nullptr;
};

// The delay runs on a timer child of the popup, not on the popup itself. Stopping the popup's own
// actions therefore leaves the call pending, while removal with cleanup reaches the child too.
TEST_F(NodeChores, DelayedCallOutlivesStoppedActionsButNotCleanup) {
  enum class Then { Nothing, StopNodeActions, RemoveWithCleanup };
  const struct {
    const char* name;
    Then then;
    int calls;
  } cases[] = {
      {"plain", Then::Nothing, 1},
      {"the node's actions stopped", Then::StopNodeActions, 1},
      {"the node removed with cleanup", Then::RemoveWithCleanup, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The popup is still read after removeFromParent, so the test needs a reference of its own.
    engine::RefPtr<engine::Node> popup(engine::Node::create());
    scene->addChild(popup.get());
    int calls = 0;
    runAfterDelay(popup.get(), engine::CallFunc::create([&calls] { ++calls; }), 0.5f);
    EXPECT_EQ(popup->getChildrenCount(), 1u);
    tick(10);
    if (c.then == Then::StopNodeActions) stopNodeActions(popup.get());
    if (c.then == Then::RemoveWithCleanup) popup->removeFromParent();
    // 10 + 19 ticks end one frame short of 0.5 s; the single tick below is the 30th.
    tick(19);
    EXPECT_EQ(calls, 0) << "before half a second";
    tick(1);
    EXPECT_EQ(calls, c.calls);
    // After cleanup the timer no longer runs, so it cannot remove itself and stays as a child.
    EXPECT_EQ(popup->getChildrenCount(), c.then == Then::RemoveWithCleanup ? 1u : 0u) << "the timer removes itself";
    tick(60);
    EXPECT_EQ(calls, c.calls) << "called once";
    popup->removeFromParent();
  }
}

TEST_F(NodeChores, NullArgumentsDoNothing) {
  runAfterDelay(nullptr, engine::CallFunc::create([] {}), 1.0f);
  engine::Node* node = engine::Node::create();
  scene->addChild(node);
  runAfterDelay(node, nullptr, 1.0f);
  EXPECT_EQ(node->getChildrenCount(), 0u);
  EXPECT_EQ(moveToParent(nullptr, scene), nullptr);
  EXPECT_EQ(moveToParent(node, nullptr), node);
  EXPECT_EQ(node->getParent(), scene);
  stopNodeActions(nullptr);
}

TEST_F(NodeChores, MoveToParentKeepsTheNodeItsActionsAndItsPosition) {
  engine::Node* from = engine::Node::create();
  engine::Node* to = engine::Node::create();
  scene->addChild(from);
  scene->addChild(to);
  from->setPosition(100, 100);
  to->setPosition(-50, 20);
  to->setScale(2);

  engine::Node* item = engine::Node::create();
  from->addChild(item);
  item->setPosition(10, 10);
  item->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
  tick(30);  // halfway; the pool is drained, so only the old parent holds the item
  const float halfway = item->getPositionX();
  EXPECT_NEAR(halfway, 40, 1e-3);
  // Compared after the move: the new parent's reference must replace the old one's, with none
  // leaked or lost.
  const unsigned int references = item->getReferenceCount();

  EXPECT_EQ(moveToParent(item, to), item);
  EXPECT_EQ(item->getParent(), to);
  EXPECT_EQ(from->getChildrenCount(), 0u);
  EXPECT_EQ(item->getReferenceCount(), references);
  EXPECT_FLOAT_EQ(item->getPositionX(), halfway) << "position values are not converted";
  // The action needs 30 more frames and gets 40, ending at 10 + 60 = 70. Had the move cleaned up
  // the item, it would have stayed at 40.
  tick(40);
  EXPECT_NEAR(item->getPositionX(), 70, 1e-3) << "the move went on under the new parent";
}

}  // namespace
