// Named notifications between parts of the game. One observer per
// (target, name): a second registration is ignored. Posting delivers at once
// to the observers of the name in registration order; posts inside a handler
// are delivered at once too. Observers removed during a post are not called
// if not yet reached; observers added during a post hear from the next post.
// One instance per process; targets are not retained.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter final {
 public:
  using Callback = std::function<void(Ref*)>;
  using PostWatcher = std::function<void(const std::string& name)>;

  static NotificationCenter* getInstance();

  // False when (target, name) already has an observer (the first one stays).
  bool addObserver(const void* target, const std::string& name, Callback callback);
  template <typename T>
  bool addObserver(T* target, void (T::*method)(Ref*), const std::string& name) {
    return addObserver(static_cast<const void*>(target), name,
                       [target, method](Ref* object) { (target->*method)(object); });
  }
  void removeObserver(const void* target, const std::string& name);
  // Returns how many were removed.
  int removeAllObservers(const void* target);
  void postNotification(const std::string& name, Ref* object = nullptr);

  bool hasObserver(const void* target, const std::string& name) const;
  std::size_t getObserverCount() const;
  // Drops every observer (tests start from here).
  void reset();

  // One watcher hears the name of every post before its observers do (the
  // host's journal). An empty function removes it; the previous one is returned.
  PostWatcher setPostWatcher(PostWatcher watcher);

 private:
  NotificationCenter() = default;
  struct Observer {
    const void* target;
    std::string name;
    Callback callback;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Observer>> observers_;
  PostWatcher postWatcher_;
};

}  // namespace engine
