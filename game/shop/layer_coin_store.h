// The coin store's pending purchases: one stored counter per product of bought
// and not yet delivered units, raised by the Java side's purchase report and
// lowered by the scenes' delivery. Every purchase of the game passes through
// them. The counters live in the key-value store and outlive the process.
// The store's popup is for now an empty layer that the scenes open; its
// offers come with the shop's own work. Owned by the scene it is added to.
#pragma once

#include <string>

#include "engine/core/layer.h"

class LayerCoinStore final : public engine::Layer {
 public:
  static LayerCoinStore* create();
  const char* getTypeName() const override { return "LayerCoinStore"; }

  // The counter's key: "item_bought" and the product id in decimal.
  static std::string pendingPurchaseKey(int productId);

  // One unit more (add) or less, never below 0; written at once. The read and
  // the write are one step of the store, so a report from the Java side's
  // thread and the main thread's delivery never lose or double a unit.
  static void addPendingPurchase(int productId, bool add);
  static bool hasPendingPurchase(int productId);
};
