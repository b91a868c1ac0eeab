#include "platform/jni_bridge.h"

#include <atomic>
#include <memory>
#include <utility>

#include "platform/java_bridge_stand_in.h"
#include "platform/java_text.h"

namespace platform::jni {
namespace {

std::atomic<JavaVM*> loadedVM{nullptr};

// Detaches a thread that currentEnv attached when the thread ends.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local Attachment attachment;

bool clearPendingException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// One call's class and static method, looked up at the call and released after it.
class StaticMethod final {
 public:
  StaticMethod(const std::string& classPath, const char* name, const char* signature) {
    env_ = currentEnv();
    // A caller's pending exception is not ours to clear, and no JNI call may be made under it.
    if (!env_ || env_->ExceptionCheck()) {
      env_ = nullptr;
      return;
    }
    class_ = env_->FindClass(classPath.c_str());
    if (clearPendingException(env_) || !class_) return;
    method_ = env_->GetStaticMethodID(class_, name, signature);
    if (clearPendingException(env_)) method_ = nullptr;
  }
  ~StaticMethod() {
    if (env_ && class_) env_->DeleteLocalRef(class_);
  }
  StaticMethod(const StaticMethod&) = delete;
  StaticMethod& operator=(const StaticMethod&) = delete;

  explicit operator bool() const { return method_ != nullptr; }
  JNIEnv* env() const { return env_; }
  jclass type() const { return class_; }
  jmethodID id() const { return method_; }

 private:
  JNIEnv* env_ = nullptr;
  jclass class_ = nullptr;
  jmethodID method_ = nullptr;
};

// A local Java string that is released with the object.
class LocalString final {
 public:
  LocalString(JNIEnv* env, std::string_view text) : env_(env), string_(newJavaString(env, text)) {}
  ~LocalString() {
    if (string_) env_->DeleteLocalRef(string_);
  }
  LocalString(const LocalString&) = delete;
  LocalString& operator=(const LocalString&) = delete;
  jstring get() const { return string_; }

 private:
  JNIEnv* env_;
  jstring string_;
};

}  // namespace

JavaVM* javaVM() { return loadedVM.load(); }

void setJavaVM(JavaVM* vm) { loadedVM.store(vm); }

JNIEnv* currentEnv() {
  JavaVM* vm = javaVM();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) return nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  attachment.vm = vm;
  return env;
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
  const std::u16string units = utf16FromUtf8(text);
  jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (clearPendingException(env)) return nullptr;
  return s;
}

std::string utf8FromJavaString(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  if (clearPendingException(env)) return {};
  return utf8FromUtf16(units);
}

JniBridge::JniBridge(std::string classPath) : classPath_(std::move(classPath)) {}

void JniBridge::sendMessage(int id) {
  StaticMethod method(classPath_, kSendMessageMethod, kSendMessageSignature);
  if (!method) return;
  method.env()->CallStaticVoidMethod(method.type(), method.id(), static_cast<jint>(id));
  clearPendingException(method.env());
}

int JniBridge::getValue(int id) {
  StaticMethod method(classPath_, kGetValueMethod, kGetValueSignature);
  if (!method) return kNoValue;
  const jint answer = method.env()->CallStaticIntMethod(method.type(), method.id(), static_cast<jint>(id));
  // A Java method that threw gave no answer.
  if (clearPendingException(method.env())) return kNoValue;
  return answer;
}

void JniBridge::logEvent(const std::string& name, const std::string& value) {
  StaticMethod method(classPath_, kLogEventMethod, kLogEventSignature);
  if (!method) return;
  LocalString javaName(method.env(), name);
  LocalString javaValue(method.env(), value);
  if (!javaName.get() || !javaValue.get()) return;
  method.env()->CallStaticVoidMethod(method.type(), method.id(), javaName.get(), javaValue.get());
  clearPendingException(method.env());
}

void JniBridge::logLine(const std::string& line) {
  StaticMethod method(classPath_, kLogLineMethod, kLogLineSignature);
  if (!method) return;
  LocalString javaLine(method.env(), line);
  if (!javaLine.get()) return;
  method.env()->CallStaticVoidMethod(method.type(), method.id(), javaLine.get());
  clearPendingException(method.env());
}

}  // namespace platform::jni

// The JVM calls this when it loads the library: from now on the game talks to the real Java side.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  platform::jni::setJavaVM(vm);
  platform::JavaBridge::install(std::make_unique<platform::jni::JniBridge>());
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
  platform::JavaBridge::install(std::make_unique<platform::JavaBridgeStandIn>());
  platform::jni::setJavaVM(nullptr);
}
