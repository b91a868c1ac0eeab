/*
 * Answers the bridge's calls inside the process, with values from a settable table. Every call
 * ends in record, which adds it to the journal and tells the listener. One non-recursive mutex
 * covers table, journal and listener, so no method may call another locking one while holding it.
 */
#include "platform/java_bridge_stand_in.h"

#include <memory>
#include <utility>

namespace platform {

JavaBridgeStandIn& JavaBridgeStandIn::installFresh() {
  auto fresh = std::make_shared<JavaBridgeStandIn>();
  // Taken before the move empties fresh. The reference lasts only while the bridge stays current
  // or a handle holds it.
  JavaBridgeStandIn& standIn = *fresh;
  install(std::move(fresh));
  return standIn;
}

void JavaBridgeStandIn::record(const JavaCall& call) {
  Listener listener;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    journal_.push_back(call);
    listener = listener_;
  }
  // Outside the lock: the listener may call the bridge again.
  if (listener) listener(call);
}

void JavaBridgeStandIn::sendMessage(int id) { record(JavaCall{JavaCall::Kind::Message, id, 0, {}, {}}); }

int JavaBridgeStandIn::getValue(int id) {
  int answer = kNoValue;
  {
    // This block ends before record is called, which locks the same mutex and would otherwise
    // deadlock.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(id);
    if (it != values_.end()) answer = it->second;
  }
  record(JavaCall{JavaCall::Kind::Value, id, answer, {}, {}});
  return answer;
}

void JavaBridgeStandIn::logEvent(const std::string& name, const std::string& value) {
  record(JavaCall{JavaCall::Kind::Event, 0, 0, name, value});
}

void JavaBridgeStandIn::logLine(const std::string& line) { record(JavaCall{JavaCall::Kind::Log, 0, 0, line, {}}); }

void JavaBridgeStandIn::setValue(int id, int answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_[id] = answer;
}

void JavaBridgeStandIn::removeValue(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  values_.erase(id);
}

JavaBridgeStandIn::Listener JavaBridgeStandIn::setListener(Listener listener) {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(listener_, std::move(listener));
}

std::vector<JavaCall> JavaBridgeStandIn::journal() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return journal_;
}

std::vector<JavaCall> JavaBridgeStandIn::takeJournal() {
  // Taking and emptying under one lock loses no call, whereas journal() followed by clearJournal()
  // could drop one recorded in between.
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(journal_, {});
}

void JavaBridgeStandIn::clearJournal() {
  std::lock_guard<std::mutex> lock(mutex_);
  journal_.clear();
}

}  // namespace platform
