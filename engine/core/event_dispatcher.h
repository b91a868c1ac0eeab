// Delivers touch, keyboard and custom events to registered listeners in
// priority order: fixed priorities below 0 ascending, then scene-graph
// listeners from front to back, then fixed priorities above 0 ascending; equal
// priorities in registration order. Dispatch is synchronous and re-entrant.
// Owned by the director; it retains its listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/event_listener.h"
#include "engine/core/ref.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher final {
 public:
  EventDispatcher() = default;
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The listener hears while the node runs and is not paused; the node's
  // cleanup or destruction removes it. A listener registers once.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for scene-graph listeners and is refused (logged).
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  // A custom listener at fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName, std::function<void(EventCustom*)> callback);

  // Safe during a dispatch: a removed listener not yet reached is not called.
  void removeEventListener(EventListener* listener);
  // The node's own listeners; a node's cleanup walks its subtree itself.
  void removeEventListenersForTarget(const Node* node);
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();

  // Touch and key dispatch is off while the director fades between scenes.
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  bool isInputEnabled() const { return inputEnabled_; }

  // A touch phase through the listeners. The touch's takers are kept per touch object.
  void dispatchTouch(EventTouch::Phase phase, Touch* touch);
  void dispatchKey(KeyCode key, bool pressed);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

  // Hears, after each touch that began, the listeners that took it (empty: none
  // did); tools that show input name them. An empty function removes it.
  using TouchTakenWatcher = std::function<void(const std::vector<EventListenerTouchOneByOne*>& takers)>;
  void setTouchTakenWatcher(TouchTakenWatcher watcher) { touchTakenWatcher_ = std::move(watcher); }

  std::size_t getListenerCount() const;
  // Listeners that have taken this touch and still hear it.
  std::size_t getTakerCount(const Touch* touch) const;

 private:
  struct Claim {
    Touch* touch;                                     // retained
    std::vector<EventListenerTouchOneByOne*> takers;  // retained
  };
  // The registered listeners of a kind in dispatch order, each kept alive for the dispatch.
  std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type, const std::string* eventName) const;
  bool hears(const EventListener* listener) const;
  void hold(EventListener* listener);
  bool registerListener(EventListener* listener, Node* node, int fixedPriority);
  void releaseClaim(std::size_t index);
  Claim* findClaim(const Touch* touch);
  const Claim* findClaim(const Touch* touch) const;
  void compact();

  std::vector<EventListener*> listeners_;  // retained, registration order
  std::vector<Claim> claims_;
  std::uint64_t nextOrder_ = 1;
  bool inputEnabled_ = true;
  int dispatching_ = 0;
  TouchTakenWatcher touchTakenWatcher_;
};

}  // namespace engine
