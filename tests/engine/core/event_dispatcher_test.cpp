/*
 * Sends touches, keys and custom events through the view and the dispatcher and compares who heard
 * them, and in what order. Touches and keys enter at the view in window pixels or key codes,
 * become design points and reach the listeners in priority order: negative fixed priorities, then
 * scene graph nodes from front to back, then positive fixed ones. Listeners made by tracer()
 * append "name:phase" to a vector owned by the test, so one comparison covers order, takers and
 * silence. Several tests change listeners, nodes or touches from inside a handler, which the
 * dispatcher has to survive in the middle of its walk. Delivery is synchronous, so results are
 * checked without a tick.
 */
#include "engine/core/event_dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Director;
using engine::EventDispatcher;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Touch;
using engine::Vec2;

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
engine::GLView* view() { return Director::getInstance()->getOpenGLView(); }

// A touch listener that writes "name:phase" into a trace.
EventListenerTouchOneByOne* tracer(const std::string& name, std::vector<std::string>& trace, bool take, bool swallow) {
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(swallow);
  // The name and the take flag are copied because the handler outlives this call. The trace is
  // held by reference, so the caller's vector must live as long as the listener can still be
  // called.
  l->onTouchBegan = [&trace, name, take](Touch*, engine::Event*) {
    trace.push_back(name + ":began");
    // The result decides whether this listener hears the rest of the touch. Swallowing is a
    // separate setting that decides whether listeners further back hear it at all.
    return take;
  };
  l->onTouchMoved = [&trace, name](Touch*, engine::Event*) { trace.push_back(name + ":moved"); };
  l->onTouchEnded = [&trace, name](Touch*, engine::Event*) { trace.push_back(name + ":ended"); };
  l->onTouchCancelled = [&trace, name](Touch*, engine::Event*) { trace.push_back(name + ":cancelled"); };
  return l;
}

class EventDispatcherTest : public quillow::test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // gtest builds a new fixture object for each test, so every test starts with its own running
    // scene.
    scene_ = runScene();
  }
  // The parent owns the node and the result is a plain pointer. A test that uses the node after
  // removing it has to hold a RefPtr first.
  Node* addNode(Node* parent, int z, const std::string& name) {
    Node* node = Node::create();
    parent->addChild(node, z, name);
    return node;
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(EventDispatcherTest, TouchesVisitFixedThenFrontToBackThenLaterFixedListeners) {
  struct Case {
    const char* name;
    std::string swallower;  // the listener that takes and swallows; "" for none
    std::vector<std::string> trace;
  };
  // Listeners ahead of the swallower have already taken the touch, so they still hear its end:
  // with "front" swallowing, both low fixed listeners and the overlay get "ended", while parent,
  // behind, layer and the later fixed ones hear nothing.
  const Case cases[] = {
      {"nobody swallows",
       "",
       {"fixed-2:began", "fixed-1:began", "overlay:began", "front:began", "parent:began", "behind:began", "layer:began",
        "fixed+1:began", "fixed+1b:began", "fixed-2:ended", "fixed-1:ended", "overlay:ended", "front:ended",
        "parent:ended", "behind:ended", "layer:ended", "fixed+1:ended", "fixed+1b:ended"}},
      {"the front node swallows",
       "front",
       {"fixed-2:began", "fixed-1:began", "overlay:began", "front:began", "fixed-2:ended", "fixed-1:ended",
        "overlay:ended", "front:ended"}},
      {"a low fixed listener swallows",
       "fixed-1",
       {"fixed-2:began", "fixed-1:began", "fixed-2:ended", "fixed-1:ended"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> trace;
    engine::Layer* layer = engine::Layer::create();
    scene_->addChild(layer, 0, "layer");
    Node* parent = addNode(layer, 1, "parent");
    Node* behind = addNode(parent, -1, "behind");  // z < 0: drawn before its parent
    Node* front = addNode(layer, 1, "front");      // same z, later: in front of parent
    Node* overlay = addNode(layer, 0, "overlay");
    // Without this the overlay, at local z 0, would come after "behind" and just before "layer".
    overlay->setGlobalZOrder(5);  // global z lifts it above the tree order
    auto add = [&](const std::string& name, Node* node, int fixed) {
      // Every listener takes the touch, and at most one swallows it, so a name missing from the
      // trace can only be the work of the swallower.
      auto* l = tracer(name, trace, true, name == c.swallower);
      if (node)
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
      else
        dispatcher()->addEventListenerWithFixedPriority(l, fixed);
    };
    // Registration order is not the priority order.
    add("fixed+1", nullptr, 1);
    add("layer", layer, 0);
    add("behind", behind, 0);
    add("fixed-1", nullptr, -1);
    add("front", front, 0);
    add("parent", parent, 0);
    add("overlay", overlay, 0);
    add("fixed-2", nullptr, -2);
    // It shares priority 1 with "fixed+1" and was registered later, so it is heard later: equal
    // fixed priorities keep their registration order.
    add("fixed+1b", nullptr, 1);
    // A tap is a begin and an end at the same point, which is why no "moved" entry is expected.
    view()->handleTap(0, 10, 10);
    EXPECT_EQ(trace, c.trace);
    // The listeners refer to this round's trace, so they have to go before it leaves scope. It
    // also keeps the next case free of leftovers.
    dispatcher()->removeAllEventListeners();
    layer->removeFromParent();
  }
}

TEST_F(EventDispatcherTest, OnlyTakersHearTheRestOfATouch) {
  std::vector<std::string> trace;
  Node* a = addNode(scene_, 0, "a");
  Node* b = addNode(scene_, 1, "b");
  dispatcher()->addEventListenerWithSceneGraphPriority(tracer("a", trace, true, false), a);
  // This one is in front and hears the begin first, but declines it. As it does not swallow, the
  // touch goes on to "a".
  dispatcher()->addEventListenerWithSceneGraphPriority(tracer("b", trace, false, false), b);
  view()->handleTouchBegin(3, 50, 50);
  view()->handleTouchMove(3, 60, 40);
  view()->handleTouchCancel(3, 60, 40);
  view()->handleTouchMove(3, 70, 40);  // over: nobody hears
  EXPECT_EQ(trace, (std::vector<std::string>{"b:began", "a:began", "a:moved", "a:cancelled"}));
}

// The watcher hears each touch that began once, with the listeners that took it.
TEST_F(EventDispatcherTest, TouchTakenWatcherHearsTheTakersOfEachTouch) {
  std::vector<std::string> trace;
  Node* a = addNode(scene_, 0, "a");
  Node* b = addNode(scene_, 1, "b");
  dispatcher()->addEventListenerWithSceneGraphPriority(tracer("a", trace, true, false), a);
  dispatcher()->addEventListenerWithSceneGraphPriority(tracer("b", trace, false, false), b);
  std::vector<std::vector<std::string>> heard;
  dispatcher()->setTouchTakenWatcher([&](const std::vector<EventListenerTouchOneByOne*>& takers) {
    // One entry is added per call, even when there are no takers, so the outer size counts calls
    // and the inner lists name the takers.
    heard.emplace_back();
    for (const EventListenerTouchOneByOne* l : takers) heard.back().push_back(l->getAssociatedNode()->getName());
  });
  view()->handleTouchBegin(1, 50, 50);
  view()->handleTouchMove(1, 60, 40);
  view()->handleTouchEnd(1, 60, 40);
  // Removes the listeners but not the watcher: the next tap is still reported, with an empty list
  // of takers.
  dispatcher()->removeAllEventListeners();
  view()->handleTap(2, 50, 50);
  // An empty function switches the watcher off, so the third tap adds no entry.
  dispatcher()->setTouchTakenWatcher(nullptr);
  view()->handleTap(3, 50, 50);
  EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{"a"}, {}})) << "moves and ends are not heard";
}

TEST_F(EventDispatcherTest, ListenersOfNodesThatDoNotRunHearNothing) {
  std::vector<std::string> trace;
  Node* detached = addNode(scene_, 0, "detached");
  Node* cleaned = addNode(scene_, 0, "cleaned");
  Node* paused = addNode(scene_, 0, "paused");
  auto* kept = tracer("detached", trace, true, false);
  dispatcher()->addEventListenerWithSceneGraphPriority(kept, detached);
  dispatcher()->addEventListenerWithSceneGraphPriority(tracer("cleaned", trace, true, false), cleaned);
  dispatcher()->addEventListenerWithSceneGraphPriority(tracer("paused", trace, true, false), paused);
  // Both nodes are about to lose their parent and are added again later, so the test has to keep
  // them alive itself.
  engine::RefPtr<Node> keepDetached(detached), keepCleaned(cleaned);
  // Without cleanup the listener stays registered and is merely silent. The removal with cleanup
  // on the next line drops its listener for good.
  detached->removeFromParentAndCleanup(false);
  cleaned->removeFromParent();
  paused->pause();
  view()->handleTap(0, 1, 1);
  EXPECT_TRUE(trace.empty());
  // Re-added (so now in front): the detached one hears again, the cleaned-up one never.
  scene_->addChild(detached);
  scene_->addChild(cleaned);
  paused->resume();
  view()->handleTap(0, 1, 1);
  // "detached" was added again after "paused" and has the same z, so it is now in front and heard
  // first.
  EXPECT_EQ(trace, (std::vector<std::string>{"detached:began", "paused:began", "detached:ended", "paused:ended"}));
}

TEST_F(EventDispatcherTest, WindowPixelsBecomeDesignPointsWithYFlipped) {
  struct Case {
    float frameW, frameH;
    Vec2 pixel;
    Vec2 point;
  };
  // Each axis is scaled on its own and y then counted from the bottom. On a 1080 x 1920 frame
  // pixel (150, 300) divides by 1.5 to (100, 200), and 1280 - 200 gives y = 1080. The 540 x 1280
  // frame scales x only: 270 / 0.75 = 360.
  const Case cases[] = {
      {720, 1280, {0, 0}, {0, 1280}},       {720, 1280, {100, 1280}, {100, 0}},  {1080, 1920, {150, 300}, {100, 1080}},
      {1080, 1920, {1080, 1920}, {720, 0}}, {540, 1280, {270, 640}, {360, 640}},
  };
  for (const Case& c : cases) {
    setFrameSize(c.frameW, c.frameH);
    std::vector<Vec2> seen;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, engine::Event*) {
      seen.push_back(t->getLocation());
      // The touch must be taken here, or onTouchEnded would not be called and only one point would
      // be seen.
      return true;
    };
    // Reads the start location at the end of the touch, to show that it is kept in design points
    // too.
    l->onTouchEnded = [&](Touch* t, engine::Event*) { seen.push_back(t->getStartLocation()); };
    dispatcher()->addEventListenerWithFixedPriority(l, 1);
    view()->handleTap(0, c.pixel.x, c.pixel.y);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].fuzzyEquals(c.point, 1e-3f));
    EXPECT_TRUE(seen[1].fuzzyEquals(c.point, 1e-3f));
    // The way back must undo the conversion, since handlers use it to turn a design point into the
    // pixel of an injected touch.
    const Vec2 back = view()->designToWindow(c.point);
    EXPECT_TRUE(back.fuzzyEquals(c.pixel, 1e-3f));
    dispatcher()->removeEventListener(l);
  }
}

TEST_F(EventDispatcherTest, TouchInjectedFromAHandlerRunsWholeBeforeTheHandlerReturns) {
  setFrameSize(1080, 1920);
  std::vector<std::string> trace;
  Node* a = addNode(scene_, 1, "a");
  Node* b = addNode(scene_, 0, "b");
  const Vec2 bPoint(200, 300);
  // "a" lies in front and swallows, so "b" can hear only the injected touch and never the outer
  // one.
  auto* la = tracer("a", trace, true, true);
  const auto bEndCount = [&] { return std::count(trace.begin(), trace.end(), "b:ended"); };
  la->onTouchEnded = [&](Touch* outer, engine::Event*) {
    trace.push_back("a:ended");
    a->setVisible(false);
    // The listener is removed while its own handler runs. The rest of the handler still reads its
    // captures, so the dispatcher has to keep the listener alive until it returns.
    dispatcher()->removeEventListener(la);  // A is done
    const Vec2 pixel = view()->designToWindow(bPoint);
    EXPECT_FLOAT_EQ(pixel.x, bPoint.x * 1.5f);
    // For the point (200, 300) the pixel is (300, 1470): 200 * 1.5 across and (1280 - 300) * 1.5
    // down.
    EXPECT_FLOAT_EQ(pixel.y, (1280 - bPoint.y) * 1.5f);
    // Uses id 0 again while the end of the outer touch 0 is still being delivered, so the two must
    // not be mixed up.
    view()->handleTouchBegin(0, pixel.x, pixel.y);
    view()->handleTouchEnd(0, pixel.x, pixel.y);
    EXPECT_EQ(bEndCount(), 1);  // B heard the injected tap before we return
    // The outer touch object is still valid and unchanged after the nested touch has come and
    // gone.
    EXPECT_EQ(outer->getId(), 0);
    trace.push_back("a:handler done");
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(la, a);
  auto* lb = tracer("b", trace, true, true);
  std::vector<Vec2> bSaw;
  // Replaces the tracer's own begin handler to note the location as well; the "ended" handler from
  // tracer() stays in place.
  lb->onTouchBegan = [&](Touch* t, engine::Event*) {
    trace.push_back("b:began");
    bSaw.push_back(t->getLocation());
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(lb, b);
  view()->handleTouchBegin(0, 10, 10);
  view()->handleTouchEnd(0, 10, 10);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:began", "a:ended", "b:began", "b:ended", "a:handler done"}));
  ASSERT_EQ(bSaw.size(), 1u);
  EXPECT_TRUE(bSaw[0].fuzzyEquals(bPoint, 1e-3f));
  // Neither the outer nor the injected touch may leave an entry behind, even though they shared an
  // id.
  EXPECT_EQ(view()->getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, TouchBegunInsideABeganHandlerLeavesTheOuterTouchAlone) {
  std::vector<std::string> trace;
  Node* a = addNode(scene_, 0, "a");
  auto* l = tracer("a", trace, true, false);
  int depth = 0;
  l->onTouchBegan = [&](Touch*, engine::Event*) {
    trace.push_back("a:began");
    // Only the outermost call injects a tap. Without the depth check each injected begin would
    // inject another without end.
    if (depth++ == 0) view()->handleTap(0, 5, 5);
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, a);
  view()->handleTouchBegin(0, 1, 1);
  view()->handleTouchMove(0, 2, 2);
  view()->handleTouchEnd(0, 2, 2);
  // The second "began" and the first "ended" belong to the injected tap. The move and the last
  // "ended" belong to the outer touch, which must still have its taker although a touch with the
  // same id came and went meanwhile.
  EXPECT_EQ(trace, (std::vector<std::string>{"a:began", "a:began", "a:ended", "a:moved", "a:ended"}));
}

TEST_F(EventDispatcherTest, HandlerRemovingItsNodeGetsNoMoreEventsOfTheTouch) {
  std::vector<std::string> trace;
  Node* popup = addNode(scene_, 0, "popup");
  auto* l = tracer("popup", trace, true, false);
  l->onTouchMoved = [&](Touch*, engine::Event*) {
    trace.push_back("popup:moved");
    // Removal with cleanup drops the listener in the middle of its touch, so the second move and
    // the end find no taker.
    popup->removeFromParent();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, popup);
  view()->handleTouchBegin(0, 1, 1);
  view()->handleTouchMove(0, 2, 2);
  view()->handleTouchMove(0, 3, 3);
  view()->handleTouchEnd(0, 3, 3);
  tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"popup:began", "popup:moved"}));
  EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, KeyCodesAreContiguousLetters) {
  using engine::KeyCode;
  struct Case {
    KeyCode key;
    int code;
    const char* name;
  };
  // The letters follow one another from A = 124, so a code is 124 plus the letter's place: Q is
  // 124 + 16 = 140 and Z is 124 + 25 = 149.
  const Case cases[] = {{KeyCode::KEY_A, 124, "A"}, {KeyCode::KEY_C, 126, "C"}, {KeyCode::KEY_D, 127, "D"},
                        {KeyCode::KEY_E, 128, "E"}, {KeyCode::KEY_Q, 140, "Q"}, {KeyCode::KEY_S, 142, "S"},
                        {KeyCode::KEY_V, 145, "V"}, {KeyCode::KEY_W, 146, "W"}, {KeyCode::KEY_Z, 149, "Z"}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.key), c.code) << c.name;
    EXPECT_STREQ(engine::keyCodeName(c.key), c.name);
    EXPECT_EQ(engine::keyCodeFromName(c.name), c.key);
  }
  // Lookup by name accepts lower case, although keyCodeName() gives capitals. A name it does not
  // know gives KEY_NONE and no failure.
  EXPECT_EQ(engine::keyCodeFromName("s"), KeyCode::KEY_S);
  EXPECT_EQ(engine::keyCodeFromName("escape"), KeyCode::KEY_ESCAPE);
  EXPECT_EQ(engine::keyCodeFromName("nonsense"), KeyCode::KEY_NONE);
  EXPECT_EQ(engine::keyCodeFromName(""), KeyCode::KEY_NONE);
}

TEST_F(EventDispatcherTest, KeyReleasesReachEveryRunningListenerInOrder) {
  using engine::KeyCode;
  std::vector<std::string> trace;
  auto keyTracer = [&](const std::string& name, Node* node) {
    auto* l = engine::EventListenerKeyboard::create();
    l->onKeyReleased = [&trace, name](KeyCode key, engine::Event*) {
      trace.push_back(name + ":" + engine::keyCodeName(key));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  };
  Node* back = addNode(scene_, 0, "back");
  Node* front = addNode(scene_, 1, "front");
  Node* removed = addNode(scene_, 2, "removed");
  keyTracer("back", back);
  keyTracer("front", front);
  keyTracer("removed", removed);
  removed->removeFromParent();
  // Keys have no taking or swallowing here: both remaining listeners hear each release, the front
  // one first, and the removed node is silent despite having the highest z.
  for (KeyCode key : {KeyCode::KEY_C, KeyCode::KEY_S, KeyCode::KEY_V}) view()->handleKeyRelease(key);
  view()->handleKeyPress(KeyCode::KEY_C);  // no press handlers: nothing
  EXPECT_EQ(trace, (std::vector<std::string>{"front:C", "back:C", "front:S", "back:S", "front:V", "back:V"}));
}

TEST_F(EventDispatcherTest, CustomEventsReachTheirNamedListenersUntilRemoved) {
  std::vector<std::string> trace;
  auto* recreated = engine::EventListenerCustom::create(
      "event_renderer_recreated", [&](engine::EventCustom* e) { trace.push_back("fixed:" + e->getEventName()); });
  dispatcher()->addEventListenerWithFixedPriority(recreated, -1);
  dispatcher()->addCustomEventListener("other", [&](engine::EventCustom*) { trace.push_back("other"); });
  int payload = 7;
  dispatcher()->addCustomEventListener("event_renderer_recreated", [&](engine::EventCustom* e) {
    // The user data is an untyped pointer, so sender and listener have to agree on the type. Here
    // both use an int that lives until the test ends.
    trace.push_back("late:" + std::to_string(*static_cast<int*>(e->getUserData())));
  });
  dispatcher()->dispatchCustomEvent("event_renderer_recreated", &payload);
  dispatcher()->removeEventListener(recreated);
  dispatcher()->removeCustomEventListeners("other");
  dispatcher()->dispatchCustomEvent("event_renderer_recreated", &payload);
  dispatcher()->dispatchCustomEvent("other");
  // The first dispatch reaches both listeners, priority -1 first. After the removals only "late"
  // is left, and "other" has nobody to hear it.
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed:event_renderer_recreated", "late:7", "late:7"}));
  EXPECT_EQ(engine::EventListenerCustom::create("", nullptr), nullptr);
}

TEST_F(EventDispatcherTest, RemovingALaterListenerDuringDispatchSkipsIt) {
  std::vector<std::string> trace;
  Node* front = addNode(scene_, 1, "front");
  Node* back = addNode(scene_, 0, "back");
  auto* lBack = tracer("back", trace, true, false);
  auto* lFront = tracer("front", trace, false, false);
  lFront->onTouchBegan = [&](Touch*, engine::Event*) {
    trace.push_back("front:began");
    // "back" comes later in the walk that is under way, so the dispatcher has to notice the
    // removal before it gets there.
    back->removeFromParent();
    // The front listener neither takes nor swallows the touch, so only the removal can explain why
    // "back" stays silent.
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(lFront, front);
  dispatcher()->addEventListenerWithSceneGraphPriority(lBack, back);
  dispatcher()->addEventListenerWithFixedPriority(tracer("fixed", trace, false, false), 0);  // refused
  view()->handleTap(0, 1, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"front:began"}));
  EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
}

}  // namespace
