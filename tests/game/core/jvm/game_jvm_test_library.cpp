// The test harness beside the game in the JVM test: it sets the engine up on
// the sample assets and a data folder, runs frames and reads back what the
// game stored or posted. The game's own entry points come from the game library.
#include <jni.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"
#include "engine/system/key_value_store.h"
#include "game/core/java_bridge.h"
#include "game/core/node_video_watcher.h"
#include "platform/application.h"
#include "platform/jni_bridge.h"
#include "platform/jni_entry.h"

// The class is written in JNI's form, with underscores for the package dots. The entries take a
// jclass, so the Java side declares them as static natives.
#define HARNESS_ENTRY(returnType, method) QUILLOW_JNI_ENTRY_OF(org_quillow_test_GameHarness, returnType, method)

namespace {

// Runs on for as long as the library is loaded: neither setUp nor tearDown puts it back to zero.
int videoNotices = 0;
// Only its address is used, to identify the observer.
const int noticeTarget = 0;

}  // namespace

// The resets come first so that the run starts without an earlier run's scenes, and the observer
// is added after them so that the notification centre's reset cannot remove it. The store opens in
// the data folder itself, while the game's writable files go to a subfolder.
HARNESS_ENTRY(void, setUp)(JNIEnv* env, jclass, jstring assets, jstring data, jstring clock) {
  engine::Director::getInstance()->reset();
  engine::NotificationCenter::getInstance()->reset();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setSearchPaths({});
  files->setAssetRoot(platform::jni::utf8FromJavaString(env, assets));
  const std::string folder = platform::jni::utf8FromJavaString(env, data);
  files->setWritablePath(folder + "/writable");
  engine::KeyValueStore::getInstance()->open(folder);
  engine::Clock::setLocalTime(platform::jni::utf8FromJavaString(env, clock));
  engine::NotificationCenter::getInstance()->addObserver(&noticeTarget, kNotificationVideoWatched,
                                                         [](engine::Ref*) { ++videoNotices; });
}

// False means either that no application instance exists or that its start failed.
HARNESS_ENTRY(jboolean, launch)(JNIEnv*, jclass) {
  platform::Application* app = platform::Application::getInstance();
  return app && app->start() ? JNI_TRUE : JNI_FALSE;
}

HARNESS_ENTRY(void, tick)(JNIEnv*, jclass, jint frames) { engine::Director::getInstance()->tick(frames); }

HARNESS_ENTRY(jstring, runningScene)(JNIEnv* env, jclass) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return platform::jni::newJavaString(env, scene ? scene->getTypeName() : "none");
}

// Reads the store directly; the caller's own fallback shows whether the key was ever written.
HARNESS_ENTRY(jint, storedInt)(JNIEnv* env, jclass, jstring key, jint missing) {
  return engine::KeyValueStore::getInstance()->getIntegerForKey(platform::jni::utf8FromJavaString(env, key), missing);
}

HARNESS_ENTRY(jint, videoNotices)(JNIEnv*, jclass) { return videoNotices; }

HARNESS_ENTRY(jboolean, isVideoReady)(JNIEnv*, jclass) { return NodeVideoWatcher::isReady ? JNI_TRUE : JNI_FALSE; }

// Takes the game's normal route, gates included: id 3 below level 10 sends nothing.
HARNESS_ENTRY(void, sendMessage)(JNIEnv*, jclass, jint id) { sendMessageToJava(id); }

// The number is cast unchecked, so the Java side must pass a value of the enum.
HARNESS_ENTRY(void, requestVideo)(JNIEnv*, jclass, jint kind) {
  NodeVideoWatcher::requestVideo(static_cast<VideoRequestType>(kind));
}

// The application goes first, while the director, the notification centre and the store it may use
// are still up; the store closes last.
HARNESS_ENTRY(void, tearDown)(JNIEnv*, jclass) {
  platform::Application::destroyInstance();
  engine::Director::getInstance()->reset();
  engine::NotificationCenter::getInstance()->reset();
  engine::KeyValueStore::getInstance()->close();
}
