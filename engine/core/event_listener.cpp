/*
 * Factory functions that make each kind of listener through createAutoreleased, and the custom
 * listener's init(), which checks the name and stores the callback.
 */
#include "engine/core/event_listener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
  return createAutoreleased<EventListenerCustom>(eventName, std::move(callback));
}

bool EventListenerCustom::init(const std::string& eventName, std::function<void(EventCustom*)> callback) {
  // Refused before anything is stored, so a failed init() leaves the name and callback unchanged.
  if (eventName.empty()) return false;
  eventName_ = eventName;
  onEvent = std::move(callback);
  return true;
}

}  // namespace engine
