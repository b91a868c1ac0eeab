// The native side of the JVM test: a small application and entry points
// exported under the game activity's name, calling out through the bridge.
#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/log.h"

#include "platform/application.h"
#include "platform/java_bridge.h"
#include "platform/jni_bridge.h"
#include "platform/jni_entry.h"

namespace {

using platform::JavaBridge;

// Goes up in BridgeTestApp's constructor and down in its destructor, so the driver can see whether
// an application exists.
int liveApplications = 0;

// The native log's lines, kept from the library's load on for the driver to take.
struct NativeLog {
  // Guards lines, which one thread may extend through the sink while another empties them in
  // takeNativeLog.
  std::mutex mutex;
  std::string lines;
  // The sink keeps a pointer to this object, so the destructor has to take it out of the log
  // again.
  NativeLog() {
    engine::Log::setSink([this](engine::LogLevel, const std::string& line) {
      std::lock_guard<std::mutex> lock(mutex);
      lines += line + "\n";
    });
  }
  ~NativeLog() { engine::Log::setSink(nullptr); }
};
NativeLog nativeLog;

class BridgeTestApp final : public platform::Application {
 public:
  BridgeTestApp() { ++liveApplications; }
  ~BridgeTestApp() override { --liveApplications; }
  void initContextAttributes() override { JavaBridge::current().logLine("context attributes"); }
  // Uses both kinds of call in one launch: two questions whose answers come back, then a message
  // and an event. If value 3 is 2 and value 1 is 1, the event's text is "lang@2#screen1", which
  // shows the driver that the answers arrived.
  bool onLaunch() override {
    const JavaBridge::Handle java = JavaBridge::current();
    const int tall = java.getValue(1);
    const int language = java.getValue(3);
    java.sendMessage(8);
    java.logEvent("a_game_install", "lang@" + std::to_string(language) + "#screen" + std::to_string(tall));
    return true;
  }
  void onEnterBackground() override {}
  void onEnterForeground() override {}
};

}  // namespace

QUILLOW_JNI_ENTRY(void, nativeInit)(JNIEnv*, jclass) {
  // The factory is in place before the platform's own init runs.
  platform::Application::setFactory([] { return std::make_unique<BridgeTestApp>(); });
  platform::nativeInit();
}

QUILLOW_JNI_ENTRY(jboolean, nativeLaunch)(JNIEnv*, jclass) {
  platform::Application* app = platform::Application::getInstance();
  // Without an application the result is JNI_FALSE and start() is not called.
  return app && app->start() ? JNI_TRUE : JNI_FALSE;
}

QUILLOW_JNI_ENTRY(jint, liveApplications)(JNIEnv*, jclass) { return liveApplications; }

QUILLOW_JNI_ENTRY(void, useBridgeClass)(JNIEnv* env, jclass, jstring classPath) {
  JavaBridge::install(std::make_unique<platform::jni::JniBridge>(platform::jni::utf8FromJavaString(env, classPath)));
}

QUILLOW_JNI_ENTRY(jint, askValue)(JNIEnv*, jclass, jint id) { return JavaBridge::current().getValue(id); }

QUILLOW_JNI_ENTRY(void, sendText)(JNIEnv* env, jclass, jstring name, jstring value) {
  JavaBridge::current().logEvent(platform::jni::utf8FromJavaString(env, name),
                                 platform::jni::utf8FromJavaString(env, value));
}

// A byte array can carry bytes that are not valid UTF-8, which a Java string could not deliver
// unchanged to logLine.
QUILLOW_JNI_ENTRY(void, sendBytes)(JNIEnv* env, jclass, jbyteArray bytes) {
  // The string gets its full length first, because GetByteArrayRegion copies into existing
  // storage.
  std::string text(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
  JavaBridge::current().logLine(text);
}

// Calls the bridge from a thread that the JVM did not create and that starts out unattached, so it
// has no JNIEnv of its own.
QUILLOW_JNI_ENTRY(jint, callFromNativeThread)(JNIEnv*, jclass, jint message, jint valueId) {
  int answer = 0;
  std::thread worker([&] {
    JavaBridge::current().sendMessage(message);
    answer = JavaBridge::current().getValue(valueId);
  });
  // The worker writes to answer by reference, so it must end before answer is read and goes out of
  // scope.
  worker.join();
  return answer;
}

QUILLOW_JNI_ENTRY(jstring, takeNativeLog)(JNIEnv* env, jclass) {
  std::string lines;
  {
    std::lock_guard<std::mutex> lock(nativeLog.mutex);
    // The swap empties the log while taking it, so a line is handed out once. The Java string is
    // made after the lock is released, which keeps the JNI call outside it.
    lines.swap(nativeLog.lines);
  }
  return platform::jni::newJavaString(env, lines);
}

// Takes a jobject where the other entries take a jclass, so Java calls it on an instance.
QUILLOW_JNI_ENTRY(jint, onTestEntry)(JNIEnv* env, jobject self, jint argument) {
  jclass type = env->GetObjectClass(self);
  // Compares the exact class, so an instance of a subclass also gives -1. For the activity itself,
  // argument 4 gives 5.
  const bool isActivity = type && env->IsSameObject(type, env->FindClass("org/quillow/GameActivity"));
  return isActivity ? argument + 1 : -1;
}
