// The game's way to the app's Java side: the four static methods of the Java
// bridge class (send a message, ask a value, report an analytics event, write
// a log line) behind one interface. Two forms exist: the in-process stand-in
// (java_bridge_stand_in.h) and the JNI form (jni_bridge.h). The process owns
// one current bridge; whoever installs one hands its ownership over.
#pragma once

#include <memory>
#include <string>

namespace platform {

// One outgoing call as the Java side received it.
struct JavaCall {
  enum class Kind { Message, Value, Event, Log };
  Kind kind = Kind::Message;
  int id = 0;          // message or value id
  int answer = 0;      // what a value query answered
  std::string name;    // event name, or the log line
  std::string value;   // event value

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

  // The process-wide bridge: an in-process stand-in until another is installed.
  // The reference stays valid until the next install.
  static JavaBridge& current();
  // Makes the bridge current and hands back the previous one (null bridges are refused).
  static std::unique_ptr<JavaBridge> install(std::unique_ptr<JavaBridge> bridge);
};

}  // namespace platform
