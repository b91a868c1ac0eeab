// Events handed to listeners: touch, keyboard and custom (by name). They live
// on the stack of the dispatch that sends them.
#pragma once

#include <string>

#include "engine/core/keyboard.h"

namespace engine {

class Node;
class Touch;

class Event {
 public:
  enum class Type { Touch, Keyboard, Custom };
  virtual ~Event() = default;
  Type getType() const { return type_; }
  // A listener stops the rest of the dispatch of this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 protected:
  explicit Event(Type type) : type_(type) {}

 private:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventTouch final : public Event {
 public:
  enum class Phase { Began, Moved, Ended, Cancelled };
  EventTouch(Phase phase, Touch* touch) : Event(Type::Touch), phase_(phase), touch_(touch) {}
  Phase getPhase() const { return phase_; }
  Touch* getTouch() const { return touch_; }

 private:
  Phase phase_;
  Touch* touch_;
};

class EventKeyboard final : public Event {
 public:
  using KeyCode = engine::KeyCode;
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

class EventCustom final : public Event {
 public:
  explicit EventCustom(const std::string& name, void* userData = nullptr)
      : Event(Type::Custom), name_(name), userData_(userData) {}
  const std::string& getEventName() const { return name_; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

 private:
  std::string name_;
  void* userData_;
};

}  // namespace engine
