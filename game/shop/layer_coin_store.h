// The coin store's pending purchases: one stored counter per product of bought
// and not yet delivered units, raised by the Java side's purchase report and
// lowered by the scenes' delivery. Every purchase of the game passes through
// them. The counters live in the key-value store and outlive the process.
// The store's popup is for now an empty layer that the scenes open; its
// offers come with the shop's own work. Owned by the scene it is added to.
#pragma once

#include <functional>
#include <string>

#include "engine/core/layer.h"

class LayerCoinStore final : public engine::Layer {
 public:
  static LayerCoinStore* create();
  const char* getTypeName() const override { return "LayerCoinStore"; }
  // Redraws the store's coin label; until the store's popup comes it counts the redraws.
  void refreshCoinLabel() { ++coinLabelRefreshes; }
  int coinLabelRefreshes = 0;

  // The counter's key: "item_bought" and the product id in decimal.
  static std::string pendingPurchaseKey(int productId);

  // One unit more (add) or less, never below 0; written at once. The read and
  // the write are one step of the store, so a report from the Java side's
  // thread is never lost. Deliveries use takePendingPurchase.
  static void addPendingPurchase(int productId, bool add);
  static bool hasPendingPurchase(int productId);

  // The one step of every delivery: takes a pending unit of the product, if
  // there is one, and grants it, under the store's lock and in one store
  // transaction, so the unit and its grant land together or not at all (a
  // unit whose grant never reached the file is delivered again at the next
  // start). The store is synced after a grant. True when a unit was taken;
  // grant runs only then and does its writes through the key-value store.
  static bool takePendingPurchase(int productId, const std::function<void()>& grant);
};
