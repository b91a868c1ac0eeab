#include "game/shop/layer_treasure_express_sale.h"

namespace {

constexpr int kSaleCountEntry = 8;
constexpr int kStartTickets = 10;
constexpr int kStartFreeRestarts = 1;
constexpr int kStartCursorCell = 8;

}  // namespace

void LayerTreasureExpressSale::resetEvent() {
  const int salesStarted = loadedConfigs()[kSaleCountEntry];
  configs = {kStartTickets, kStartFreeRestarts, kStartCursorCell, 0, 0, 0, 0, 0, salesStarted + 1};
  saveConfigs();
}
