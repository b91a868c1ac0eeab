/*
 * Maps between window pixels and the design space the game lays out in, and turns platform input
 * into events. Scales are computed on demand from the frame and design sizes, so a size change
 * applies to the next conversion. Each touch goes through windowToDesign and then synchronously to
 * the director's event dispatcher. The list of active touches links a begin to its later moves and
 * end, and it changes before a handler runs, because handlers may inject touches of their own.
 */
#include "engine/core/glview.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/renderer.h"
#include "engine/core/touch.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// One value shared by every view, reached only through the two static accessors; until it is set
// it holds the defaults of GLContextAttrs.
GLContextAttrs contextAttrs;

}  // namespace

GLView::GLView() = default;

GLView::~GLView() {
  // Touches still down give back the reference handleTouchBegin took; no end or cancel event is
  // sent for them.
  for (ActiveTouch& t : touches_) t.touch->release();
}

GLView* GLView::create(const std::string& viewName) { return createWithRect(viewName, Rect(0, 0, 960, 640), 1.0f); }

GLView* GLView::createWithRect(const std::string& viewName, const Rect& frame, float zoomFactor) {
  return createAutoreleased<GLView>(viewName, frame, zoomFactor);
}

bool GLView::init(const std::string& viewName, const Rect& frame, float zoomFactor) {
  if (frame.size.width <= 0 || frame.size.height <= 0) return false;
  viewName_ = viewName;
  zoom_ = zoomFactor;
  frameSize_ = frame.size;
  return true;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs; }

void GLView::setFrameSize(float width, float height) {
  if (width <= 0 || height <= 0) {
    ENGINE_LOG_WARN("frame size %gx%g refused", static_cast<double>(width), static_cast<double>(height));
    return;
  }
  frameSize_ = Size(width, height);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) {
    ENGINE_LOG_WARN("design size %gx%g refused", static_cast<double>(width), static_cast<double>(height));
    return;
  }
  designSize_ = Size(width, height);
  policy_ = policy;
  Director* director = Director::getInstance();
  // Only the view the director is using may set the renderer's visible rectangle; another view
  // just stores its sizes.
  if (director->getOpenGLView() == this) director->getRenderer()->setVisibleRect(getVisibleRect());
}

// A width that is not above 0 means no design size is set; the scale is then 1, which also avoids
// a division by zero.
float GLView::getScaleX() const { return designSize_.width > 0 ? frameSize_.width / designSize_.width : 1.0f; }

float GLView::getScaleY() const { return designSize_.height > 0 ? frameSize_.height / designSize_.height : 1.0f; }

Size GLView::getVisibleSize() const { return designSize_.width > 0 ? designSize_ : frameSize_; }

Vec2 GLView::getVisibleOrigin() const { return Vec2::ZERO; }

Rect GLView::getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

// Scales each axis and flips y. With a 960x640 frame and a 480x320 design both scales are 2, so
// pixel (100, 40) becomes (50, 320 - 20) = (50, 300); designToWindow turns that back into (100,
// 40).
Vec2 GLView::windowToDesign(const Vec2& pixel) const {
  const float height = getVisibleSize().height;
  return {pixel.x / getScaleX(), height - pixel.y / getScaleY()};
}

Vec2 GLView::designToWindow(const Vec2& point) const {
  const float height = getVisibleSize().height;
  return {point.x * getScaleX(), (height - point.y) * getScaleY()};
}

Touch* GLView::findTouch(int id) const {
  // The newest touch of an id: one begun inside a handler shadows the outer one until it ends.
  for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
    if (it->id == id) return it->touch;
  }
  return nullptr;
}

void GLView::handleTouchBegin(int id, float pixelX, float pixelY) {
  Touch* touch = Touch::create(id, windowToDesign({pixelX, pixelY}));
  // This reference belongs to the list entry; finishTouch or the destructor releases it.
  touch->retain();
  touches_.push_back(ActiveTouch{id, touch});
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::Phase::Began, touch);
}

void GLView::handleTouchMove(int id, float pixelX, float pixelY) {
  Touch* touch = findTouch(id);
  if (touch == nullptr) return;
  // A handler may end this same touch, which drops the list's reference while the dispatch still
  // uses the object.
  RefPtr<Touch> keep(touch);
  touch->moveTo(windowToDesign({pixelX, pixelY}));
  Director::getInstance()->getEventDispatcher()->dispatchTouch(EventTouch::Phase::Moved, touch);
}

void GLView::handleTouchEnd(int id, float pixelX, float pixelY) { finishTouch(id, pixelX, pixelY, false); }

void GLView::handleTouchCancel(int id, float pixelX, float pixelY) { finishTouch(id, pixelX, pixelY, true); }

void GLView::finishTouch(int id, float pixelX, float pixelY, bool cancelled) {
  auto it = std::find_if(touches_.rbegin(), touches_.rend(), [id](const ActiveTouch& t) { return t.id == id; });
  // An end or cancel for an id that is not down is ignored, so a repeated end sends no second
  // event.
  if (it == touches_.rend()) return;
  // Taken off the list first, so a touch injected by a handler of this end is a new one.
  RefPtr<Touch> touch(it->touch);
  it->touch->release();
  // The base of a reverse iterator lies one past its element, hence the step forward. For ids 5,
  // 7, 5 an end of 5 finds index 2 and erases exactly that entry, leaving the older 5 at index 0.
  touches_.erase(std::next(it).base());
  touch->moveTo(windowToDesign({pixelX, pixelY}));
  Director::getInstance()->getEventDispatcher()->dispatchTouch(
      cancelled ? EventTouch::Phase::Cancelled : EventTouch::Phase::Ended, touch.get());
}

void GLView::handleTap(int id, float pixelX, float pixelY) {
  handleTouchBegin(id, pixelX, pixelY);
  handleTouchEnd(id, pixelX, pixelY);
}

void GLView::handleKeyPress(KeyCode key) { Director::getInstance()->getEventDispatcher()->dispatchKey(key, true); }

void GLView::handleKeyRelease(KeyCode key) { Director::getInstance()->getEventDispatcher()->dispatchKey(key, false); }

std::size_t GLView::getActiveTouchCount() const { return touches_.size(); }

}  // namespace engine
