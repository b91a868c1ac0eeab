// The game activity's native methods, exported under the Java naming rule; a
// build without the JDK leaves this file out and the host calls the same
// functions through the platform's entry table.
#include <memory>

#include "game/core/game_app.h"
#include "game/core/native_entry_points.h"
#include "platform/application.h"
#include "platform/game_entry_points.h"
#include "platform/jni_entry.h"

// The native methods of the Java side's game activity. nativeInit makes the
// process's application, as the engine's Java part does when the app starts.
QUILLOW_JNI_ENTRY(void, nativeInit)(JNIEnv*, jobject) {
  platform::Application::setFactory([] { return std::make_unique<GameApp>(); });
  platform::nativeInit();
}

QUILLOW_JNI_ENTRY(void, onVideoWatched)(JNIEnv*, jobject) { onVideoWatched(); }

QUILLOW_JNI_ENTRY(void, onVideoStatus)(JNIEnv*, jobject, jint status) { onVideoStatus(status); }

QUILLOW_JNI_ENTRY(void, onItemBought)(JNIEnv*, jobject, jint productId) { onItemBought(productId); }

QUILLOW_JNI_ENTRY(void, onOfferwallStatus)(JNIEnv*, jobject) { onOfferwallStatus(); }

QUILLOW_JNI_ENTRY(void, onShowOwnAd)(JNIEnv*, jobject) { onShowOwnAd(); }
