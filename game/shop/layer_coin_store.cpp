/*
 * Keeps a stored count per product of purchases waiting for delivery. A report raises the count
 * through addPendingPurchase, and takePendingPurchase lowers it together with the grant. Both
 * build the same key from the product id, so the counts of different products stay apart.
 */
#include "game/shop/layer_coin_store.h"

#include <algorithm>
#include <limits>

#include "engine/core/ref.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"

LayerCoinStore* LayerCoinStore::create() { return engine::createAutoreleased<LayerCoinStore>(); }

std::string LayerCoinStore::pendingPurchaseKey(int productId) { return "item_bought" + std::to_string(productId); }

void LayerCoinStore::addPendingPurchase(int productId, bool add) {
  engine::KeyValueStore::getInstance()->updateInteger(pendingPurchaseKey(productId), 0, [add, productId](int count) {
    // A negative stored count is no pending purchase: it reads as 0, so the report is counted.
    if (count < 0) {
      ENGINE_LOG_WARN("purchase of product %d: stored pending count %d reads as 0", productId, count);
      count = 0;
    }
    // A count at the largest int stays there, since adding one would overflow.
    if (add) return count < std::numeric_limits<int>::max() ? count + 1 : count;
    return std::max(0, count - 1);
  });
}

bool LayerCoinStore::hasPendingPurchase(int productId) {
  return engine::KeyValueStore::getInstance()->getIntegerForKey(pendingPurchaseKey(productId), 0) > 0;
}

bool LayerCoinStore::takePendingPurchase(int productId, const std::function<void()>& grant) {
  engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
  const std::string key = pendingPurchaseKey(productId);
  bool taken = false;
  store->transaction([&] {
    const int pending = store->getIntegerForKey(key, 0);
    // Nothing is written, granted or synced when no unit is waiting.
    if (pending <= 0) return;
    // The lowered count and the writes of grant belong to one transaction, so grant has to stay
    // inside this callback.
    store->setIntegerForKey(key, pending - 1);
    taken = true;
    if (grant) grant();
  });
  // A paid purchase must not be lost to a power cut either.
  if (taken) store->sync();
  return taken;
}
