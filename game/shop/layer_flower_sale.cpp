#include "game/shop/layer_flower_sale.h"

namespace {

constexpr int kChoiceEntries = 9;
constexpr int kNoChoice = -1;

}  // namespace

void LayerFlowerSale::resetEvent() {
  configs.assign(kConfigLength, 0);
  for (int i = 0; i < kChoiceEntries; ++i) configs[i] = kNoChoice;
  saveConfigs();
}
