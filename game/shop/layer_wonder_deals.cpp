#include "game/shop/layer_wonder_deals.h"

#include <algorithm>

void LayerWonderDeals::resetEvent() {
  std::fill_n(loadedConfigs().begin(), kConfigLength, 0);
  saveConfigs();
}
