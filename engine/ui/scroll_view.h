// A scrolling panel: its children live in an inner container that can be
// larger than the view and is moved by drags (clamped to the edges), by jumps
// to a percent, and by timed scrolls. Percent 0 is the top (or the left). A
// drag of more than kScrollTakeoverDistance cancels the touch of any pressed
// widget inside, so a list drag never also presses a row. Owned by its
// parent; the inner container is its child.
#pragma once

#include <functional>

#include "engine/ui/layout.h"

namespace engine::ui {

// Points a drag must cover before the scroll view takes the touch from its children.
inline constexpr float kScrollTakeoverDistance = 10;

class ScrollView : public Layout {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
  enum class EventType {
    SCROLL_TO_TOP,
    SCROLL_TO_BOTTOM,
    SCROLL_TO_LEFT,
    SCROLL_TO_RIGHT,
    SCROLLING,
    SCROLLING_BEGAN,
    SCROLLING_ENDED,
    AUTOSCROLL_ENDED,
  };
  using ScrollCallback = std::function<void(Ref*, EventType)>;

  ScrollView();
  static ScrollView* create();
  bool init() override;
  const char* getTypeName() const override { return "ScrollView"; }
  void describe(std::string& out) const override;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }

  Layout* getInnerContainer() const { return inner_.get(); }
  // At least the view's own size on each axis. The top edge stays in place.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  // Clamped so that the container always covers the view.
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;
  void setContentSize(const Size& size) override;

  // Children go into, and are found and removed in, the inner container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  Node* getChildByName(const std::string& name) const override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // 0 is the top (left), 100 the bottom (right); values are clamped to 0..100.
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  // Timed scrolls run in the per-frame schedules; attenuated ones ease out.
  void scrollToTop(float seconds, bool attenuated);
  void scrollToBottom(float seconds, bool attenuated);
  void scrollToLeft(float seconds, bool attenuated);
  void scrollToRight(float seconds, bool attenuated);
  void scrollToPercentVertical(float percent, float seconds, bool attenuated);
  void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
  bool isAutoScrolling() const { return autoScrolling_; }
  void stopAutoScroll();

  // Called on every change of the inner container's position.
  void addEventListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

  // Recorded only.
  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setScrollBarWidth(float width) { scrollBarWidth_ = width; }
  float getScrollBarWidth() const { return scrollBarWidth_; }
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertia_; }

  bool clipsChildren() const override { return true; }

 protected:
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  // The lowest allowed inner position (the container's top at the view's top).
  Vec2 minInnerPosition() const;
  void moveInner(const Vec2& position);

 private:
  void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
  void stepAutoScroll(float dt);
  void notify(EventType type);
  void cancelChildTouches(const Touch* touch);

  // Held, so that a view whose container was taken out of it stays usable.
  RefPtr<Layout> inner_;
  Direction direction_ = Direction::VERTICAL;
  ScrollCallback scrollCallback_;
  const Touch* dragTouch_ = nullptr;
  bool tookOver_ = false;
  bool autoScrolling_ = false;
  bool autoAttenuated_ = false;
  double autoElapsed_ = 0;
  double autoDuration_ = 0;
  Vec2 autoStart_;
  Vec2 autoTarget_;
  bool scrollBarEnabled_ = true;
  float scrollBarWidth_ = 0;
  bool bounce_ = false;
  bool inertia_ = true;
};

}  // namespace engine::ui
