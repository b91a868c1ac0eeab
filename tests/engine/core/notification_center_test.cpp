/*
 * Pins down how posts reach observers: one callback per target and name, delivery in registration
 * order, and fixed rules for changes made while a post is under way. The callbacks append to a
 * shared trace, and each test compares that trace with the expected sequence. Targets serve as
 * identity, so most tests pass addresses of plain integers.
 */
#include "engine/core/notification_center.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

NotificationCenter* center() { return NotificationCenter::getInstance(); }

class NotificationCenterTest : public quillow::test::EngineFixture {
 protected:
  // Distinct targets: only their addresses matter.
  int t1_ = 0, t2_ = 0, t3_ = 0;
  std::vector<std::string> trace_;
  // The name is captured by value because the callback outlives this call; the trace is reached
  // through the fixture, which must outlive the registration.
  NotificationCenter::Callback record(const std::string& name) {
    return [this, name](Ref*) { trace_.push_back(name); };
  }
};

TEST_F(NotificationCenterTest, FirstRegistrationPerTargetAndNameWins) {
  EXPECT_TRUE(center()->addObserver(&t1_, "a", record("h1")));
  // Target and name together form the key. The second attempt is refused and must not replace h1,
  // while the same target may still observe "b", which makes two observers.
  EXPECT_FALSE(center()->addObserver(&t1_, "a", record("h2")));
  EXPECT_TRUE(center()->addObserver(&t1_, "b", record("b")));
  center()->postNotification("a");
  EXPECT_EQ(trace_, (std::vector<std::string>{"h1"}));
  EXPECT_EQ(center()->getObserverCount(), 2u);
}

TEST_F(NotificationCenterTest, DeliveryIsInRegistrationOrderWithTheObject) {
  engine::Node* sender = engine::Node::create();
  std::vector<Ref*> objects;
  // t2_ registers before t1_, so an order based on addresses or member declaration would show up
  // as a wrong trace.
  center()->addObserver(&t2_, "go", record("second-target"));
  center()->addObserver(&t1_, "go", [&](Ref* object) {
    trace_.push_back("first-target");
    objects.push_back(object);
  });
  center()->addObserver(&t3_, "go", record("third-target"));
  center()->postNotification("go", sender);
  // A post without an object hands the observers null, so a handler has to allow for it.
  center()->postNotification("go");
  EXPECT_EQ(trace_, (std::vector<std::string>{"second-target", "first-target", "third-target", "second-target",
                                              "first-target", "third-target"}));
  EXPECT_EQ(objects, (std::vector<Ref*>{sender, nullptr}));
}

// In the first post, "two" removes t3_ before its turn, so "three" never runs, and the replacement
// waits. The second post then finds "one" and "new", since "two" has removed itself.
TEST_F(NotificationCenterTest, ChangesDuringAPostFollowTheSnapshotRules) {
  center()->addObserver(&t1_, "n", record("one"));
  center()->addObserver(&t2_, "n", [this](Ref*) {
    trace_.push_back("two");
    center()->removeObserver(&t3_, "n");              // not yet reached: not called
    center()->addObserver(&t3_, "n", record("new"));  // added during the post: next post only
    center()->removeAllObservers(&t2_);               // itself, while running
  });
  center()->addObserver(&t3_, "n", record("three"));
  center()->postNotification("n");
  EXPECT_EQ(trace_, (std::vector<std::string>{"one", "two"}));
  trace_.clear();
  center()->postNotification("n");
  EXPECT_EQ(trace_, (std::vector<std::string>{"one", "new"}));
}

TEST_F(NotificationCenterTest, PostsInsideHandlersAreDeliveredAtOnceInOrder) {
  center()->addObserver(&t1_, "outer", [this](Ref*) {
    trace_.push_back("outer-start");
    center()->postNotification("inner");
    center()->postNotification("inner");
    trace_.push_back("outer-end");
  });
  center()->addObserver(&t2_, "inner", record("inner"));
  center()->postNotification("outer");
  // A nested post finishes before its call returns; a queue would have put both "inner" entries
  // after "outer-end".
  EXPECT_EQ(trace_, (std::vector<std::string>{"outer-start", "inner", "inner", "outer-end"}));
}

TEST_F(NotificationCenterTest, RemovalTakesOneNameOrEveryNameOfATarget) {
  center()->addObserver(&t1_, "a", record("t1a"));
  center()->addObserver(&t1_, "b", record("t1b"));
  center()->addObserver(&t2_, "a", record("t2a"));
  center()->removeObserver(&t1_, "missing");
  center()->removeObserver(&t2_, "a");
  // The result is the number of registrations dropped: "a" and "b" the first time, then none.
  EXPECT_EQ(center()->removeAllObservers(&t1_), 2);
  EXPECT_EQ(center()->removeAllObservers(&t1_), 0);
  center()->postNotification("a");
  center()->postNotification("b");
  EXPECT_TRUE(trace_.empty());
  // A destroyed node drops its own observers, so nothing calls into freed memory.
  {
    engine::RefPtr<engine::Node> node(engine::Node::create());
    // Drops the pool's reference so that node is the sole owner and the closing brace destroys the
    // object.
    engine::AutoreleasePool::getInstance()->clear();
    engine::Node* raw = node.get();
    center()->addObserver(raw, "a", [raw, this](Ref*) { trace_.push_back(raw->getName()); });
  }
  center()->postNotification("a");
  EXPECT_TRUE(trace_.empty());
  EXPECT_EQ(center()->getObserverCount(), 0u);
}

}  // namespace
