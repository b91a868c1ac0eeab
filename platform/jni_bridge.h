// The Java bridge through JNI, for the library loaded by the app's JVM. The
// bridge class and its four static methods are looked up once, when the bridge
// is made: JNI_OnLoad keeps the JavaVM, makes the library's bridge and installs
// it as the current one. Made there, the class is found through the app's class
// loader, which a thread attached from native code does not see. A missing class
// or method makes its calls do nothing (-1 for a value); it is logged once, and
// so is each kind of Java exception a call throws.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "platform/java_bridge.h"

namespace platform::jni {

// The Java side's bridge class and its four static methods.
inline constexpr const char* kBridgeClassPath = "org/quillow/JavaBridge";
inline constexpr const char* kSendMessageMethod = "sendMessageToJava";
inline constexpr const char* kSendMessageSignature = "(I)V";
inline constexpr const char* kGetValueMethod = "getValueFromJava";
inline constexpr const char* kGetValueSignature = "(I)I";
inline constexpr const char* kLogEventMethod = "logEvent";
inline constexpr const char* kLogEventSignature = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kLogLineMethod = "logToJava";
inline constexpr const char* kLogLineSignature = "(Ljava/lang/String;)V";

// The JavaVM that loaded the library; null outside a JVM.
JavaVM* javaVM();
void setJavaVM(JavaVM* vm);

// The calling thread's environment. A thread the JVM does not know yet is
// attached, and detached again when it ends. Null without a JavaVM.
JNIEnv* currentEnv();

// A new local Java string of UTF-8 text (ill-formed bytes become U+FFFD); null when out of memory.
jstring newJavaString(JNIEnv* env, std::string_view text);
// The UTF-8 text of a Java string; empty for null.
std::string utf8FromJavaString(JNIEnv* env, jstring text);

class JniBridge final : public JavaBridge {
 public:
  // Looks the class up on the calling thread: make it in JNI_OnLoad or in a call from Java.
  explicit JniBridge(std::string classPath = kBridgeClassPath);
  ~JniBridge() override;
  JniBridge(const JniBridge&) = delete;
  JniBridge& operator=(const JniBridge&) = delete;

  void sendMessage(int id) override;
  int getValue(int id) override;
  void logEvent(const std::string& name, const std::string& value) override;
  void logLine(const std::string& line) override;

  const std::string& classPath() const { return classPath_; }

 private:
  // The environment for a call of a method that was found; null when the call cannot be made.
  JNIEnv* callEnv(jmethodID method, const char* name) const;
  // Clears what a call threw, logging it the first time the call throws that kind.
  void clearThrown(JNIEnv* env, const char* name) const;

  std::string classPath_;
  jclass class_ = nullptr;  // a global reference; null when the class was not found
  jmethodID sendMessage_ = nullptr;
  jmethodID getValue_ = nullptr;
  jmethodID logEvent_ = nullptr;
  jmethodID logLine_ = nullptr;
};

}  // namespace platform::jni
