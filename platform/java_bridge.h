// The game's way to the app's Java side: the four static methods of the Java
// bridge class (send a message, ask a value, report an analytics event, write
// a log line) behind one interface. Two forms exist: the in-process stand-in
// (java_bridge_stand_in.h) and the JNI form (jni_bridge.h). The process holds
// one current bridge; every call made through current() holds it too, so a
// bridge replaced while a call runs on it lives until that call has returned.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace platform {

// One outgoing call as the Java side received it.
struct JavaCall {
  enum class Kind { Message, Value, Event, Log };
  Kind kind = Kind::Message;
  int id = 0;         // message or value id
  int answer = 0;     // what a value query answered
  std::string name;   // event name, or the log line
  std::string value;  // event value

  bool operator==(const JavaCall&) const = default;
};

// One line for journals: "java message 8", "java value 1 -> -1",
// "java event a_game_start start_times@001", "java log some text".
std::string describe(const JavaCall& call);

class JavaBridge {
 public:
  // What a value query answers when the Java side has no such method.
  static constexpr int kNoValue = -1;

  virtual ~JavaBridge() = default;

  virtual void sendMessage(int id) = 0;
  virtual int getValue(int id) = 0;
  virtual void logEvent(const std::string& name, const std::string& value) = 0;
  virtual void logLine(const std::string& line) = 0;

  class Handle;

  // The process-wide bridge (an in-process stand-in until another is installed),
  // held for as long as the handle lives: `JavaBridge::current().sendMessage(8)`
  // keeps its bridge alive through the call, whatever another thread installs.
  static Handle current();
  // Makes the bridge current and hands back the previous one (null bridges are
  // refused). A replaced bridge is freed once no caller holds it any more.
  static std::shared_ptr<JavaBridge> install(std::shared_ptr<JavaBridge> bridge);
};

// Shared ownership of one bridge, with its four calls.
class JavaBridge::Handle final {
 public:
  explicit Handle(std::shared_ptr<JavaBridge> bridge) : bridge_(std::move(bridge)) {}

  void sendMessage(int id) const { bridge_->sendMessage(id); }
  int getValue(int id) const { return bridge_->getValue(id); }
  void logEvent(const std::string& name, const std::string& value) const { bridge_->logEvent(name, value); }
  void logLine(const std::string& line) const { bridge_->logLine(line); }

  JavaBridge* get() const { return bridge_.get(); }

 private:
  std::shared_ptr<JavaBridge> bridge_;
};

}  // namespace platform
