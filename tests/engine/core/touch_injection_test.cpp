#include "engine/core/touch_injection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/glview.h"
#include "engine/core/scene.h"
#include "engine/core/touch.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

class TouchInjectionTest : public quillow::test::EngineFixture {
 protected:
  // A fixed-priority listener that takes every touch and notes where it began.
  EventListenerTouchOneByOne* recorder(std::vector<Vec2>& began, int& ended) {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&began](Touch* t, Event*) {
      began.push_back(t->getLocation());
      return true;
    };
    l->onTouchEnded = [&ended](Touch*, Event*) { ++ended; };
    dispatcher()->addEventListenerWithFixedPriority(l, 1);
    return l;
  }
};

TEST_F(TouchInjectionTest, DesignPointsBecomeWindowPixelsWithTheViewScale) {
  struct Case {
    Size frame;
    Vec2 point;
    Vec2 pixel;
  };
  // Scale (2, 1.5): a 1440 x 1920 window over the 720 x 1280 design.
  const Case cases[] = {
      {{720, 1280}, {100, 200}, {100, 1080}},
      {{1440, 1920}, {100, 200}, {200, 1620}},
      {{1440, 1920}, {720, 1280}, {1440, 0}},
      {{1440, 1920}, {0, 0}, {0, 1920}},
  };
  for (const Case& c : cases) {
    setFrameSize(c.frame.width, c.frame.height);
    const Vec2 pixel = designPointToWindowPixels(c.point);
    EXPECT_FLOAT_EQ(pixel.x, c.pixel.x);
    EXPECT_FLOAT_EQ(pixel.y, c.pixel.y);
    std::vector<Vec2> began;
    int ended = 0;
    EventListenerTouchOneByOne* l = recorder(began, ended);
    EXPECT_TRUE(injectTap(c.point));
    ASSERT_EQ(began.size(), 1u);
    EXPECT_TRUE(began[0].fuzzyEquals(c.point, 1e-3f));
    EXPECT_EQ(ended, 1);
    dispatcher()->removeEventListener(l);
  }
}

TEST_F(TouchInjectionTest, PointOutsideTheWindowIsDropped) {
  setFrameSize(1440, 1920);
  runScene();
  std::vector<Vec2> began;
  int ended = 0;
  recorder(began, ended);
  for (const Vec2& point : {Vec2{-1, 100}, Vec2{721, 100}, Vec2{100, -0.5f}, Vec2{100, 1281}, Vec2{820, 640}})
    EXPECT_FALSE(injectTap(point));
  EXPECT_TRUE(began.empty());
  EXPECT_EQ(Director::getInstance()->getOpenGLView()->getActiveTouchCount(), 0u);
}

TEST_F(TouchInjectionTest, TapInjectedFromAnEndedHandlerLeavesTheOuterTouchsTakers) {
  setFrameSize(1440, 1920);
  Scene* scene = runScene();
  Node* front = Node::create();
  scene->addChild(front, 1);
  std::vector<std::string> trace;
  std::size_t outerTakersInside = 0;
  auto* outer = EventListenerTouchOneByOne::create();
  auto* watcher = EventListenerTouchOneByOne::create();
  // The outer listener takes only the player's touch, so the injected one cannot inject again.
  outer->onTouchBegan = [&](Touch* touch, Event*) { return !touch->getLocation().fuzzyEquals({300, 400}, 1e-3f); };
  outer->onTouchEnded = [&](Touch* touch, Event*) {
    trace.push_back("outer ended");
    const std::size_t before = dispatcher()->getTakerCount(touch);
    EXPECT_TRUE(injectTap({300, 400}));
    outerTakersInside = dispatcher()->getTakerCount(touch);
    EXPECT_EQ(outerTakersInside, before);
    trace.push_back("outer handler done");
  };
  // The watcher takes the outer touch too; it must still hear the outer end after the injection.
  watcher->onTouchBegan = [&](Touch* touch, Event*) {
    trace.push_back(touch->getLocation().fuzzyEquals({300, 400}, 1e-3f) ? "injected began" : "outer began");
    return true;
  };
  watcher->onTouchEnded = [&](Touch* touch, Event*) {
    trace.push_back(touch->getLocation().fuzzyEquals({300, 400}, 1e-3f) ? "injected ended" : "watcher outer ended");
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(outer, front);
  dispatcher()->addEventListenerWithFixedPriority(watcher, 1);
  Director::getInstance()->getOpenGLView()->handleTap(0, 20, 20);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer began", "outer ended", "injected began", "injected ended",
                                             "outer handler done", "watcher outer ended"}));
  EXPECT_EQ(Director::getInstance()->getOpenGLView()->getActiveTouchCount(), 0u);
}

}  // namespace
}  // namespace engine
