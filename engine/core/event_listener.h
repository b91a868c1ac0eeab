// Listeners for touch, keyboard and custom events. A listener is registered
// with the event dispatcher, either with a node's scene-graph priority (it then
// hears only while its node runs and is dropped by the node's cleanup) or with
// a fixed priority. The dispatcher retains registered listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

class Node;
class Touch;

class EventListener : public Ref {
 public:
  enum class Type { TouchOneByOne, Keyboard, Custom };

  Type getType() const { return type_; }
  // A disabled listener is skipped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }
  // The node of a scene-graph listener, else null.
  Node* getAssociatedNode() const { return node_; }
  // 0 for scene-graph listeners.
  int getFixedPriority() const { return fixedPriority_; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  std::uint64_t order_ = 0;
};

// Began returns whether the listener takes the touch; only takers hear the
// moves and the end of that touch. A swallowing taker keeps the began from
// lower listeners.
class EventListenerTouchOneByOne final : public EventListener {
 public:
  EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
  static EventListenerTouchOneByOne* create();
  bool init() { return true; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

 private:
  bool swallow_ = false;
};

// Every keyboard listener hears every key; nothing is swallowed.
class EventListenerKeyboard final : public EventListener {
 public:
  EventListenerKeyboard() : EventListener(Type::Keyboard) {}
  static EventListenerKeyboard* create();
  bool init() { return true; }

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventListenerCustom final : public EventListener {
 public:
  EventListenerCustom() : EventListener(Type::Custom) {}
  static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
  bool init(const std::string& eventName, std::function<void(EventCustom*)> callback);

  const std::string& getEventName() const { return eventName_; }
  std::function<void(EventCustom*)> onEvent;

 private:
  std::string eventName_;
};

}  // namespace engine
