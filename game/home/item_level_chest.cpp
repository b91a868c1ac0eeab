/*
 * Keeps the count of level wins in the settings and reports it, with its goal, to ItemChestIcon
 * through the count() and goal() overrides. Wins come in through addLevels(), which caps them at
 * the goal, and go out through collect(), which takes one goal off before it posts the refresh
 * notice. The goal is a static shared by the icons: init() puts it back to 20 and applyPerk() may
 * change it afterwards.
 */
#include "game/core/percent.h"
#include "game/home/item_level_chest.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/notification_center.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/home/item_star_chest.h"

namespace {

constexpr const char* kLevelsKey = "level_chest_level";
constexpr const char* kVersionsKey = "versions";
// Stores of version 2 or less count the perk against half the goal.
constexpr int kOldStoreVersion = 2;
constexpr int kOldStoreBase = 10;
constexpr int kSlotIconName = 953;

}  // namespace

const ItemChestIcon::Chest ItemLevelChest::kChest{
    kChestKind, 35, kLevelsKey, "level_chest_guide", "refresh_level_chest", 33, "att_online/att_as/chest_blue", false};

ItemLevelChest* ItemLevelChest::create() { return engine::createAutoreleased<ItemLevelChest>(); }

ItemLevelChest::ItemLevelChest() : ItemChestIcon(kChest) {}

bool ItemLevelChest::init() {
  if (!ItemChestIcon::init()) return false;
  levelsNeeded = kDefaultGoal;
  return true;
}

void ItemLevelChest::addLevels(int n) {
  // Summed in 64 bits so that a large n cannot wrap before the clamp.
  const long long sum = static_cast<long long>(getLevels()) + n;
  setIntSetting(kLevelsKey, static_cast<int>(std::clamp<long long>(sum, 0, levelsNeeded)));
}

int ItemLevelChest::getLevels() { return std::max(0, getIntSetting(kLevelsKey, 0)); }

int ItemLevelChest::goalForPerk(int percent) {
  const int base = getIntSetting(kVersionsKey, 1) <= kOldStoreVersion ? kOldStoreBase : kDefaultGoal;
  // A perk of 100 % or more would make the chest open on no win at all.
  return std::max(1, loweredByPercent(base, percent));
}

void ItemLevelChest::collect() {
  // The stored count can exceed a goal that a perk has lowered since: 20 wins against a goal of 15
  // leave 5.
  setIntSetting(kLevelsKey, std::min(levelsNeeded, std::max(0, getLevels() - levelsNeeded)));
  engine::NotificationCenter::getInstance()->postNotification(kChest.refreshNotice);
}

std::string ItemLevelChest::iconName() const { return getNameById(kSlotIconName); }

ItemChestIcon* ItemLevelChest::twin() const {
  return getParent() ? getParent()->getChildByName<ItemChestIcon>(ItemStarChest::kIconName) : nullptr;
}
