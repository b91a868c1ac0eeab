#include "platform/jni_bridge.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "engine/system/log.h"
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

// Class.getName and Throwable.getMessage, to name a Java exception in the log. Looked
// up in JNI_OnLoad and dropped in JNI_OnUnload, when no call runs.
struct ExceptionNaming {
  jclass classType = nullptr;  // global references
  jclass throwableType = nullptr;
  jmethodID getName = nullptr;
  jmethodID getMessage = nullptr;
};
ExceptionNaming exceptionNaming;

// True the first time a failure of this name is seen: one that repeats at every call is logged once.
bool firstTime(const std::string& name) {
  static std::mutex mutex;
  static std::set<std::string> seen;
  std::lock_guard<std::mutex> lock(mutex);
  return seen.insert(name).second;
}

bool clearSilently(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

// The text a no-argument method of an object gives; empty for null, or when it throws too.
std::string javaText(JNIEnv* env, jobject object, jmethodID method) {
  if (!object || !method) return {};
  auto text = static_cast<jstring>(env->CallObjectMethod(object, method));
  if (clearSilently(env) || !text) return {};
  std::string result = utf8FromJavaString(env, text);
  env->DeleteLocalRef(text);
  return result;
}

struct Thrown {
  std::string type;  // the exception's class name, "?" when it cannot be told
  std::string message;
};

// Takes the pending exception off the thread and names it; nothing when none is pending.
std::optional<Thrown> takeThrown(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return std::nullopt;
  env->ExceptionClear();
  jclass type = env->GetObjectClass(thrown);
  std::string typeName = javaText(env, type, exceptionNaming.getName);
  if (type) env->DeleteLocalRef(type);
  Thrown result{typeName.empty() ? std::string("?") : std::move(typeName),
                javaText(env, thrown, exceptionNaming.getMessage)};
  env->DeleteLocalRef(thrown);
  return result;
}

// Clears a pending exception; the first of each kind thrown at one place is logged.
bool clearAndReport(JNIEnv* env, const std::string& where) {
  const std::optional<Thrown> thrown = takeThrown(env);
  if (!thrown) return false;
  if (firstTime(where + " threw " + thrown->type)) {
    ENGINE_LOG_WARN("Java bridge: %s threw %s%s%s (logged once)", where.c_str(), thrown->type.c_str(),
                    thrown->message.empty() ? "" : ": ", thrown->message.c_str());
  }
  return true;
}

// A global reference to a class, or null (the lookup's exception cleared) when it is missing.
jclass globalClass(JNIEnv* env, const char* path) {
  jclass local = env->FindClass(path);
  if (!local) {
    takeThrown(env);
    return nullptr;
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

jmethodID methodOrNull(JNIEnv* env, jclass type, const char* name, const char* signature) {
  if (!type) return nullptr;
  jmethodID method = env->GetMethodID(type, name, signature);
  if (clearSilently(env)) return nullptr;
  return method;
}

void lookUpExceptionNaming(JNIEnv* env) {
  exceptionNaming.classType = globalClass(env, "java/lang/Class");
  exceptionNaming.throwableType = globalClass(env, "java/lang/Throwable");
  exceptionNaming.getName = methodOrNull(env, exceptionNaming.classType, "getName", "()Ljava/lang/String;");
  exceptionNaming.getMessage = methodOrNull(env, exceptionNaming.throwableType, "getMessage", "()Ljava/lang/String;");
}

void dropExceptionNaming(JNIEnv* env) {
  for (jclass type : {exceptionNaming.classType, exceptionNaming.throwableType})
    if (type) env->DeleteGlobalRef(type);
  exceptionNaming = {};
}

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
  if (clearAndReport(env, "NewString")) return nullptr;
  return s;
}

std::string utf8FromJavaString(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  if (clearAndReport(env, "GetStringRegion")) return {};
  return utf8FromUtf16(units);
}

JniBridge::JniBridge(std::string classPath) : classPath_(std::move(classPath)) {
  JNIEnv* env = currentEnv();
  // No JNI call may be made under a caller's pending exception, and it is not ours to clear.
  if (!env || env->ExceptionCheck()) return;
  class_ = globalClass(env, classPath_.c_str());
  if (!class_) {
    if (firstTime("class " + classPath_))
      ENGINE_LOG_WARN("Java bridge: class %s not found, its calls do nothing", classPath_.c_str());
    return;
  }
  struct Lookup {
    jmethodID& method;
    const char* name;
    const char* signature;
  };
  const Lookup lookups[] = {
      {sendMessage_, kSendMessageMethod, kSendMessageSignature},
      {getValue_, kGetValueMethod, kGetValueSignature},
      {logEvent_, kLogEventMethod, kLogEventSignature},
      {logLine_, kLogLineMethod, kLogLineSignature},
  };
  for (const Lookup& l : lookups) {
    l.method = env->GetStaticMethodID(class_, l.name, l.signature);
    if (!clearSilently(env) && l.method) continue;
    l.method = nullptr;
    if (firstTime("method " + classPath_ + "." + l.name + l.signature))
      ENGINE_LOG_WARN("Java bridge: %s has no static method %s%s, its calls do nothing", classPath_.c_str(), l.name,
                      l.signature);
  }
}

JniBridge::~JniBridge() {
  if (!class_) return;
  if (JNIEnv* env = currentEnv()) env->DeleteGlobalRef(class_);
}

JNIEnv* JniBridge::callEnv(jmethodID method, const char* name) const {
  if (!method) return nullptr;
  JNIEnv* env = currentEnv();
  if (!env) return nullptr;
  // A caller's pending exception is not ours to clear, and no JNI call may be made under it.
  if (env->ExceptionCheck()) {
    if (firstTime("pending " + classPath_ + "." + name))
      ENGINE_LOG_WARN("Java bridge: %s.%s not called, a Java exception is pending (logged once)", classPath_.c_str(),
                      name);
    return nullptr;
  }
  return env;
}

void JniBridge::clearThrown(JNIEnv* env, const char* name) const { clearAndReport(env, classPath_ + "." + name); }

void JniBridge::sendMessage(int id) {
  JNIEnv* env = callEnv(sendMessage_, kSendMessageMethod);
  if (!env) return;
  env->CallStaticVoidMethod(class_, sendMessage_, static_cast<jint>(id));
  clearThrown(env, kSendMessageMethod);
}

int JniBridge::getValue(int id) {
  JNIEnv* env = callEnv(getValue_, kGetValueMethod);
  if (!env) return kNoValue;
  const jint answer = env->CallStaticIntMethod(class_, getValue_, static_cast<jint>(id));
  // A Java method that threw gave no answer.
  if (env->ExceptionCheck()) {
    clearThrown(env, kGetValueMethod);
    return kNoValue;
  }
  return answer;
}

void JniBridge::logEvent(const std::string& name, const std::string& value) {
  JNIEnv* env = callEnv(logEvent_, kLogEventMethod);
  if (!env) return;
  LocalString javaName(env, name);
  LocalString javaValue(env, value);
  if (!javaName.get() || !javaValue.get()) return;
  env->CallStaticVoidMethod(class_, logEvent_, javaName.get(), javaValue.get());
  clearThrown(env, kLogEventMethod);
}

void JniBridge::logLine(const std::string& line) {
  JNIEnv* env = callEnv(logLine_, kLogLineMethod);
  if (!env) return;
  LocalString javaLine(env, line);
  if (!javaLine.get()) return;
  env->CallStaticVoidMethod(class_, logLine_, javaLine.get());
  clearThrown(env, kLogLineMethod);
}

}  // namespace platform::jni

// The JVM calls this when it loads the library, on a thread whose class loader is the
// app's: the Java classes are looked up here, and from now on the game talks to the real Java side.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  platform::jni::setJavaVM(vm);
  if (JNIEnv* env = platform::jni::currentEnv()) platform::jni::lookUpExceptionNaming(env);
  platform::JavaBridge::install(std::make_shared<platform::jni::JniBridge>());
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
  platform::JavaBridge::install(std::make_shared<platform::JavaBridgeStandIn>());
  if (JNIEnv* env = platform::jni::currentEnv()) platform::jni::dropExceptionNaming(env);
  platform::jni::setJavaVM(nullptr);
}
