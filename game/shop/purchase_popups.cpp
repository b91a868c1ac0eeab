#include "game/shop/purchase_popups.h"

#include "engine/core/ref.h"

std::vector<std::string>& purchasePopupCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void notePurchasePopupCall(const std::string& call) { purchasePopupCalls().push_back(call); }

LayerMiniGameBuyComplete* LayerMiniGameBuyComplete::create() { return engine::createAutoreleased<LayerMiniGameBuyComplete>(); }

bool LayerMiniGameBuyComplete::init() {
  if (!engine::Layer::init()) return false;
  notePurchasePopupCall("LayerMiniGameBuyComplete::init type " + std::to_string(type));
  return true;
}

void LayerMiniGameBuyComplete::setRewardCounts(int boosterCount, int coins, int tickets) {
  notePurchasePopupCall("LayerMiniGameBuyComplete::setRewardCounts " + std::to_string(boosterCount) + " " +
                        std::to_string(coins) + " " + std::to_string(tickets));
}

void LayerMiniGameBuyComplete::setRewardItems(GameItem booster, GameItem coins, GameItem ticket) {
  notePurchasePopupCall("LayerMiniGameBuyComplete::setRewardItems " + std::to_string(booster) + " " +
                        std::to_string(coins) + " " + std::to_string(ticket));
}

LayerMergeStoreComplete* LayerMergeStoreComplete::create() { return engine::createAutoreleased<LayerMergeStoreComplete>(); }

bool LayerMergeStoreComplete::init() {
  if (!engine::Layer::init()) return false;
  notePurchasePopupCall("LayerMergeStoreComplete::init type " + std::to_string(type));
  return true;
}

LayerMagicalSaleComplete* LayerMagicalSaleComplete::create() { return engine::createAutoreleased<LayerMagicalSaleComplete>(); }

bool LayerMagicalSaleComplete::init() {
  if (!engine::Layer::init()) return false;
  notePurchasePopupCall("LayerMagicalSaleComplete::init");
  return true;
}

LayerMonthlyPassActivated* LayerMonthlyPassActivated::create() {
  return engine::createAutoreleased<LayerMonthlyPassActivated>();
}

bool LayerMonthlyPassActivated::init() {
  if (!engine::Layer::init()) return false;
  notePurchasePopupCall("LayerMonthlyPassActivated::init");
  return true;
}
