/*
 * Checks how a scroll view moves its inner container and how a list view lays out items inside
 * one. With y pointing up, the container's y runs from view height minus inner height (top shown)
 * to 0 (bottom shown); jumps and timed scrolls end at a position in that range. The fixture
 * collects the reported events in a vector. Timed tests count frames at 60 per second.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/list_view.h"
#include "tests/support/content_fixture.h"

namespace engine::ui {
namespace {

// A view of 400 × 500 over a container of 400 × 1500, which leaves 1000 of vertical travel.
class ScrollViewTest : public quillow::test::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    scene = runScene();
    view = ScrollView::create();
    view->setContentSize(Size(400, 500));
    view->setInnerContainerSize(Size(400, 1500));
    view->addEventListener([this](Ref*, ScrollView::EventType type) { events.push_back(type); });
    scene->addChild(view);
  }
  Scene* scene = nullptr;
  ScrollView* view = nullptr;
  std::vector<ScrollView::EventType> events;
};

TEST_F(ScrollViewTest, InnerContainerCoversTheViewAndStartsAtTheTop) {
  EXPECT_EQ(view->getInnerContainerSize(), Size(400, 1500));
  // 500 - 1500 = -1000 puts the container's top edge at the view's top.
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -1000));
  // A container smaller than the view grows to the view's 400 × 500 and then has nowhere to move.
  view->setInnerContainerSize(Size(100, 100));
  EXPECT_EQ(view->getInnerContainerSize(), Size(400, 500));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
  view->setInnerContainerSize(Size(400, 1500));
  // x has no travel and 300 lies above the range, so both are pulled to 0; -4000 below stops at
  // -1000.
  view->setInnerContainerPosition(Vec2(-50, 300));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
  view->setInnerContainerPosition(Vec2(0, -4000));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -1000));
}

TEST_F(ScrollViewTest, JumpsToAVerticalPercentWithZeroAtTheTop) {
  // y is -1000 × (1 - percent / 100), so 25 gives -750. Percents outside 0 to 100 act as the
  // nearest end.
  const struct {
    float percent;
    float y;
  } cases[] = {{0, -1000}, {100, 0}, {50, -500}, {25, -750}, {-10, -1000}, {140, 0}};
  for (const auto& c : cases) {
    view->jumpToPercentVertical(c.percent);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, c.y) << c.percent;
  }
  view->jumpToTop();
  events.clear();
  view->jumpToBottom();
  // Already at the bottom, the second jump moves nothing and reports nothing.
  view->jumpToBottom();
  EXPECT_EQ(events, (std::vector<ScrollView::EventType>{ScrollView::EventType::SCROLLING,
                                                        ScrollView::EventType::SCROLL_TO_BOTTOM}));
}

TEST_F(ScrollViewTest, TimedScrollEndsOnTimeAndReportsEveryStep) {
  view->jumpToBottom();
  events.clear();
  view->scrollToTop(0.5f, false);
  EXPECT_TRUE(view->isAutoScrolling());
  tick(15);
  EXPECT_NEAR(view->getInnerContainerPosition().y, -500, 1e-2);
  // 29 of the 30 frames are gone, so the scroll still runs; the next frame ends it.
  tick(14);
  EXPECT_TRUE(view->isAutoScrolling());
  tick();
  EXPECT_FALSE(view->isAutoScrolling());
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -1000);
  // One report for each frame, the last one included.
  EXPECT_EQ(std::count(events.begin(), events.end(), ScrollView::EventType::SCROLLING), 30);
  EXPECT_EQ(events.back(), ScrollView::EventType::AUTOSCROLL_ENDED);
  // Eased scrolls arrive at the same place and time, ahead on the way.
  view->scrollToPercentVertical(100, 0.5f, true);
  tick(15);
  EXPECT_GT(view->getInnerContainerPosition().y, -500);
  tick(15);
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0);
}

// Sideways, 0 percent is the left end (the inner container at x 0) and 100 the
// right end; jumps and timed scrolls move only x.
TEST_F(ScrollViewTest, HorizontalPercentsRunFromTheLeftEnd) {
  view->setDirection(ScrollView::Direction::HORIZONTAL);
  // 400 - 1200 = -800 is the right end.
  view->setInnerContainerSize(Size(1200, 500));
  const struct {
    float percent;
    float x;
  } cases[] = {{0, 0}, {100, -800}, {50, -400}, {25, -200}, {-10, 0}, {140, -800}};
  for (const auto& c : cases) {
    view->jumpToPercentHorizontal(c.percent);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, c.x) << c.percent;
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, 0) << c.percent;
  }
  view->jumpToLeft();
  view->scrollToPercentHorizontal(100, 0.5f, false);
  tick(15);
  EXPECT_NEAR(view->getInnerContainerPosition().x, -400, 1e-2);
  tick(15);
  EXPECT_FALSE(view->isAutoScrolling());
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -800);
  view->scrollToLeft(0.25f, true);
  tick(15);
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0);
}

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainer) {
  Node* row = Node::create();
  view->addChild(row, 0, "row");
  EXPECT_EQ(row->getParent(), view->getInnerContainer());
  EXPECT_EQ(view->getChildByName("row"), row);
  // The lookup must reach the inner container through a Node pointer too.
  Node* asNode = view;
  EXPECT_EQ(asNode->getChildByName("row"), row);
  view->removeChildByName("row");
  EXPECT_EQ(view->getChildByName("row"), nullptr);
  view->addChild(Node::create());
  view->removeAllChildren();
  EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
  // Here the view's own child is counted: the container, which removeAllChildren leaves in place.
  EXPECT_EQ(view->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, ListViewStacksItemsFromTheTop) {
  ListView* list = ListView::create();
  list->setContentSize(Size(200, 300));
  list->setItemsMargin(10);
  scene->addChild(list);
  for (int i = 0; i < 4; ++i) {
    Widget* item = Widget::create();
    item->setContentSize(Size(100, 100));
    list->pushBackCustomItem(item);
  }
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 430));
  // Centres counted from the top: the height is 4 × 100 + 3 × 10 = 430, so the first is at 430 -
  // 50 = 380 and each next one 110 lower.
  const float ys[] = {380, 270, 160, 50};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list->getItem(i)->getPosition(), Vec2(100, ys[i])) << i;
  }
  Widget* gone = list->getItem(1);
  // The item leaves by its own call, not through the list, and the list must still drop it.
  gone->removeFromParent();
  EXPECT_EQ(list->getItems().size(), 3u);
  EXPECT_EQ(list->getIndex(gone), -1);
  // An index past the end is ignored.
  list->removeItem(7);
  list->removeLastItem();
  list->doLayout();
  EXPECT_EQ(list->getItems().size(), 2u);
  // Two items need only 210, so the container keeps the view's 300 and the items stay at the top,
  // at 250 and 140.
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
  EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(100, 140));
  EXPECT_EQ(list->getItem(2), nullptr);
}

// The view goes on using its container after someone removes it from the tree: a frame later the
// pointer is the same, and scrolling and new children still go to it.
TEST_F(ScrollViewTest, AViewWhoseInnerContainerWasTakenOutStaysUsable) {
  Layout* inner = view->getInnerContainer();
  inner->removeFromParent();
  tick();
  EXPECT_EQ(view->getInnerContainer(), inner);
  view->jumpToPercentVertical(50);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -500));
  view->addChild(Widget::create());
  EXPECT_EQ(inner->getChildrenCount(), 1u);
}

// Four calls add the same widget, which must be listed once.
TEST_F(ScrollViewTest, AnItemAddedAgainStaysOneItem) {
  ListView* list = ListView::create();
  list->setContentSize(Size(200, 300));
  scene->addChild(list);
  Widget* item = Widget::create();
  item->setContentSize(Size(100, 100));
  list->addChild(item);
  list->addChild(item);
  list->pushBackCustomItem(item);
  list->insertCustomItem(item, 0);
  EXPECT_EQ(list->getItems(), std::vector<Widget*>{item});
  // Four copies would need a height of 400, more than the view's 300.
  EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
}

}  // namespace
}  // namespace engine::ui
