// Actions as the node tree and the director drive them: cleanup against
// stopAllActions, pause while detached, the place of actions in a tick, and a
// stopped director.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/node_dump.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::Director;
using engine::Node;
using engine::Sequence;

Director* director() { return Director::getInstance(); }

// A game-side timed action, to show that the dump names any action kind.
class Wobble final : public engine::ActionInterval {
 public:
  // The dump prints the class name, so this type needs no naming code of its own. A clone starts
  // afresh with the same duration.
  static Wobble* create(float duration) { return engine::createAutoreleased<Wobble>(duration); }
  bool init(float duration) { return initWithDuration(duration); }
  Wobble* clone() const override { return create(getDuration()); }
  void update(double) override {}
};

// The frame total goes up only when a tick finishes, so a callback running inside a tick adds one
// to get the number of its own tick.
std::uint64_t currentTick() { return director()->getTotalFrames() + 1; }

class NodeActionsTest : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene_ = runScene();
  }
  engine::Scene* scene_ = nullptr;
  std::vector<std::string> trace_;
};

TEST_F(NodeActionsTest, DelayedCallOnAChildAgainstStopAndRemoval) {
  enum class Step { StopAllActionsOfParent, RemoveWithCleanup, RemoveWithoutCleanupThenReAdd };
  struct Case {
    const char* name;
    Step step;
    std::vector<std::uint64_t> callTicks;  // counted from the tick the call was set up
  };
  // The 0.5 s delay is 30 ticks. In the last case 10 ticks run before the detachment, 10 pass
  // detached and 20 are left, so the call comes at tick 40 and not at tick 30.
  const Case cases[] = {
      {"stopAllActions of the parent leaves the child's call", Step::StopAllActionsOfParent, {30}},
      {"removal with cleanup drops the call", Step::RemoveWithCleanup, {}},
      {"detached time does not count", Step::RemoveWithoutCleanupThenReAdd, {40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held by the test because two of the cases take the popup out of the scene and still use it
    // afterwards.
    engine::RefPtr<Node> popup(Node::create());
    scene_->addChild(popup.get());
    Node* helper = Node::create();
    popup->addChild(helper);
    const std::uint64_t start = director()->getTotalFrames();
    std::vector<std::uint64_t> calls;
    // The action belongs to the child, not to the popup, which is what the first case is about:
    // stopping a node's actions does not reach its children, while cleanup does.
    helper->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { calls.push_back(currentTick() - start); })));
    tick(10);
    if (c.step == Step::StopAllActionsOfParent) popup->stopAllActions();
    if (c.step == Step::RemoveWithCleanup) popup->removeFromParent();
    if (c.step == Step::RemoveWithoutCleanupThenReAdd) {
      popup->removeFromParentAndCleanup(false);
      tick(10);
      scene_->addChild(popup.get());
    }
    // Longer than any delay still left, so an empty list means the call was dropped and not just
    // late.
    tick(60);
    EXPECT_EQ(calls, c.callTicks);
    // In the cleanup case the popup has no parent any more, so this second removal has to do
    // nothing.
    popup->removeFromParent();
  }
}

TEST_F(NodeActionsTest, RemoveSelfInsideItsOwnSequenceEndsIt) {
  Node* node = Node::create();
  scene_->addChild(node);
  // Removing the node stops its actions while the sequence is still being stepped. The sequence
  // must not go on to its last part, although an instant action would otherwise run in the same
  // tick.
  node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this] { trace_.push_back("before"); }),
                                   engine::RemoveSelf::create(),
                                   CallFunc::create([this] { trace_.push_back("after"); })));
  // The delay takes 6 ticks, so the remaining 4 would show a late "after".
  tick(10);
  EXPECT_EQ(trace_, (std::vector<std::string>{"before"}));
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(NodeActionsTest, ActionsRunFirstInEachTick) {
  Node* node = Node::create();
  scene_->addChild(node);
  struct Updating final : Node {
    std::vector<std::string>* trace = nullptr;
    void update(float) override { trace->push_back("update"); }
  };
  auto* updating = engine::createAutoreleased<Updating>();
  updating->trace = &trace_;
  node->addChild(updating);
  updating->scheduleUpdate();
  director()->addTickHook(engine::TickPhase::Physics, [this](float) { trace_.push_back("physics"); });
  node->schedule([this](float) { trace_.push_back("interval"); }, 0.016666668f, "interval");
  // A delay of one step followed by a call makes the sequence fire once a tick. It is set up last
  // and still traced first, so the phase sets the order and not the registration.
  node->runAction(engine::RepeatForever::create(
      Sequence::create(DelayTime::create(0.016666668f), CallFunc::create([this] { trace_.push_back("action"); }))));
  tick(2);
  EXPECT_EQ(trace_, (std::vector<std::string>{"action", "update", "interval", "physics", "action", "update", "interval",
                                              "physics"}));
}

TEST_F(NodeActionsTest, StoppedDirectorFreezesActionsAndResumesOneStepPerTick) {
  Node* node = Node::create();
  scene_->addChild(node);
  // 60 points in one second is one point a tick, so the x position counts the ticks the action has
  // had.
  node->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
  tick(10);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  director()->stopAnimation();
  tick(60);
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  director()->startAnimation();
  tick();
  // 11 and not 71: the 60 stopped ticks are lost to the action and never made up.
  EXPECT_NEAR(node->getPositionX(), 11, 1e-3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  EXPECT_NE(engine::dumpNodeTree(scene_).find("actions=1"), std::string::npos);
}

TEST_F(NodeActionsTest, DumpNamesTheRunningActionsInStartOrder) {
  Node* node = Node::create();
  node->setName("mover");
  scene_->addChild(node);
  node->runAction(engine::MoveBy::create(0.1f, engine::Vec2(6, 0)));
  node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([] {})));
  node->runAction(Wobble::create(1.0f));
  tick();
  // Cuts the dump from the mover's line to the end of the text, so the mover has to be the last
  // node printed. If the name were missing, substr() would throw and not give an empty string.
  const auto lineOf = [](const std::string& dump) { return dump.substr(dump.find("Node name=\"mover\"")); };
  // The names follow the order of the runAction() calls. After one tick of a 6-point move over 6
  // ticks the node stands at x = 1.
  EXPECT_EQ(lineOf(engine::dumpNodeTree(scene_)),
            "Node name=\"mover\" tag=-1 pos=(1,0) visible=1 opacity=255 actions=3 (MoveBy, Sequence, Wobble)\n");
  // The sixth tick completes the move, so MoveBy leaves the list at x = 6 while the two one-second
  // actions stay.
  tick(5);
  EXPECT_EQ(lineOf(engine::dumpNodeTree(scene_)),
            "Node name=\"mover\" tag=-1 pos=(6,0) visible=1 opacity=255 actions=2 (Sequence, Wobble)\n");
  node->stopAllActions();
  EXPECT_EQ(lineOf(engine::dumpNodeTree(scene_)),
            "Node name=\"mover\" tag=-1 pos=(6,0) visible=1 opacity=255 actions=0\n");
}

TEST_F(NodeActionsTest, ActionsOfAnIncomingSceneStartWithTheFadeAndTheOldOnesFreeze) {
  Node* oldNode = Node::create();
  scene_->addChild(oldNode);
  oldNode->runAction(engine::MoveBy::create(1.0f, engine::Vec2(60, 0)));
  tick(5);
  engine::Scene* next = engine::Scene::create();
  Node* intro = Node::create();
  next->addChild(intro);
  // Started before the scene runs, so the action waits: it gets no step until the replacement is
  // applied.
  intro->runAction(engine::MoveBy::create(1.0f, engine::Vec2(0, 60)));  // run in the new scene's init
  director()->replaceScene(engine::TransitionFade::create(0.6f, next));
  tick();
  EXPECT_NEAR(intro->getPositionY(), 1, 1e-3);
  // Still 5, the value from before the request: the scenes are swapped before the actions of that
  // tick are stepped, so the old node does not get one last move.
  EXPECT_NEAR(oldNode->getPositionX(), 5, 1e-3);
  tick(10);
  EXPECT_NEAR(intro->getPositionY(), 11, 1e-3);
  EXPECT_NEAR(oldNode->getPositionX(), 5, 1e-3);
}

TEST_F(NodeActionsTest, StopByTagAndLookups) {
  Node* node = Node::create();
  scene_->addChild(node);
  engine::Action* a = node->runAction(DelayTime::create(1.0f));
  // Tags can be set after the action has started, as lookups compare the tag at the time of the
  // call.
  a->setTag(3);
  engine::Action* b = node->runAction(DelayTime::create(1.0f));
  b->setTag(4);
  EXPECT_EQ(node->getActionByTag(4), b);
  // An unknown tag gives null, so callers must check before using the result.
  EXPECT_EQ(node->getActionByTag(5), nullptr);
  node->stopActionByTag(3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  Node* other = Node::create();
  // An action can be stopped only through the node that runs it. A call on another node must leave
  // it running, which the unchanged count confirms.
  other->stopAction(b);  // not its action: nothing happens
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  node->stopAction(b);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
