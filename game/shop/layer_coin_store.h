// The coin store's pending purchases: one stored counter per product of bought
// and not yet delivered units, raised by the Java side's purchase report and
// lowered by the scenes' delivery. Every purchase of the game passes through
// them. The counters live in the key-value store and outlive the process.
// The same class is the coin store popup: six coin packs, each bought with a
// message to the Java side. Owned by the scene it is added to; its close
// button removes it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class LayerCoinStore final : public engine::Layer {
 public:
  static LayerCoinStore* create();
  const char* getTypeName() const override { return "LayerCoinStore"; }
  // Builds the popup: the coin label, the six pack rows and the close button.
  bool init() override;
  // The coin label shows the player's coins with thousands separators. Grants nothing.
  void refreshCoinLabel();
  // The press look of every button; a release buys the pack of the button's tag (1..6) or closes (0).
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The coin packs, products 1..6 (index pack - 1): the coins a pack gives and
  // the price its row shows; what is charged is the Java side's business.
  static constexpr int kPacks = 6;
  static constexpr std::array<int, kPacks> coinsCount{15000, 50000, 100000, 220000, 600000, 1500000};
  static constexpr std::array<float, kPacks> g_afStorePrice{1.99f, 5.99f, 9.99f, 19.99f, 49.99f, 99.99f};
  // A buy button sends its product's id plus this to the Java side.
  static constexpr int kBuyMessageBase = 50;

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

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> coinLabel_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  bool closing_ = false;
};
