/*
 * Shows a window onto a larger inner container and moves that container by drags, jumps and timed
 * scrolls. All three end in moveInner(), which clamps the position, skips moves that change
 * nothing and reports the rest to the scroll callback. The y axis points up, so the top of the
 * content is the lowest allowed y and the bottom is y = 0. init() must have made the container
 * before children, sizes or positions are used. A timed scroll keeps its state in the auto fields
 * and is stepped by a schedule until it ends or a touch stops it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/touch.h"

namespace engine::ui {

namespace {

constexpr const char* kAutoScrollKey = "scrollview.autoscroll";

float clampPercent(float percent) {
  // Written as a negation so that NaN also gives 0.
  if (!(percent >= 0)) return 0;
  return std::min(percent, 100.0f);
}

// Walks the whole subtree, going through plain nodes too, since a widget may sit below one. The
// list holds a reference to each widget found.
void collectWidgets(Node* node, std::vector<RefPtr<Widget>>& out) {
  for (Node* child : node->getChildren()) {
    if (auto* w = dynamic_cast<Widget*>(child)) out.emplace_back(w);
    collectWidgets(child, out);
  }
}

}  // namespace

ScrollView::ScrollView() = default;

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init() {
  if (!Layout::init()) return false;
  inner_ = Layout::create();
  if (inner_ == nullptr) return false;
  inner_->setName("InnerContainer");
  // The node's own addChild is needed here: this class's version would add the container to
  // itself.
  Node::addChild(inner_.get(), 0);
  setTouchEnabled(true);
  return true;
}

void ScrollView::describe(std::string& out) const {
  char buffer[96];
  const Vec2& p = getInnerContainerPosition();
  const Size& s = getInnerContainerSize();
  std::snprintf(buffer, sizeof buffer, " inner=(%g,%g) innerSize=%gx%g", static_cast<double>(p.x),
                static_cast<double>(p.y), static_cast<double>(s.width), static_cast<double>(s.height));
  out += buffer;
  Layout::describe(out);
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
  // Both old values are read before the resize. Growing from height 100 to 300 at y = 0 moves the
  // container to y = -200, so its top edge stays at 100.
  const float oldHeight = inner_->getContentSize().height;
  const Vec2 old = inner_->getPosition();
  inner_->setContentSize(fitted);
  // Keep the top edge where it was, as a list grows downwards.
  moveInner(Vec2(old.x, old.y - (fitted.height - oldHeight)));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { moveInner(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  // The container may not exist yet when a size is set before init() is done. Otherwise it is
  // fitted again, so that it still covers a view that grew.
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// Every form ends in the two-argument one, so that subclasses override one place.
void ScrollView::addChild(Node* child) {
  if (child) addChild(child, child->getLocalZOrder());
}

void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
  if (child == nullptr) return;
  child->setTag(tag);
  addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child == nullptr) return;
  child->setName(name);
  addChild(child, localZOrder);
}

Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }

void ScrollView::removeChild(Node* child, bool cleanup) {
  // The container is the view's own child, so it must be removed from the view; any other node is
  // looked for inside the container.
  if (child == inner_.get()) {
    Node::removeChild(child, cleanup);
  } else {
    inner_->removeChild(child, cleanup);
  }
}

// Empties the container but leaves the container itself in place.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// A 100x200 view over a 100x500 container gives (0, -300). The result is never above 0, which
// std::clamp in moveInner() needs for its lower bound.
Vec2 ScrollView::minInnerPosition() const {
  const Size& view = getContentSize();
  const Size& inner = getInnerContainerSize();
  return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

void ScrollView::moveInner(const Vec2& position) {
  const Vec2 low = minInnerPosition();
  // std::clamp would pass NaN through, so NaN is sent to the low end.
  const auto clamp = [](float v, float lo) { return std::isnan(v) ? lo : std::clamp(v, lo, 0.0f); };
  const Vec2 next(clamp(position.x, low.x), clamp(position.y, low.y));
  // Without a change there is no event, so dragging on against an edge does not report that edge
  // again.
  if (next == inner_->getPosition()) return;
  inner_->setPosition(next);
  notify(EventType::SCROLLING);
  // Edges are tested on the new position, not on the axis that moved: with BOTH, a sideways move
  // along the top edge reports the top too. When the container is as high as the view, low.y is 0
  // and both top and bottom are reported.
  if (direction_ != Direction::HORIZONTAL) {
    if (next.y == low.y) notify(EventType::SCROLL_TO_TOP);
    if (next.y == 0) notify(EventType::SCROLL_TO_BOTTOM);
  }
  if (direction_ != Direction::VERTICAL) {
    if (next.x == 0) notify(EventType::SCROLL_TO_LEFT);
    if (next.x == low.x) notify(EventType::SCROLL_TO_RIGHT);
  }
}

void ScrollView::jumpToTop() { moveInner(Vec2(inner_->getPositionX(), minInnerPosition().y)); }
void ScrollView::jumpToBottom() { moveInner(Vec2(inner_->getPositionX(), 0)); }
void ScrollView::jumpToLeft() { moveInner(Vec2(0, inner_->getPositionY())); }
void ScrollView::jumpToRight() { moveInner(Vec2(minInnerPosition().x, inner_->getPositionY())); }

void ScrollView::jumpToPercentVertical(float percent) {
  const float low = minInnerPosition().y;
  // Percent runs from low up to 0: with low = -200, 25 percent gives -150. The horizontal form
  // runs the other way, from 0 down to low, so there 25 percent gives -50.
  moveInner(Vec2(inner_->getPositionX(), low - low * clampPercent(percent) / 100));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  moveInner(Vec2(minInnerPosition().x * clampPercent(percent) / 100, inner_->getPositionY()));
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), minInnerPosition().y), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), 0), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
  startAutoScroll(Vec2(0, inner_->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
  startAutoScroll(Vec2(minInnerPosition().x, inner_->getPositionY()), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
  const float low = minInnerPosition().y;
  startAutoScroll(Vec2(inner_->getPositionX(), low - low * clampPercent(percent) / 100), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
  startAutoScroll(Vec2(minInnerPosition().x * clampPercent(percent) / 100, inner_->getPositionY()), seconds,
                  attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
  // A new scroll replaces a running one, and the replaced one sends no AUTOSCROLL_ENDED.
  stopAutoScroll();
  // Zero, negative and NaN durations jump at once but still report the end, so a caller waiting
  // for it is not left hanging.
  if (!(seconds > 0)) {
    moveInner(target);
    notify(EventType::AUTOSCROLL_ENDED);
    return;
  }
  autoScrolling_ = true;
  autoAttenuated_ = attenuated;
  autoElapsed_ = 0;
  autoDuration_ = seconds;
  autoStart_ = inner_->getPosition();
  autoTarget_ = target;
  schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
  autoElapsed_ += dt;
  // The tolerance keeps rounding in the summed frame times from putting off the last step by a
  // frame.
  const bool done = autoElapsed_ >= autoDuration_ - kTimeTolerance;
  double t = done ? 1.0 : autoElapsed_ / autoDuration_;
  // Half the time covers 0.875 of the way, and t = 1 stays 1, so the last step aims at the target
  // itself.
  if (autoAttenuated_) t = 1 - (1 - t) * (1 - t) * (1 - t);  // eases out: fast start, soft stop
  moveInner(autoStart_ + (autoTarget_ - autoStart_) * static_cast<float>(t));
  if (done) {
    // Stopped before the event, so that a scroll started by the handler is not stopped here.
    stopAutoScroll();
    notify(EventType::AUTOSCROLL_ENDED);
  }
}

void ScrollView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  unschedule(kAutoScrollKey);
}

void ScrollView::notify(EventType type) {
  if (!scrollCallback_) return;
  // The handler may drop the view or set another callback, so the view is held and a copy is
  // called while it runs.
  RefPtr<ScrollView> keepAlive(this);
  ScrollCallback callback = scrollCallback_;
  callback(this, type);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  // Reached only when the base accepts the touch; a refused touch leaves a timed scroll running.
  stopAutoScroll();
  dragTouch_ = touch;
  tookOver_ = false;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  // Checked after the base call, whose touch handler may have taken the view out of the scene.
  if (touch != dragTouch_ || !isRunning()) return;
  Vec2 delta = touch->getDelta();
  if (direction_ == Direction::VERTICAL) delta.x = 0;
  if (direction_ == Direction::HORIZONTAL) delta.y = 0;
  if (direction_ == Direction::NONE) delta = Vec2::ZERO;
  const bool first = !tookOver_;
  // Measured from where the touch began, not per move: steps of 6 and 5 points in a line make 11
  // and pass the limit of 10. The container follows the drag before that too; the limit decides
  // when children lose the touch. With NONE nothing moves, but the takeover still happens.
  if (first && touch->getLocation().distance(touch->getStartLocation()) > kScrollTakeoverDistance) {
    tookOver_ = true;
    cancelChildTouches(touch);
    notify(EventType::SCROLLING_BEGAN);
  }
  moveInner(inner_->getPosition() + delta);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  // Worked out first, because the next line clears dragTouch_ and the base call runs handlers.
  // SCROLLING_ENDED thus comes after the view's own touch events.
  const bool dragged = touch == dragTouch_ && tookOver_;
  if (touch == dragTouch_) dragTouch_ = nullptr;
  Layout::onTouchEnded(touch, event);
  if (dragged) notify(EventType::SCROLLING_ENDED);
}

// A cancelled drag sends no SCROLLING_ENDED, even after a takeover.
void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  if (touch == dragTouch_) dragTouch_ = nullptr;
  Layout::onTouchCancelled(touch, event);
}

void ScrollView::cancelChildTouches(const Touch* touch) {
  // Cancelling runs touch handlers that may change the tree, so the widgets are gathered and held
  // before the first one is cancelled.
  std::vector<RefPtr<Widget>> widgets;
  collectWidgets(inner_.get(), widgets);
  for (const RefPtr<Widget>& w : widgets) w->cancelTouch(touch);
}

}  // namespace engine::ui
