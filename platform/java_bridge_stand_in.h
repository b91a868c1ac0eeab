// The Java side played in-process: it records every outgoing call in order in
// a journal that tests and the host read, and answers value queries from a
// table; an id without an answer gives -1, as a missing Java method does.
// Safe to call from several threads. Shared by the current-bridge holder and
// the calls running on it.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/java_bridge.h"

namespace platform {

class JavaBridgeStandIn final : public JavaBridge {
 public:
  // Installs a fresh stand-in as the current bridge and returns it; the reference
  // is the installer's to use until it installs another bridge.
  static JavaBridgeStandIn& installFresh();

  void sendMessage(int id) override;
  int getValue(int id) override;
  void logEvent(const std::string& name, const std::string& value) override;
  void logLine(const std::string& line) override;

  void setValue(int id, int answer);
  void removeValue(int id);

  // One listener hears each call as it is recorded (the host prints its journal so); returns the previous one.
  using Listener = std::function<void(const JavaCall&)>;
  Listener setListener(Listener listener);

  std::vector<JavaCall> journal() const;
  // The calls since the last take, which are then dropped.
  std::vector<JavaCall> takeJournal();
  void clearJournal();

 private:
  void record(const JavaCall& call);

  mutable std::mutex mutex_;
  std::map<int, int> values_;
  std::vector<JavaCall> journal_;
  Listener listener_;
};

}  // namespace platform
