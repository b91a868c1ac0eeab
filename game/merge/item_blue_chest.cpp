#include "game/merge/item_blue_chest.h"

#include <string>

#include "game/core/settings.h"

namespace {

std::string chestKey(int kind) { return "merge_chest_count" + std::to_string(kind); }

}  // namespace

void ItemBlueChest::addChests(int amount, int kind) { setIntSetting(chestKey(kind).c_str(), getChests(kind) + amount); }

int ItemBlueChest::getChests(int kind) { return getIntSetting(chestKey(kind).c_str(), 0); }
