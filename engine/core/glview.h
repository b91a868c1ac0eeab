// The stand-in for the GL surface: a named window frame in pixels, the design
// resolution the game lays out in, and the conversion between the two. It is
// also where platform input enters: touches in window pixels and key presses.
// The director retains the view it is given.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/keyboard.h"
#include "engine/core/ref.h"

namespace engine {

class Touch;

// The game stretches x and y independently: no borders, no cropping.
enum class ResolutionPolicy { EXACT_FIT };

struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;
};

class GLView final : public Ref {
 public:
  GLView();
  ~GLView() override;

  static GLView* create(const std::string& viewName);
  // The frame is the window rectangle in pixels; only its size matters headless.
  static GLView* createWithRect(const std::string& viewName, const Rect& frame, float zoomFactor = 1.0f);
  bool init(const std::string& viewName, const Rect& frame, float zoomFactor);

  // Context attributes are a process-wide setting stored for the platform.
  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  const std::string& getViewName() const { return viewName_; }
  float getZoomFactor() const { return zoom_; }
  void setFrameSize(float width, float height);
  const Size& getFrameSize() const { return frameSize_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  // Exact fit: frame / design per axis (1 before a design size is set).
  float getScaleX() const;
  float getScaleY() const;
  // With exact fit the whole design area is visible from (0, 0).
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  Rect getVisibleRect() const;

  // Window pixels (origin top-left, y down) and design points (origin bottom-left, y up).
  Vec2 windowToDesign(const Vec2& pixel) const;
  Vec2 designToWindow(const Vec2& point) const;

  // Platform touch input in window pixels. Dispatch is synchronous and
  // re-entrant: a touch begun inside a handler is a new touch, even with the id
  // of one in progress, and runs to its end without disturbing the outer one.
  void handleTouchBegin(int id, float pixelX, float pixelY);
  void handleTouchMove(int id, float pixelX, float pixelY);
  void handleTouchEnd(int id, float pixelX, float pixelY);
  void handleTouchCancel(int id, float pixelX, float pixelY);
  // A tap: begin and end at one pixel point.
  void handleTap(int id, float pixelX, float pixelY);
  void handleKeyPress(KeyCode key);
  void handleKeyRelease(KeyCode key);
  // Touches currently down (for tests).
  std::size_t getActiveTouchCount() const;

 private:
  struct ActiveTouch {
    int id;
    Touch* touch;
  };
  Touch* findTouch(int id) const;
  void finishTouch(int id, float pixelX, float pixelY, bool cancelled);

  std::string viewName_;
  float zoom_ = 1.0f;
  Size frameSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
  std::vector<ActiveTouch> touches_;
};

}  // namespace engine
