/*
 * Runs small actions on nodes of a live scene and checks what the action manager keeps to around
 * them: the order of its walk, starts and removals from inside a callback, tags, pausing, lifetime
 * and refused input. runAction only queues an action and takes its start state; the steps happen
 * in tick(), at 60 ticks to the second, so durations translate into tick counts. The delayed-call
 * fixture builds on the plain one and leaves a half-second delay pending after SetUp, which its
 * tests then disturb.
 */
#include "engine/actions/action_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/log.h"
#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::MoveBy;
using engine::MoveTo;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Vec2;

class ActionManagerTest : public quillow::test::ActionTest {
 protected:
  engine::ActionManager* manager() const { return engine::Director::getInstance()->getActionManager(); }
};

// The starts alternate between the nodes on purpose. A walk grouped by node would give "b1 b2 a1
// a2", and one in child order would begin with a1.
TEST_F(ActionManagerTest, ActionsStepInTheOrderTheyWereStartedAcrossNodes) {
  engine::Node* a = addNode();
  engine::Node* b = addNode();
  std::string order;
  b->runAction(CallFunc::create([&] { order += "b1 "; }));
  a->runAction(CallFunc::create([&] { order += "a1 "; }));
  b->runAction(CallFunc::create([&] { order += "b2 "; }));
  a->runAction(CallFunc::create([&] { order += "a2 "; }));
  tick();
  EXPECT_EQ(order, "b1 a1 b2 a2 ");
}

// An action run inside a callback waits for the next tick, and its start state
// is the one at the moment it was run.
TEST_F(ActionManagerTest, AnActionRunDuringTheWalkStartsNextTickFromItsRunState) {
  engine::Node* node = addNode(Vec2(0, 0));
  node->runAction(CallFunc::create([node] {
    // Two ticks long and run while the node is still at x = 0, so its first step lands on 50. Had
    // the start been taken later, after the setPosition below, that step would give 75.
    node->runAction(MoveTo::create(2.0f / 60, Vec2(100, 0)));
    node->setPosition(Vec2(50, 0));
  }));
  tick();
  EXPECT_EQ(node->getPosition(), Vec2(50, 0));
  tick();
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  tick();
  EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionManagerTest, RemovalDuringTheWalkIsSafeAndTakesEffectAtOnce) {
  engine::Node* first = addNode();
  engine::Node* second = addNode();
  int secondCalls = 0;
  int laterCalls = 0;
  engine::Action* secondAction = second->runAction(CallFunc::create([&] { ++secondCalls; }));
  first->runAction(CallFunc::create([&] {
    second->stopAction(secondAction);
    first->stopAllActions();
    // Empties the manager while it is still walking its actions. The count must already be 0 after
    // this tick, and the later call on the first node must not run.
    manager()->removeAllActions();
  }));
  first->runAction(CallFunc::create([&] { ++laterCalls; }));
  // The first one runs after the second here, so stopping the second is too late for it.
  tick();
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
  tick();
  EXPECT_EQ(laterCalls, 0);
}

TEST_F(ActionManagerTest, ACallbackStoppingAnActionFurtherOnPreventsItsStep) {
  engine::Node* first = addNode();
  engine::Node* second = addNode();
  int secondCalls = 0;
  engine::Action* later = nullptr;
  // The lambda captures the variable, not its value, so it sees the pointer that the next line
  // assigns. By the first tick that pointer is set.
  first->runAction(CallFunc::create([&] { second->stopAction(later); }));
  later = second->runAction(CallFunc::create([&] { ++secondCalls; }));
  // The second tick shows that the stopped step was dropped and not merely put off.
  tick(2);
  EXPECT_EQ(secondCalls, 0);
}

TEST_F(ActionManagerTest, TagsFindAndStopActionsOfOneNode) {
  engine::Node* node = addNode();
  engine::Node* other = addNode();
  auto tagged = [](int tag) {
    engine::Action* action = DelayTime::create(1.0f);
    action->setTag(tag);
    return action;
  };
  engine::Action* firstSeven = node->runAction(tagged(7));
  node->runAction(tagged(7));
  node->runAction(tagged(8));
  other->runAction(tagged(7));
  EXPECT_EQ(node->getActionByTag(7), firstSeven);
  EXPECT_EQ(node->getActionByTag(9), nullptr);
  // Stops a single match: of the tags 7, 7 and 8, two actions stay and one of them still has tag
  // 7. The call for all actions with the tag then takes that one too, leaving only the 8. The
  // other node's 7 is untouched throughout.
  node->stopActionByTag(7);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  EXPECT_NE(node->getActionByTag(7), nullptr);
  manager()->removeAllActionsByTag(7, node);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionManagerTest, PausedTargetsKeepTheirTimeFrozen) {
  engine::Node* node = addNode();
  node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
  tick(10);
  node->pause();
  EXPECT_TRUE(manager()->isTargetPaused(node));
  // These 30 ticks must not count. The move covers one unit per tick, so it stands at 10 from the
  // pause on and needs exactly the 50 ticks after resume() to reach 60.
  tick(30);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  node->resume();
  tick(50);
  EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ADetachedNodeRunsNothingUntilItJoinsARunningTree) {
  // No parent owns the node yet, so this reference does until addChild.
  engine::RefPtr<engine::Node> node(engine::Node::create());
  node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
  tick(40);
  EXPECT_EQ(node->getPositionX(), 0.0f);
  scene_->addChild(node.get());
  // The full 30 ticks of the half-second move are still due here, as the 40 ticks spent detached
  // used up none of it.
  tick(30);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

// A node whose last other owner lets go during its own action's step stays
// alive to the end of that step, and is freed once its actions are over.
TEST_F(ActionManagerTest, TargetsStayAliveWhileTheirActionRuns) {
  // Taken before the node and its actions exist, so equality at the end means that all of them
  // have been freed.
  const long baseline = engine::Ref::getLiveObjectCount();
  engine::Node* node = addNode(Vec2(1, 2));
  Vec2 seenAfterRemoval;
  // Removal without cleanup leaves the actions in place, which is why the sequence gets to its
  // second callback. That one reads the node after the scene has let go of it; the position (1, 2)
  // differs from a default Vec2, so the check also proves that the callback ran.
  node->runAction(
      Sequence::create(CallFunc::create([node] { node->removeFromParentAndCleanup(false); }),
                       CallFunc::create([&seenAfterRemoval, node] { seenAfterRemoval = node->getPosition(); })));
  tick();
  EXPECT_EQ(seenAfterRemoval, Vec2(1, 2));
  EXPECT_EQ(engine::Ref::getLiveObjectCount(), baseline);
}

TEST_F(ActionManagerTest, RunningOneInstanceTwiceIsRefused) {
  engine::Node* a = addNode();
  engine::Node* b = addNode();
  engine::Action* move = MoveBy::create(0.1f, Vec2(10, 0));
  // Keeps the action alive after its first run ends, so that the same instance can be started
  // again below.
  engine::RefPtr<engine::Action> keep(move);
  a->runAction(move);
#ifdef NDEBUG
  // With asserts off the second run is turned down with one log line and node b gets nothing. The
  // sink refers to this local vector, so the previous sink has to be back before the block ends.
  std::vector<std::string> lines;
  auto previous = engine::Log::setSink([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  b->runAction(move);
  engine::Log::setSink(previous);
  EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(lines.size(), 1u);
  tick(6);
  EXPECT_EQ(a->getPositionX(), 10.0f);
  EXPECT_EQ(b->getPositionX(), 0.0f);
#else
  // The dying call runs in a child process, so in this one the move goes on for node a alone.
  EXPECT_DEATH(b->runAction(move), "already runs");
#endif
  // Once it has finished, the same instance may run again.
  tick(6);
  b->runAction(move);
  tick(6);
  EXPECT_EQ(b->getPositionX(), 10.0f);
}

TEST_F(ActionManagerTest, NullActionsAndTargetsAreIgnored) {
  engine::Node* node = addNode();
  EXPECT_EQ(node->runAction(nullptr), nullptr);
  manager()->addAction(DelayTime::create(1), nullptr, false);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
  manager()->removeAction(nullptr);
  manager()->removeAllActionsFromTarget(nullptr);
}

// What the game's delayed-call helper relies on: the delay runs on a helper
// child, so stopping the node's own actions leaves it, cleanup cancels it, and
// a detour out of the tree freezes its time.
class DelayedCallTest : public ActionManagerTest {
 protected:
  void SetUp() override {
    ActionManagerTest::SetUp();
    owner_ = addNode();
    engine::Node* helper = engine::Node::create();
    owner_->addChild(helper);
    // Sets the zero point for firedAt_. Inside a callback the current tick is not yet counted,
    // hence the + 1 below: a delay of 0.5 s reports 30, not 29.
    markStart();
    helper->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { firedAt_ = ticksSoFar() + 1; })));
  }
  engine::Node* owner_ = nullptr;
  // Stays 0 as long as the call has not fired, since the first tick would already report 1.
  int firedAt_ = 0;
};

TEST_F(DelayedCallTest, StopAllActionsOfTheOwnerLeavesIt) {
  owner_->stopAllActions();
  tick(40);
  EXPECT_EQ(firedAt_, 30);
}

TEST_F(DelayedCallTest, RemovalWithCleanupCancelsIt) {
  tick(10);
  // The scene gives up its hold on removal, and the node must survive until it is added again.
  engine::RefPtr<engine::Node> keep(owner_);
  // Unlike the removal without cleanup in the next test, this one drops the pending call for good:
  // 100 more ticks back in the tree do not bring it back.
  owner_->removeFromParent();
  scene_->addChild(owner_);
  tick(100);
  EXPECT_EQ(firedAt_, 0);
}

TEST_F(DelayedCallTest, ATripOutOfTheTreeFreezesItsTime) {
  tick(10);
  engine::RefPtr<engine::Node> keep(owner_);
  owner_->removeFromParentAndCleanup(false);
  tick(10);
  scene_->addChild(owner_);
  tick(30);
  // 10 ticks before the trip, 10 outside that do not count, and the remaining 20 of the 30 after
  // the return.
  EXPECT_EQ(firedAt_, 40);
}

TEST_F(ActionManagerTest, RemoveSelfInsideItsOwnSequenceStopsTheRest) {
  engine::Node* node = addNode();
  engine::Node* child = engine::Node::create();
  node->addChild(child);
  int later = 0;
  // Would last 60 ticks, so it is still under way when the parent removes itself on tick 6. The
  // final count of 0 shows that the cleanup reaches children as well.
  child->runAction(MoveBy::create(1.0f, Vec2(5, 0)));
  // One call would follow in the very tick of the removal, the other 6 ticks later. Both fall
  // within the 20 ticks, so neither a same-tick nor a delayed continuation goes unnoticed.
  node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++later; }),
                                   DelayTime::create(0.1f), CallFunc::create([&] { ++later; })));
  tick(20);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
  EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

}  // namespace
