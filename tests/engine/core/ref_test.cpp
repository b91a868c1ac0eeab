/*
 * Checks object lifetime: reference counts, the autorelease pool, failed creation and the RefPtr
 * holder. Most tests take the live object count as a baseline, create objects, let the pool drain
 * through a tick or clear(), and expect the count to return to the baseline. A leak leaves it too
 * high, and a premature release too low.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::RefPtr;

// A node whose init can be told to fail; it reports its destruction.
class FailingNode final : public Node {
 public:
  static FailingNode* create(bool succeed, bool* destroyed) {
    return engine::createAutoreleased<FailingNode>(succeed, destroyed);
  }
  using Node::init;
  bool init(bool succeed, bool* destroyed) {
    // Stored before anything can fail, because the destructor writes through this pointer without
    // a null check and also runs after a failed init. The caller's flag must therefore outlive the
    // node.
    destroyed_ = destroyed;
    if (!Node::init()) return false;
    // A child made before the failure must not outlive the drain either.
    addChild(Node::create());
    return succeed;
  }
  ~FailingNode() override { *destroyed_ = true; }

 private:
  bool* destroyed_ = nullptr;
};

class AutoreleaseTest : public quillow::test::EngineFixture {};

TEST_F(AutoreleaseTest, ObjectsLiveExactlyAsLongAsSomeoneHoldsThem) {
  enum class Holder { Nobody, RunningScene, RetainedThenRemoved };
  struct Case {
    const char* name;
    Holder holder;
    bool aliveAfterTick;
  };
  const Case cases[] = {
      {"created, never added: gone at the end of the tick", Holder::Nobody, false},
      {"added to the running scene: alive", Holder::RunningScene, true},
      {"retained, then removed: alive until released", Holder::RetainedThenRemoved, true},
  };
  engine::Scene* scene = runScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, after the running scene exists, so that the scene's own objects do
    // not count.
    const long baseline = Ref::getLiveObjectCount();
    Node* node = Node::create();
    EXPECT_EQ(Ref::getLiveObjectCount(), baseline + 1);
    if (c.holder != Holder::Nobody) scene->addChild(node);
    if (c.holder == Holder::RetainedThenRemoved) {
      // The retain has to come before the removal, which gives up the scene's reference; after the
      // tick drains the pool, this one is all that is left.
      node->retain();
      node->removeFromParent();
    }
    tick();
    EXPECT_EQ(Ref::getLiveObjectCount(), baseline + (c.aliveAfterTick ? 1 : 0));
    if (c.holder == Holder::RetainedThenRemoved) {
      // Exactly one reference remains, so the release below destroys the node and brings the count
      // back to the baseline.
      EXPECT_EQ(node->getReferenceCount(), 1u);
      node->release();
    }
    if (c.holder == Holder::RunningScene) node->removeFromParent();
    EXPECT_EQ(Ref::getLiveObjectCount(), baseline);
  }
}

TEST_F(AutoreleaseTest, FailedInitGivesNullAndLeavesNothingAlive) {
  const long baseline = Ref::getLiveObjectCount();
  bool destroyed = false;
  EXPECT_EQ(FailingNode::create(false, &destroyed), nullptr);
  EXPECT_TRUE(destroyed);  // at once, not at the drain
  // The failed node is already gone, but the child it made still has its pool reference until this
  // drain.
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(Ref::getLiveObjectCount(), baseline);

  bool okDestroyed = false;
  FailingNode* ok = FailingNode::create(true, &okDestroyed);
  ASSERT_NE(ok, nullptr);
  // The successful path keeps the child added in init; with no other holder, both then go in one
  // drain.
  EXPECT_EQ(ok->getChildrenCount(), 1u);
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_TRUE(okDestroyed);
  EXPECT_EQ(Ref::getLiveObjectCount(), baseline);
}

TEST_F(AutoreleaseTest, ObjectsPooledByDestructorsGoInTheSameDrain) {
  // A node holding the only reference to a pooled-and-retained child: the drain
  // frees the parent, whose destructor releases the child, in one clear().
  const long baseline = Ref::getLiveObjectCount();
  Node* parent = Node::create();
  parent->addChild(Node::create());
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(Ref::getLiveObjectCount(), baseline);
}

// A node whose destructor makes a pooled node and drains the pool itself.
class DrainingNode final : public Node {
 public:
  static DrainingNode* create() { return engine::createAutoreleased<DrainingNode>(); }
  // Runs while the outer clear() is at work, so the pool gains an entry and is asked to drain
  // again in the middle of its own walk.
  ~DrainingNode() override {
    Node::create();
    engine::AutoreleasePool::getInstance()->clear();
  }
};

TEST_F(AutoreleaseTest, ADrainInsideADrainLeavesTheRestToTheOuterOne) {
  const long baseline = Ref::getLiveObjectCount();
  DrainingNode::create();
  Node::create();
  // Two draining nodes with a plain one between them: the nested calls occur with entries still
  // waiting, and the nodes made by the destructors must go as well, leaving the pool empty.
  DrainingNode::create();
  engine::AutoreleasePool::getInstance()->clear();
  EXPECT_EQ(Ref::getLiveObjectCount(), baseline);
  EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 0u);
}

TEST(RefPtrTest, HoldsOneReferenceAcrossCopiesMovesAndResets) {
  const long baseline = Ref::getLiveObjectCount();
  {
    Node* raw = Node::create();
    // Two references at this point, the pool's and this holder's; the drain below takes away the
    // first.
    RefPtr<Node> a(raw);
    EXPECT_EQ(raw->getReferenceCount(), 2u);
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(raw->getReferenceCount(), 1u);
    RefPtr<Node> b = a;
    EXPECT_EQ(raw->getReferenceCount(), 2u);
    RefPtr<Node> c = std::move(b);
    // A move hands the reference over, so the source ends up empty and the count stays at 2.
    EXPECT_FALSE(b);
    EXPECT_EQ(raw->getReferenceCount(), 2u);
    c = raw;  // the same object again: count unchanged, nothing freed
    EXPECT_EQ(raw->getReferenceCount(), 2u);
    c.reset();
    EXPECT_EQ(raw->getReferenceCount(), 1u);
    // The base class holder takes a reference of its own on the same object. At the closing brace
    // it and a give up the last two, which destroys the node.
    RefPtr<Ref> base = a;  // converts to a holder of the base class
    EXPECT_EQ(raw->getReferenceCount(), 2u);
  }
  EXPECT_EQ(Ref::getLiveObjectCount(), baseline);
}

}  // namespace
