// The base of every UI widget: a node that can take touches. It reports each
// touch it takes to its touch callback as began, moved, then ended (released
// inside its box) or cancelled (released outside, cancelled by the system, or
// taken over by a scrolling parent), and calls its click callback after an
// ended. Owned by its parent like any node.
#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
// Where a widget's picture comes from: an image file or a frame of the frame cache.
enum class TextureResType { LOCAL = 0, PLIST = 1 };

class Widget : public Node {
 public:
  using TouchEventType = ui::TouchEventType;
  using TextureResType = ui::TextureResType;
  using TouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ClickCallback = std::function<void(Ref*)>;

  Widget();
  ~Widget() override;
  static Widget* create();
  bool init() override;
  const char* getTypeName() const override { return "Widget"; }
  void describe(std::string& out) const override;
  // Drops the touch listener with the rest of the node's listeners.
  void cleanup() override;

  // A touch-enabled widget listens for touches with its scene-graph priority.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // A disabled widget neither takes nor blocks a touch; a touch it already
  // took goes on to its end.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // Bright is the normal look; not bright is the dimmed (disabled) look.
  virtual void setBright(bool bright);
  bool isBright() const { return bright_; }
  // A swallowing widget keeps a touch it takes from the listeners below it.
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallow_; }
  // Pressed look while a touch it took is inside its box.
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);

  // Whether a world point lies in the widget's content box, at any scale and
  // opacity; never for a box of zero area.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // The widget and every ancestor are visible.
  bool isAncestorsVisible() const;
  // The point lies outside an enclosing widget that clips its children (a scroll view).
  bool isClippedOut(const Vec2& worldPoint) const;
  // Scroll views and clipping panels clip their children.
  virtual bool clipsChildren() const { return false; }

  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

  // Whether the widget follows a touch now, and which.
  bool isTouchInProgress() const { return activeTouch_ != nullptr; }
  // Ends the widget's part in this touch with cancelled (a scroll view taking over a drag).
  void cancelTouch(const Touch* touch);

  // Picture widgets take their picture's size unless a size was set; true
  // puts the picture's size back.
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return !hasCustomSize_; }
  // Sets the size the widget keeps (a custom size).
  void setContentSize(const Size& size) override;

  // The picture widgets' own size follows their picture unless a custom size was set.
  void setPictureSize(const Size& size);

 protected:
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  // The pressed, normal or disabled look changed.
  virtual void onLookChanged() {}
  void dispatchTouchEvent(TouchEventType type);
  // Whether a point counts as on the widget: in its box and not clipped away.
  bool isPointOnWidget(const Vec2& worldPoint) const { return hitTest(worldPoint) && !isClippedOut(worldPoint); }

 private:
  void endTouch(bool inside);

  RefPtr<EventListenerTouchOneByOne> listener_;
  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool swallow_ = true;
  bool highlighted_ = false;
  bool hasCustomSize_ = false;
  Size pictureSize_;
  const Touch* activeTouch_ = nullptr;
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
};

}  // namespace engine::ui
