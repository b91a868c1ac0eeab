/*
 * Runs the actions that take no time and checks when they act, that they act once, and what they
 * leave behind. Each test queues actions on a node from the fixture, where nothing happens until
 * tick() starts the next animation phase. Sequences with a delay show how instants behave between
 * timed steps.
 */
#include "engine/actions/action_instant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/actions/action_test_support.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::Hide;
using engine::Place;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Show;
using engine::ToggleVisibility;
using engine::Vec2;

class InstantActionTest : public quillow::test::ActionTest {};

// Run alone, an instant acts in the next animation phase, not inside runAction.
TEST_F(InstantActionTest, ActsOnTheNextTickOnce) {
  struct Case {
    const char* name;
    std::function<engine::FiniteTimeAction*()> make;
    // Puts the node into the state the action has to change; a new node is already visible, so
    // only "show" needs it.
    std::function<void(engine::Node*)> prepare;
    std::function<bool(engine::Node*)> acted;
  };
  const Case cases[] = {
      {"show", [] { return Show::create(); }, [](engine::Node* n) { n->setVisible(false); },
       [](engine::Node* n) { return n->isVisible(); }},
      {"hide", [] { return Hide::create(); }, [](engine::Node*) {}, [](engine::Node* n) { return !n->isVisible(); }},
      {"toggle", [] { return ToggleVisibility::create(); }, [](engine::Node*) {},
       [](engine::Node* n) { return !n->isVisible(); }},
      {"place", [] { return Place::create(Vec2(5, 6)); }, [](engine::Node*) {},
       [](engine::Node* n) { return n->getPosition() == Vec2(5, 6); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* node = addNode();
    c.prepare(node);
    node->runAction(c.make());
    EXPECT_FALSE(c.acted(node));
    tick();
    EXPECT_TRUE(c.acted(node));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
  engine::Node* node = addNode();
  // The first tick hides the node. The last two toggles both fall in the second tick and cancel
  // each other, so it stays hidden.
  node->runAction(Sequence::create(ToggleVisibility::create(), DelayTime::create(1.0f / 60), ToggleVisibility::create(),
                                   ToggleVisibility::create()));
  tick();
  EXPECT_FALSE(node->isVisible());
  tick();
  EXPECT_FALSE(node->isVisible());
}

TEST_F(InstantActionTest, CallbacksKeepTheirCapturedValues) {
  engine::Node* node = addNode();
  std::string seen;
  for (const char* word : {"one", "two"}) {
    const std::string copy = word;
    node->runAction(CallFunc::create([&seen, copy] { seen += copy + ";"; }));
  }
  tick();
  EXPECT_EQ(seen, "one;two;");
}

TEST_F(InstantActionTest, RemoveSelfCleansUpUnlessAskedNotTo) {
  struct Case {
    bool cleanup;
    int laterCalls;
  };
  for (const Case& c : {Case{true, 0}, Case{false, 1}}) {
    SCOPED_TRACE(c.cleanup);
    engine::Node* node = addNode();
    // Removal from the parent could release the last reference, so this one keeps the node alive
    // to be added again.
    engine::RefPtr<engine::Node> keep(node);
    int timerCalls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create(c.cleanup)));
    node->schedule([&](float) { ++timerCalls; }, 1.0f, "timer");
    tick(3);
    EXPECT_EQ(node->getParent(), nullptr);
    scene_->addChild(node);
    tick(60);
    // With cleanup the timer went away with the removal. Without it the timer survives and fires
    // once, as the 63 ticks in all are more than one second and less than two.
    EXPECT_EQ(timerCalls, c.laterCalls);
    node->removeFromParent();
  }
}

}  // namespace
