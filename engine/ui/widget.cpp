/*
 * Turns touches from the event dispatcher into press, move, end and click callbacks, and keeps the
 * enabled, bright and highlighted states. A widget follows one touch at a time through
 * activeTouch_: onTouchBegan() sets it, later calls for another touch are ignored, and endTouch()
 * closes it. Content size has two sources, the picture size offered by subclasses and a size set
 * by hand, and the second wins until it is given up.
 */
#include "engine/ui/widget.h"

#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/touch.h"
#include "engine/labels/label.h"

namespace engine::ui {

Widget::Widget() = default;
// Out of line for the listener's full type; the node's destruction drops the listener.
Widget::~Widget() = default;

Widget* Widget::create() { return createAutoreleased<Widget>(); }

bool Widget::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

void Widget::describe(std::string& out) const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, " touch=%d enabled=%d bright=%d swallow=%d", touchEnabled_ ? 1 : 0,
                enabled_ ? 1 : 0, bright_ ? 1 : 0, swallow_ ? 1 : 0);
  out += buffer;
  if (!getCustomProperty().empty()) out += " custom=" + quotedText(getCustomProperty());
  Node::describe(out);
}

void Widget::cleanup() {
  // The node's cleanup drops its listeners; forget ours so that enabling touch again registers anew.
  Node::cleanup();
  listener_ = nullptr;
  activeTouch_ = nullptr;
  // Reset directly, so onLookChanged() is not called during cleanup.
  highlighted_ = false;
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  if (!enabled) {
    if (listener_) dispatcher->removeEventListener(listener_.get());
    listener_ = nullptr;
    return;
  }
  // A listener may be held and yet no longer be registered; in that case a new one is built.
  if (listener_ && listener_->isRegistered()) return;
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(swallow_);
  // The lambdas call the virtual handlers, so overrides such as the scroll view's are reached.
  // They hold a bare pointer, so the listener must not outlive the widget.
  listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Widget::setEnabled(bool enabled) {
  // Returns before touching brightness: a widget dimmed by setBright(false) while enabled is not
  // lit by enabling it again.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  if (bright_ == bright) return;
  bright_ = bright;
  onLookChanged();
}

void Widget::setSwallowTouches(bool swallow) {
  swallow_ = swallow;
  if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  onLookChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  const Size& size = getContentSize();
  if (!(size.width > 0) || !(size.height > 0)) return false;
  const AffineTransform toWorld = getNodeToWorldTransform();
  // A scale of 0 on the way to the root leaves no inverse, so such a widget cannot be hit.
  if (!toWorld.isInvertible()) return false;
  // The point is brought into local space, so the test also holds for a rotated or scaled widget.
  const Vec2 local = toWorld.inverse().apply(worldPoint);
  return Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool Widget::isAncestorsVisible() const {
  for (const Node* n = this; n != nullptr; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

bool Widget::isClippedOut(const Vec2& worldPoint) const {
  // Starts at the parent: a widget's own clipping limits its children, not itself.
  for (const Node* n = getParent(); n != nullptr; n = n->getParent()) {
    const auto* clipper = dynamic_cast<const Widget*>(n);
    if (clipper && clipper->clipsChildren() && !clipper->hitTest(worldPoint)) return true;
  }
  return false;
}

void Widget::cancelTouch(const Touch* touch) {
  if (touch == nullptr || touch != activeTouch_) return;
  endTouch(false);
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  // Passing false keeps the present size and stops later pictures from changing it.
  hasCustomSize_ = !ignore;
  if (ignore) Node::setContentSize(pictureSize_);
}

void Widget::setContentSize(const Size& size) {
  hasCustomSize_ = true;
  Node::setContentSize(size);
}

void Widget::setPictureSize(const Size& size) {
  pictureSize_ = size;
  // Calls the node's version, because the widget's own setContentSize() would mark this as a size
  // set by hand.
  if (!hasCustomSize_) Node::setContentSize(size);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  // These states are tested only here; setEnabled(false) during a touch does not break it off.
  if (!isRunning() || !enabled_ || !touchEnabled_ || !isAncestorsVisible()) return false;
  const Vec2 p = touch->getLocation();
  if (!isPointOnWidget(p)) return false;
  // The handlers called below may drop the last other reference to this widget.
  RefPtr<Widget> keepAlive(this);
  activeTouch_ = touch;
  touchBeganPosition_ = p;
  touchMovePosition_ = p;
  setHighlighted(true);
  dispatchTouchEvent(TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  if (touch != activeTouch_) return;
  if (!isRunning()) {
    // Out of the scene, the touch is forgotten without an event.
    activeTouch_ = nullptr;
    return;
  }
  RefPtr<Widget> keepAlive(this);
  touchMovePosition_ = touch->getLocation();
  // Sliding off the widget removes the highlight and sliding back restores it; the touch stays
  // active either way.
  setHighlighted(isPointOnWidget(touchMovePosition_));
  dispatchTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  if (touch != activeTouch_) return;
  touchEndPosition_ = touch->getLocation();
  endTouch(isPointOnWidget(touchEndPosition_));
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  if (touch != activeTouch_) return;
  touchEndPosition_ = touch->getLocation();
  endTouch(false);
}

void Widget::endTouch(bool inside) {
  // Cleared before any handler runs, so that a cancelTouch() from inside one finds no touch and
  // sends no second end.
  activeTouch_ = nullptr;
  if (!isRunning()) {
    highlighted_ = false;
    return;
  }
  RefPtr<Widget> keepAlive(this);
  setHighlighted(false);
  if (!inside) {
    dispatchTouchEvent(TouchEventType::CANCELED);
    return;
  }
  dispatchTouchEvent(TouchEventType::ENDED);
  // The ENDED handler may have taken the widget out of the scene, and then no click follows. The
  // callback is copied because the click may replace it.
  if (clickCallback_ && isRunning()) {
    ClickCallback click = clickCallback_;
    click(this);
  }
}

void Widget::dispatchTouchEvent(TouchEventType type) {
  if (!touchCallback_) return;
  // A copy, so that a handler that replaces the callback or drops the widget's popup stays safe.
  TouchCallback callback = touchCallback_;
  callback(this, type);
}

}  // namespace engine::ui
