#include "game/shop/layer_magical_sale.h"

#include "game/shop/purchase_popups.h"

namespace {

constexpr int kPendingProgressEntry = 2;

}  // namespace

void LayerMagicalSale::resetEvent() {
  configs.assign(kConfigLength, 0);
  saveConfigs();
}

int LayerMagicalSale::getPendingProgress() { return loadedConfigs()[kPendingProgressEntry]; }

void LayerMagicalSale::setPendingProgress(int n) {
  loadedConfigs()[kPendingProgressEntry] = n;
  saveConfigs();
}

void LayerMagicalSale::refresh() { notePurchasePopupCall("LayerMagicalSale::refresh"); }
