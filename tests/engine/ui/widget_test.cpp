/*
 * Checks how touches reach widgets. A test sends phases to the director's dispatcher, which offers
 * a press from front to back and sends the later phases to those that took it; listeners append to
 * a log whose whole order is compared. A touch-enabled widget has a listener in the dispatcher, so
 * removal, cleanup and destruction are checked too, along with swallowing, scroll views and
 * handlers that change the scene during a touch.
 */
#include "engine/ui/widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/touch.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/content_fixture.h"

namespace engine::ui {
namespace {

// Builds named panels and plays touches on them; log holds what their listeners heard, in order.
class WidgetTouchTest : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene = runScene();
  }
  EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

  // A touch-enabled panel of 100 × 100 at (x, y), recording its events as "name:type".
  Layout* panel(Node* parent, const std::string& name, float x, float y, int z = 0) {
    Layout* w = Layout::create();
    w->setContentSize(Size(100, 100));
    w->setPosition(x, y);
    w->setName(name);
    w->setTouchEnabled(true);
    record(w);
    parent->addChild(w, z);
    return w;
  }
  void record(Widget* w) {
    // The name is copied here, so it has to be set before this call; a later setName does not
    // change the log.
    const std::string name = w->getName();
    w->addTouchEventListener([this, name](Ref*, TouchEventType type) {
      // Indexed by the enum's value, so the order must match TouchEventType, where BEGAN is 0 and
      // ENDED is 2.
      static const char* const kTypes[] = {"began", "moved", "ended", "cancelled"};
      log.push_back(name + ":" + kTypes[static_cast<int>(type)]);
    });
    w->addClickEventListener([this, name](Ref*) { log.push_back(name + ":click"); });
  }
  // Presses at a point, moves through the others, and releases at the last.
  void touch(const std::vector<Vec2>& path, bool cancel = false) {
    // path must hold at least one point. The RefPtr keeps the touch alive across the dispatches.
    RefPtr<Touch> t(Touch::create(0, path.front()));
    dispatcher()->dispatchTouch(EventTouch::Phase::Began, t.get());
    for (std::size_t i = 1; i < path.size(); ++i) {
      t->moveTo(path[i]);
      dispatcher()->dispatchTouch(EventTouch::Phase::Moved, t.get());
    }
    dispatcher()->dispatchTouch(cancel ? EventTouch::Phase::Cancelled : EventTouch::Phase::Ended, t.get());
  }

  Scene* scene = nullptr;
  std::vector<std::string> log;
};

// The release place decides, not the way there: back inside at (40, 40) still ends in a click,
// while a release at (150, 50), outside the 100 × 100 box, cancels. A system cancel inside the box
// gives no click either.
TEST_F(WidgetTouchTest, EventsFollowTheReleasePlace) {
  const struct {
    const char* what;
    std::vector<Vec2> path;
    bool systemCancel;
    std::vector<std::string> expected;
  } cases[] = {
      {"press and release inside", {{50, 50}}, false, {"w:began", "w:ended", "w:click"}},
      {"move inside, release inside", {{50, 50}, {60, 60}}, false, {"w:began", "w:moved", "w:ended", "w:click"}},
      {"move out, release outside", {{50, 50}, {150, 50}}, false, {"w:began", "w:moved", "w:cancelled"}},
      {"out and back in",
       {{50, 50}, {150, 50}, {40, 40}},
       false,
       {"w:began", "w:moved", "w:moved", "w:ended", "w:click"}},
      {"system cancel", {{50, 50}}, true, {"w:began", "w:cancelled"}},
      {"press outside", {{150, 150}}, false, {}},
  };
  panel(scene, "w", 0, 0);
  for (const auto& c : cases) {
    log.clear();
    touch(c.path, c.systemCancel);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

// Tries one obstacle at a time: the widget disabled, its touch turned off, and an invisible
// ancestor while the widget itself stays visible.
TEST_F(WidgetTouchTest, DisabledHiddenOrDetachedWidgetsTakeNothing) {
  Layout* w = panel(scene, "w", 0, 0);
  w->setEnabled(false);
  touch({{50, 50}});
  w->setEnabled(true);
  w->setTouchEnabled(false);
  touch({{50, 50}});
  w->setTouchEnabled(true);
  scene->setVisible(false);
  touch({{50, 50}});
  scene->setVisible(true);
  EXPECT_TRUE(log.empty());
  // Disabling during a touch affects only later touches.
  RefPtr<Touch> t(Touch::create(0, Vec2(50, 50)));
  dispatcher()->dispatchTouch(EventTouch::Phase::Began, t.get());
  w->setEnabled(false);
  dispatcher()->dispatchTouch(EventTouch::Phase::Ended, t.get());
  EXPECT_EQ(log, (std::vector<std::string>{"w:began", "w:ended", "w:click"}));
}

TEST_F(WidgetTouchTest, HandlerThatRemovesItsPopupOnEndedIsSafe) {
  Layer* popup = Layer::create();
  scene->addChild(popup);
  Layout* w = panel(popup, "w", 0, 0);
  // Replaces the listener that panel() set, so the log shows numbers instead of names.
  w->addTouchEventListener([&](Ref* sender, TouchEventType type) {
    log.push_back(std::to_string(static_cast<int>(type)));
    if (type == TouchEventType::ENDED) {
      EXPECT_EQ(sender, w);
      popup->removeFromParent();
    }
  });
  touch({{50, 50}});
  // No click follows, since the handler took the popup out of the scene.
  EXPECT_EQ(log, (std::vector<std::string>{"0", "2"}));
  tick();
  touch({{50, 50}});
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetTouchTest, RemovedDuringATouchItHearsNoMore) {
  // Keeps the panel alive outside the scene, so that the missing events come from its removal and
  // not its destruction.
  RefPtr<Layout> w(panel(scene, "w", 0, 0));
  RefPtr<Touch> t(Touch::create(0, Vec2(50, 50)));
  dispatcher()->dispatchTouch(EventTouch::Phase::Began, t.get());
  w->removeFromParentAndCleanup(false);
  t->moveTo(Vec2(55, 55));
  dispatcher()->dispatchTouch(EventTouch::Phase::Moved, t.get());
  dispatcher()->dispatchTouch(EventTouch::Phase::Ended, t.get());
  EXPECT_EQ(log, (std::vector<std::string>{"w:began"}));
}

TEST_F(WidgetTouchTest, CleanupAndDestructionDropTheListenerAndTouchCanBeEnabledAgain) {
  const std::size_t before = dispatcher()->getListenerCount();
  RefPtr<Layout> w(panel(scene, "w", 0, 0));
  EXPECT_EQ(dispatcher()->getListenerCount(), before + 1);
  w->removeFromParent();
  EXPECT_EQ(dispatcher()->getListenerCount(), before);
  // Cleanup dropped the listener; switching touch on again registers a new one, and the press
  // below is heard once.
  w->setTouchEnabled(true);
  scene->addChild(w.get());
  touch({{50, 50}});
  EXPECT_EQ(log, (std::vector<std::string>{"w:began", "w:ended", "w:click"}));

  // Taken out without cleanup, the widget keeps listening until it goes.
  w->removeFromParentAndCleanup(false);
  EXPECT_EQ(dispatcher()->getListenerCount(), before + 1);
  // With this reference gone the widget dies, and its listener must go too; a dispatcher that kept
  // it would call into freed memory.
  w = nullptr;
  tick();
  EXPECT_EQ(dispatcher()->getListenerCount(), before);
}

// The nested touch on b finishes, click included, before the outer handler goes on. The outer
// touch then continues where it was: a still gets its click although it was hidden meanwhile.
TEST_F(WidgetTouchTest, ATouchInjectedFromAHandlerRunsWholeBeforeItReturns) {
  Layout* a = panel(scene, "a", 0, 0);
  panel(scene, "b", 300, 300);
  a->addTouchEventListener([&](Ref*, TouchEventType type) {
    log.push_back("a:" + std::to_string(static_cast<int>(type)));
    if (type != TouchEventType::ENDED) return;
    a->setVisible(false);
    touch({{350, 350}});
    log.push_back("a:handler done");
  });
  touch({{50, 50}});
  EXPECT_EQ(log,
            (std::vector<std::string>{"a:0", "a:2", "b:began", "b:ended", "b:click", "a:handler done", "a:click"}));
  EXPECT_EQ(dispatcher()->getTakerCount(nullptr), 0u);
}

// Both panels cover the same box. While above swallows, below hears nothing; once it does not,
// both take the press, and at the release one gets its ended and click before the other's turn.
TEST_F(WidgetTouchTest, SwallowingStopsTheTouchBelow) {
  panel(scene, "below", 0, 0, 1);
  Layout* above = panel(scene, "above", 0, 0, 2);
  touch({{50, 50}});
  EXPECT_EQ(log, (std::vector<std::string>{"above:began", "above:ended", "above:click"}));
  log.clear();
  above->setSwallowTouches(false);
  touch({{50, 50}});
  EXPECT_EQ(log, (std::vector<std::string>{"above:began", "below:began", "above:ended", "above:click", "below:ended",
                                           "below:click"}));
}

// A layer listener, a fixed-priority listener, a full-screen blocker above a
// scroll view with a non-swallowing row button: who hears a press on the row.
class TouchPriorityTest : public WidgetTouchTest {
 protected:
  void SetUp() override {
    WidgetTouchTest::SetUp();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    auto* layerListener = EventListenerTouchOneByOne::create();
    // Returning true takes the touch, but the listener does not swallow it, so the fixed one is
    // still reached.
    layerListener->onTouchBegan = [this](Touch*, Event*) {
      log.push_back("layer");
      return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(layerListener, layer);
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [this](Touch*, Event*) {
      log.push_back("fixed");
      return true;
    };
    // Priority 1 puts it after the listeners that follow the scene graph.
    dispatcher()->addEventListenerWithFixedPriority(fixed, 1);

    list = ScrollView::create();
    list->setContentSize(Size(300, 300));
    list->setInnerContainerSize(Size(300, 900));
    list->setName("list");
    list->setSwallowTouches(false);
    layer->addChild(list, 1);
    row = Button::create("samples/button_normal.png", "", "", TextureResType::PLIST);
    row->setName("row");
    row->setSwallowTouches(false);
    row->setPosition(150, 900 - 24);  // the top row of the list, shown at (150, 276)
    list->addChild(row);
    // Its z of 2 puts it in front of the layer and the list, and the size set next covers the
    // points pressed below.
    blocker = panel(scene, "blocker", 0, 0, 2);
    blocker->setContentSize(Size(720, 1280));
    for (Widget* w : {static_cast<Widget*>(list), static_cast<Widget*>(row)}) {
      const std::string name = w->getName();
      w->addTouchEventListener([this, name](Ref*, TouchEventType type) {
        if (type == TouchEventType::BEGAN) log.push_back(name);
      });
    }
    blocker->addTouchEventListener([this](Ref*, TouchEventType type) {
      if (type == TouchEventType::BEGAN) log.push_back("blocker");
    });
    // panel() also recorded clicks; without this the log would end in "blocker:click".
    blocker->addClickEventListener(nullptr);
  }
  void press(const Vec2& at) {
    log.clear();
    touch({at});
  }
  ScrollView* list = nullptr;
  Button* row = nullptr;
  Layout* blocker = nullptr;
};

// With the blocker disabled the press passes row, list and layer, as none of them swallows it, and
// ends at the fixed listener. Hiding the row's container silences the row alone; the list around
// it still hears.
TEST_F(TouchPriorityTest, DispatchGoesFrontToBackThenToFixedListeners) {
  const Vec2 onRow(150, 276);
  press(onRow);
  EXPECT_EQ(log, (std::vector<std::string>{"blocker"}));
  blocker->setEnabled(false);
  press(onRow);
  EXPECT_EQ(log, (std::vector<std::string>{"row", "list", "layer", "fixed"}));
  press(Vec2(150, 100));  // in the list, below the row
  EXPECT_EQ(log, (std::vector<std::string>{"list", "layer", "fixed"}));
  row->getParent()->setVisible(false);  // an invisible ancestor of the row
  press(onRow);
  EXPECT_EQ(log, (std::vector<std::string>{"list", "layer", "fixed"}));
}

TEST_F(TouchPriorityTest, RowsScrolledOutOfTheListBoxTakeNothing) {
  blocker->setEnabled(false);
  list->setInnerContainerPosition(Vec2(0, 0));  // the top row now sits above the list's box
  // The box test ignores the list's edges, so this point counts as a hit; the dispatch itself has
  // to leave out a row outside the visible 300 × 300.
  EXPECT_TRUE(row->hitTest(Vec2(150, 876)));
  press(Vec2(150, 876));
  EXPECT_EQ(log, (std::vector<std::string>{"layer", "fixed"}));
}

TEST_F(WidgetTouchTest, HitTestAtAnyScaleAndOpacityButNeverAZeroBox) {
  // The box grows from the panel's corner at (100, 100). At scale 100 it reaches 10100, so (5000,
  // 5000) hits; at -1 it covers 0 to 100, so (50, 50) hits; at 0.5 it stops at 150 and x = 160
  // misses. Opacity 0 does not prevent a hit.
  Layout* catcher = panel(scene, "c", 100, 100);
  const struct {
    float scale;
    std::uint8_t opacity;
    Vec2 point;
    bool hit;
  } cases[] = {
      {1, 255, {150, 150}, true},  {1, 0, {150, 150}, true},  {100, 0, {5000, 5000}, true},   {100, 0, {50, 50}, false},
      {0, 255, {100, 100}, false}, {-1, 255, {50, 50}, true}, {0.5f, 255, {160, 140}, false},
  };
  for (const auto& c : cases) {
    catcher->setScale(c.scale);
    catcher->setOpacity(c.opacity);
    EXPECT_EQ(catcher->hitTest(c.point), c.hit) << "scale " << c.scale << " at " << c.point.x << "," << c.point.y;
  }
  // One side of 0 is enough to rule out a hit, even on the box's own edge.
  catcher->setContentSize(Size(0, 100));
  catcher->setScale(1);
  EXPECT_FALSE(catcher->hitTest(Vec2(100, 150)));
}

TEST_F(WidgetTouchTest, ADragOverARowCancelsItAndScrollsTheList) {
  ScrollView* list = ScrollView::create();
  list->setContentSize(Size(300, 300));
  list->setInnerContainerSize(Size(300, 900));
  list->setSwallowTouches(false);
  scene->addChild(list);
  std::vector<ScrollView::EventType> scrolls;
  list->addEventListener([&](Ref*, ScrollView::EventType type) { scrolls.push_back(type); });
  Layout* rowPanel = panel(list, "row", 100, 600);
  rowPanel->setSwallowTouches(false);
  const float startY = list->getInnerContainerPosition().y;
  EXPECT_FLOAT_EQ(startY, -600);
  // The container starts at -600, so the row is shown from y 0 to 100. The touch travels from 50
  // to 70 and the list follows by the full 20. The row moves along and still lies under the
  // release point, so its cancel comes from the drag and not from the release place.
  touch({{150, 50}, {150, 55}, {150, 60}, {150, 70}});
  EXPECT_EQ(log, (std::vector<std::string>{"row:began", "row:moved", "row:moved", "row:moved", "row:cancelled"}));
  EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, startY + 20);
  EXPECT_FALSE(scrolls.empty());
  EXPECT_EQ(scrolls.front(), ScrollView::EventType::SCROLLING);
}

}  // namespace
}  // namespace engine::ui
