#include "game/events/board/layer_monopoly.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/settings.h"

namespace {

constexpr const char* kDiceKey = "monopoly_dice_count";
constexpr int kStartingDice = 3;

}  // namespace

int LayerMonopoly::getDiceCount() { return getIntSetting(kDiceKey, kStartingDice); }

void LayerMonopoly::addDice(int n) {
  const std::int64_t sum = static_cast<std::int64_t>(getDiceCount()) + n;
  setIntSetting(kDiceKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}
