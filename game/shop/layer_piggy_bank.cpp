#include "game/shop/layer_piggy_bank.h"

#include "game/core/settings.h"

namespace {

constexpr const char* kCoinsKey = "piggy_coins";
constexpr const char* kBoughtKey = "piggy_buy";

}  // namespace

int LayerPiggyBank::secondsLeft = -1;

int LayerPiggyBank::getSecondsLeft() { return secondsLeft; }

int LayerPiggyBank::getCoins() { return getIntSetting(kCoinsKey, 0); }

bool LayerPiggyBank::isBought() { return getIntSetting(kBoughtKey, 0) == 1; }
