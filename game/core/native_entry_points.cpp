#include "game/core/native_entry_points.h"

#include <memory>

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/game_app.h"
#include "game/core/node_video_watcher.h"
#include "game/shop/layer_coin_store.h"
#include "platform/application.h"
#include "platform/game_entry_points.h"
#include "platform/jni_entry.h"

namespace {

constexpr int kVideoReadyStatus = 1;

}  // namespace

void onVideoWatched() { NodeVideoWatcher::isWatchFinish.store(true); }

void onVideoStatus(int status) { NodeVideoWatcher::isReady.store(status == kVideoReadyStatus); }

void onItemBought(int productId) {
  if (productId < 1 || productId > kMaxProductId) {
    ENGINE_LOG_WARN("purchase report of unknown product %d ignored", productId);
    return;
  }
  LayerCoinStore::addPendingPurchase(productId, true);
  // The unit is paid for: it must outlive a power cut, not only a killed process.
  engine::KeyValueStore::getInstance()->sync();
}

void onOfferwallStatus() {}

void onShowOwnAd() {}

void registerGameEntryPoints() {
  platform::GameEntryPoints& entries = platform::gameEntryPoints();
  entries.onVideoWatched = onVideoWatched;
  entries.onVideoStatus = onVideoStatus;
  entries.onItemBought = onItemBought;
  entries.onOfferwallStatus = onOfferwallStatus;
  entries.onShowOwnAd = onShowOwnAd;
}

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
