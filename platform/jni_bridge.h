// The Java bridge through JNI, for the library loaded by the app's JVM: each
// call looks the bridge class's static method up by name and signature at the
// moment of the call and does nothing (-1 for a value) when the lookup fails.
// JNI_OnLoad keeps the JavaVM and installs this form as the current bridge.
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
  explicit JniBridge(std::string classPath = kBridgeClassPath);

  void sendMessage(int id) override;
  int getValue(int id) override;
  void logEvent(const std::string& name, const std::string& value) override;
  void logLine(const std::string& line) override;

  const std::string& classPath() const { return classPath_; }

 private:
  std::string classPath_;
};

}  // namespace platform::jni
