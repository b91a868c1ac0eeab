/*
 * Turns each video report into an atomic flag of NodeVideoWatcher and each purchase report with a
 * valid id into a LayerCoinStore call followed by a store sync, while registerGameEntryPoints
 * hands the same functions to the platform's table.
 */
#include "game/core/native_entry_points.h"

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/node_video_watcher.h"
#include "game/shop/layer_coin_store.h"
#include "platform/game_entry_points.h"

namespace {

constexpr int kVideoReadyStatus = 1;

}  // namespace

void onVideoWatched() { NodeVideoWatcher::isWatchFinish.store(true); }

// Any other status also clears the flag, so a later 0 withdraws an earlier 1.
void onVideoStatus(int status) { NodeVideoWatcher::isReady.store(status == kVideoReadyStatus); }

void onItemBought(int productId) {
  // Both ends are inclusive: 1 and 999 pass, while 0 and 1000 are dropped before anything is
  // stored.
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
