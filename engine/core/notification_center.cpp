/*
 * Keeps observers as shared entries in one vector and delivers a post by scanning it for exact
 * name matches. Removal both erases the entry and sets its removed flag, because a running post
 * walks its own list of pointers and learns of the removal only from that flag. No lock guards the
 * vector, so calls from several threads must not overlap.
 */
#include "engine/core/notification_center.h"

#include <algorithm>
#include <utility>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
  // Held through a plain pointer, so no static destructor runs and late callers at exit still find
  // it.
  static NotificationCenter* center = new NotificationCenter();
  return center;
}

bool NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback) {
  if (hasObserver(target, name)) return false;
  auto observer = std::make_shared<Observer>();
  observer->target = target;
  observer->name = name;
  observer->callback = std::move(callback);
  observers_.push_back(std::move(observer));
  return true;
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
  std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
    if (o->target != target || o->name != name) return false;
    o->removed = true;
    return true;
  });
}

int NotificationCenter::removeAllObservers(const void* target) {
  int removed = 0;
  std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
    if (o->target != target) return false;
    o->removed = true;
    ++removed;
    return true;
  });
  return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
  if (postWatcher_) postWatcher_(name);
  // The observers of this post are fixed when it starts; each one stays alive
  // (through the snapshot) even if it is removed while the post runs.
  std::vector<std::shared_ptr<Observer>> receivers;
  for (const auto& o : observers_) {
    if (o->name == name) receivers.push_back(o);
  }
  for (const auto& o : receivers) {
    // Tested just before each call, since an earlier receiver may have removed this one; calling
    // an empty std::function would throw.
    if (o->removed || !o->callback) continue;
    o->callback(object);
  }
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
  return std::any_of(observers_.begin(), observers_.end(),
                     [&](const auto& o) { return o->target == target && o->name == name; });
}

std::size_t NotificationCenter::getObserverCount() const { return observers_.size(); }

NotificationCenter::PostWatcher NotificationCenter::setPostWatcher(PostWatcher watcher) {
  return std::exchange(postWatcher_, std::move(watcher));
}

void NotificationCenter::reset() {
  // Flagged before clearing, so a reset inside a handler also silences receivers the post has not
  // reached.
  for (auto& o : observers_) o->removed = true;
  observers_.clear();
}

}  // namespace engine
