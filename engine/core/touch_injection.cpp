/*
 * Converts design points to window pixels and feeds taps to the view's own touch input. Without a
 * view, the conversion returns the point unchanged, while a tap is refused.
 */
#include "engine/core/touch_injection.h"

#include "engine/core/director.h"
#include "engine/core/glview.h"
#include "engine/system/log.h"

namespace engine {

namespace {
constexpr int kInjectedTouchId = 0;
}  // namespace

Vec2 designPointToWindowPixels(const Vec2& point) {
  const GLView* view = Director::getInstance()->getOpenGLView();
  return view ? view->designToWindow(point) : point;
}

bool injectTap(const Vec2& point) {
  GLView* view = Director::getInstance()->getOpenGLView();
  if (view == nullptr) {
    ENGINE_LOG_WARN("touch injection: no view for the tap at (%.1f, %.1f)", point.x, point.y);
    return false;
  }
  const Vec2 pixel = view->designToWindow(point);
  const Size& frame = view->getFrameSize();
  // Negated as a whole so that a NaN coordinate, which fails every comparison, is refused too.
  // Points on the frame's edges count as inside.
  if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x <= frame.width && pixel.y <= frame.height)) {
    ENGINE_LOG_WARN("touch injection: (%.1f, %.1f) lies outside the window, tap dropped", point.x, point.y);
    return false;
  }
  view->handleTap(kInjectedTouchId, pixel.x, pixel.y);
  return true;
}

}  // namespace engine
