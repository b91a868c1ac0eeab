/*
 * Checks when scheduled callbacks run: the exact tick for each timing, the order within a tick,
 * and what happens when nodes are unscheduled, paused, detached or destroyed, even from inside a
 * callback. The fixture tests go through nodes in a running scene and advance it with tick(); the
 * last test drives a bare scheduler by hand with beginTick() and runUpdates(). Time moves in fixed
 * steps of a sixtieth of a second, so the expected ticks are exact numbers.
 */
#include "engine/core/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Director;
using engine::Node;

// While callbacks run, the counter still shows the number of finished ticks, which is why the
// tests add 1 to name the tick in progress.
std::uint64_t frame() { return Director::getInstance()->getTotalFrames(); }

class SchedulerTest : public quillow::test::EngineFixture {
 protected:
  // The base set-up comes first because the scene has to run in a prepared engine. Nodes need a
  // running scene for their timers to advance.
  void SetUp() override {
    EngineFixture::SetUp();
    scene_ = runScene();
  }
  // A running node of the scene.
  Node* addNode() {
    Node* node = Node::create();
    scene_->addChild(node);
    return node;
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(SchedulerTest, TimersFireOnTheTicksTheirTimingGives) {
  struct Case {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    int ticks;
    std::vector<std::uint64_t> fired;  // ticks counted from the one after scheduling
  };
  // Repeats come on top of the first call, so two repeats give three. At 0.04 s the calls are due
  // after 2.4, 4.8 and 7.2 steps and land on ticks 3, 5 and 8. At 0.005 s, three calls (0.005,
  // 0.010, 0.015) fit into the first step of about 0.0167 s, three more into the second, and the
  // seventh, due at 0.035, falls in tick 3.
  const Case cases[] = {
      {"every 1 s", 1.0f, engine::kRepeatForever, 0, 200, {60, 120, 180}},
      {"every tick with interval 0", 0, engine::kRepeatForever, 0, 3, {1, 2, 3}},
      {"every 1/60 s", 0.016666668f, engine::kRepeatForever, 0, 3, {1, 2, 3}},
      {"every 0.04 s, two repeats", 0.04f, 2, 0, 30, {3, 5, 8}},
      {"delay 2 s, then every 0.5 s once more", 0.5f, 1, 2.0f, 300, {120, 150}},
      {"once after 0.41666666 s", 0, 0, 0.41666666f, 100, {25}},
      {"interval below the step catches up within the tick", 0.005f, 6, 0, 5, {1, 1, 1, 2, 2, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = addNode();
    const std::uint64_t start = frame();
    std::vector<std::uint64_t> fired;
    node->schedule([&](float) { fired.push_back(frame() + 1 - start); }, c.interval, c.repeat, c.delay, "timer");
    tick(c.ticks);
    EXPECT_EQ(fired, c.fired);
    // Removal ends the timers that repeat forever; their callback refers to this round's vector
    // and must not run in the next round.
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, UpdatesRunEveryTickInRegistrationOrderWithTheFixedStep) {
  std::vector<std::string> trace;
  std::vector<float> steps;
  Node* second = addNode();
  Node* first = addNode();
  // The node added to the scene last is scheduled first, which separates registration order from
  // child order.
  first->schedule(
      [&](float dt) {
        trace.push_back("first");
        steps.push_back(dt);
      },
      "a");
  second->schedule([&](float) { trace.push_back("second"); }, "b");
  tick(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "first", "second"}));
  // Each callback receives the same fixed step, not a measured time, so the floats can be compared
  // exactly.
  EXPECT_EQ(steps, (std::vector<float>{engine::kDefaultAnimationInterval, engine::kDefaultAnimationInterval}));
}

TEST_F(SchedulerTest, UnscheduleInsideItsOwnCallbackStopsAtOnce) {
  Node* node = addNode();
  int calls = 0;
  int sibling = 0;
  node->schedule(
      [&](float) {
        ++calls;
        node->unschedule("self");
        // The sibling is registered after this timer, so it is still waiting in the current tick
        // when it is removed.
        node->unschedule("sibling");  // later in the same walk: must not run either
      },
      0, engine::kRepeatForever, 0, "self");
  node->schedule([&](float) { ++sibling; }, 0, engine::kRepeatForever, 0, "sibling");
  tick(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sibling, 0);
  EXPECT_FALSE(node->isScheduled("self"));
}

TEST_F(SchedulerTest, ScheduleAddedDuringATickCountsFromTheNextTick) {
  Node* node = addNode();
  std::vector<std::uint64_t> fired;
  std::uint64_t addedIn = 0;
  node->schedule(
      [&](float) {
        // The number of the tick in progress, kept to compare with the first run of the new timer.
        addedIn = frame() + 1;
        node->schedule([&](float) { fired.push_back(frame() + 1); }, 0.016666668f, engine::kRepeatForever, 0, "late");
        // Without this, the adder would schedule "late" again on each tick and keep overwriting
        // addedIn.
        node->unschedule("adder");
      },
      0, engine::kRepeatForever, 0, "adder");
  tick(3);
  // Added in tick n's timer phase: not run in tick n, first run in tick n + 1.
  ASSERT_FALSE(fired.empty());
  EXPECT_EQ(fired.front(), addedIn + 1);
}

TEST_F(SchedulerTest, RescheduledKeyKeepsItsPlaceWithTheNewTiming) {
  Node* node = addNode();
  std::vector<std::string> trace;
  node->schedule([&](float) { trace.push_back("a-old"); }, 0, engine::kRepeatForever, 0, "a");
  node->schedule([&](float) { trace.push_back("b"); }, 0, engine::kRepeatForever, 0, "b");
  // Reusing the key replaces callback and timing but not the place: "a-new" runs ahead of "b", and
  // "a-old" does not run at all.
  node->schedule([&](float) { trace.push_back("a-new"); }, 0, engine::kRepeatForever, 0, "a");
  tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"a-new", "b"}));
}

// The member function itself acts as the key, so one can be queried or unscheduled without
// touching the other.
TEST_F(SchedulerTest, MemberCallbacksAreKeyedByTheMember) {
  struct Counter final : Node {
    int ticks = 0;
    int seconds = 0;
    void onTick(float) { ++ticks; }
    void onSecond(float) { ++seconds; }
  };
  auto* node = engine::createAutoreleased<Counter>();
  scene_->addChild(node);
  // No interval means every tick, so 60 ticks give 60 calls, against one call for the 1 s timer.
  node->schedule(&Counter::onTick);
  node->schedule(&Counter::onSecond, 1.0f);
  // Two schedules of one screen at 1 s both fire.
  Node* other = addNode();
  int otherSeconds = 0;
  other->schedule([&](float) { ++otherSeconds; }, 1.0f, "check");
  tick(60);
  EXPECT_EQ(node->ticks, 60);
  EXPECT_EQ(node->seconds, 1);
  EXPECT_EQ(otherSeconds, 1);
  EXPECT_TRUE(node->isScheduled(&Counter::onTick));
  node->unschedule(&Counter::onTick);
  EXPECT_FALSE(node->isScheduled(&Counter::onTick));
  EXPECT_TRUE(node->isScheduled(&Counter::onSecond));
  // One more second: the removed member stays at 60 while the other goes on to its second call.
  tick(60);
  EXPECT_EQ(node->ticks, 60);
  EXPECT_EQ(node->seconds, 2);
}

// The 1 s timer needs 60 active ticks. It gets 30, is held for 100 that must not count, then gets
// 30 more, so it fires on tick 30 + 100 + 30 = 160.
TEST_F(SchedulerTest, DetachedAndPausedNodesKeepTheirTimeFrozen) {
  enum class Hold { Detach, Pause };
  for (Hold hold : {Hold::Detach, Hold::Pause}) {
    SCOPED_TRACE(hold == Hold::Detach ? "removed without cleanup and re-added" : "paused and resumed");
    Node* node = addNode();
    const std::uint64_t start = frame();
    std::vector<std::uint64_t> fired;
    node->schedule([&](float) { fired.push_back(frame() + 1 - start); }, 1.0f, "second");
    tick(30);
    // The pool has drained during the ticks, so once the scene lets go, this is the only reference
    // keeping a detached node alive.
    engine::RefPtr<Node> keep(node);
    if (hold == Hold::Detach)
      node->removeFromParentAndCleanup(false);
    else
      node->pause();
    // Checks the detached case only; for the paused one the condition is false from the start.
    EXPECT_FALSE(hold == Hold::Detach && node->isRunning());
    tick(100);
    EXPECT_TRUE(fired.empty());
    if (hold == Hold::Detach)
      scene_->addChild(node);
    else
      node->resume();
    tick(30);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{160}));
    node->removeFromParent();
  }
}

TEST_F(SchedulerTest, CleanedUpOrDestroyedNodesNeverFire) {
  int calls = 0;
  Node* cleaned = addNode();
  cleaned->schedule([&](float) { ++calls; }, "x");
  cleaned->scheduleUpdate();
  engine::RefPtr<Node> keep(cleaned);
  cleaned->removeFromParent();  // with cleanup: gone for good
  // Adding the node again must not revive what the cleanup removed, neither the keyed timer nor
  // the update.
  scene_->addChild(cleaned);
  EXPECT_FALSE(cleaned->isScheduled("x"));
  EXPECT_FALSE(cleaned->isUpdateScheduled());

  Node* destroyed = addNode();
  destroyed->schedule([&](float) { ++calls; }, "y");
  // Detached without cleanup, so its timer is still registered but held; destroying the node at
  // the drain has to remove it, which the timer count of 0 confirms.
  destroyed->removeFromParentAndCleanup(false);  // kept only by the pool
  tick(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Director::getInstance()->getScheduler()->getTimerCount(), 0u);
}

TEST_F(SchedulerTest, NodeRemovingItselfInsideItsUpdateIsSafe) {
  struct SelfRemover final : Node {
    int updates = 0;
    void update(float) override {
      ++updates;
      removeFromParent();
    }
  };
  auto* node = engine::createAutoreleased<SelfRemover>();
  scene_->addChild(node);
  node->scheduleUpdate();
  // Keeps the object alive past its removal, so that the counter and the parent can still be read.
  // Without it, the node could be freed once the scene let go.
  engine::RefPtr<SelfRemover> keep(node);
  tick(3);
  EXPECT_EQ(node->updates, 1);
  EXPECT_EQ(node->getParent(), nullptr);
}

}  // namespace

namespace {

// Per-frame updates on a bare scheduler, with targets standing for nodes.
// Removed entries may wait for a later compaction, so each case removes a
// different share of many targets, between ticks or from inside an update,
// and schedules some again; what runs must always be the live updates, once
// a tick, in their registration order.
TEST(SchedulerUpdates, RemovalsKeepTheLiveUpdatesInOrder) {
  struct Case {
    const char* name;
    int targets;
    int removeEvery;  // every n-th target is unscheduled
    bool insideWalk;  // from the first update of the tick instead of between ticks
    bool scheduleAgain;
  };
  // Target 0 is removed in every row, since 0 divides by any step. With 1000 targets, a step of 97
  // removes 11, a step of 3 removes 334, and a step of 1 removes all of them, so the expected list
  // is then empty.
  const Case cases[] = {
      {"a few of many, between ticks", 1000, 97, false, false},
      {"most of many, between ticks", 1000, 1, false, false},
      {"a third of many, inside the walk", 1000, 3, true, false},
      {"half of a few, scheduled again", 8, 2, false, true},
      {"a third of many, inside the walk, scheduled again", 1000, 3, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Scheduler scheduler;
    // Only the addresses matter, as keys. The vector must keep its size from here on, because a
    // reallocation would change them.
    std::vector<int> ids(static_cast<std::size_t>(c.targets));
    std::vector<int> trace;
    // The index is captured by value, since it is a parameter that ends with the call, while the
    // trace is shared by reference.
    auto add = [&](int k) {
      scheduler.scheduleUpdate(
          &ids[static_cast<std::size_t>(k)], [&trace, k](float) { trace.push_back(k); }, false);
    };
    auto removeSome = [&] {
      for (int k = 0; k < c.targets; k += c.removeEvery) scheduler.unscheduleUpdate(&ids[static_cast<std::size_t>(k)]);
    };
    for (int k = 0; k < c.targets; ++k) add(k);
    // The first target's update does the removals inside the walk.
    int& first = ids[0];
    if (c.insideWalk) {
      // Swaps the recording callback of target 0 for one that removes targets, itself among them,
      // while the scheduler is walking its updates.
      scheduler.unscheduleUpdate(&first);
      scheduler.scheduleUpdate(
          &first, [&](float) { removeSome(); }, false);
    }
    scheduler.beginTick();
    scheduler.runUpdates(0.1f);
    if (!c.insideWalk) removeSome();
    // Expected result, built independently of the scheduler: the targets whose index the step does
    // not divide, in ascending order.
    std::vector<int> live;
    for (int k = 0; k < c.targets; ++k) {
      if (k % c.removeEvery != 0) live.push_back(k);
    }
    if (c.scheduleAgain) {
      for (int k = 0; k < c.targets; k += c.removeEvery) {
        // A target scheduled again goes to the end, not back to its old place. With 8 targets and
        // a step of 2, the order becomes 1, 3, 5, 7, 0, 2, 4, 6.
        add(k);
        live.push_back(k);
      }
    }
    for (int k = 0; k < c.targets; ++k) {
      const bool isLive = std::find(live.begin(), live.end(), k) != live.end();
      // The query must agree with the list even where a removed entry has not been compacted away
      // yet.
      EXPECT_EQ(scheduler.isUpdateScheduled(&ids[static_cast<std::size_t>(k)]), isLive) << "target " << k;
    }
    // Two ticks, so that a compaction done during or after the first cannot disturb the order or
    // repeat an update in the second. The trace is cleared each time, which also discards the
    // entries of the set-up tick.
    for (int round = 0; round < 2; ++round) {
      trace.clear();
      scheduler.beginTick();
      scheduler.runUpdates(0.1f);
      EXPECT_EQ(trace, live) << "tick " << round;
    }
  }
}

}  // namespace
