#include "game/home/item_level_chest.h"

#include <algorithm>

#include "game/core/settings.h"

namespace {

constexpr const char* kLevelsKey = "level_chest_level";

}  // namespace

void ItemLevelChest::addLevels(int n) {
  const long long sum = static_cast<long long>(getIntSetting(kLevelsKey, 0)) + n;
  setIntSetting(kLevelsKey, static_cast<int>(std::clamp<long long>(sum, 0, levelsNeeded)));
}

void ItemLevelChest::spendFullChest() { addLevels(-levelsNeeded); }
