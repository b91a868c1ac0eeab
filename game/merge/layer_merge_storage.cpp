#include "game/merge/layer_merge_storage.h"

#include <algorithm>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/core/ref.h"
#include "engine/system/log.h"
#include "game/core/settings.h"
#include "game/core/split_string.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/merge_stand_in_popup.h"
#include "game/merge/merge_text.h"
#include "game/merge/node_merge_item.h"

namespace {

constexpr const char* kItemsKey = "merge_storage";
constexpr const char* kCountKey = "merge_storage_count";
constexpr const char* kCountChanged = "merge_storage_count_changed";
constexpr int kBlockStart = 18;
constexpr int kBlockFirst = 11;
constexpr int kBlockLength = 7;

bool isStorable(int family, int level) {
  return family > kMergeNoItem && family < kMergeFamilyCount && level >= 1 && level <= NodeMergeItem::maxLevels[family];
}

}  // namespace

const std::array<int, 18> LayerMergeStorage::costs = {0,     0,     0,      100,    500,    1500,   6000,   12000,  24000,
                                                      36000, 50000, 100000, 150000, 200000, 250000, 300000, 400000, 500000};
std::vector<int> LayerMergeStorage::types;
std::vector<int> LayerMergeStorage::levels;

LayerMergeStorage* LayerMergeStorage::create() { return engine::createAutoreleased<LayerMergeStorage>(); }

bool LayerMergeStorage::init() {
  if (!engine::Layer::init()) return false;
  makeStandInPopup(this, "LayerMergeStorage");
  return true;
}

int LayerMergeStorage::getSlotCount() { return std::clamp(getIntSetting(kCountKey, kFirstSlots), kFirstSlots, kMostSlots); }

void LayerMergeStorage::loadStoredItems() {
  types.clear();
  levels.clear();
  const std::string text = getStringSetting(kItemsKey, "");
  const std::vector<std::string> fields = text.empty() ? std::vector<std::string>{} : splitString(text, "*", false);
  int dropped = 0;
  for (std::size_t k = 0; k + 1 < fields.size(); k += 2) {
    int family = readLeadingInt(fields[k]);
    int level = readLeadingInt(fields[k + 1]);
    if (family != kMergeNoItem && !isStorable(family, level)) {
      ++dropped;
      family = kMergeNoItem;
    }
    if (family == kMergeNoItem) level = 0;
    types.push_back(family);
    levels.push_back(level);
  }
  if (dropped > 0) ENGINE_LOG_WARN("merge storage: %d stored slots held no valid item and read as empty", dropped);
  const std::size_t count = static_cast<std::size_t>(getSlotCount());
  if (types.size() < count) {
    types.resize(count, 0);
    levels.resize(count, 0);
  }
}

void LayerMergeStorage::saveStoredItems() {
  std::string text;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i > 0) text += '*';
    text += std::to_string(types[i]) + '*' + std::to_string(levels[i]);
  }
  setStringSetting(kItemsKey, text);
}

bool LayerMergeStorage::hasFreeSlot() {
  loadStoredItems();
  const int count = getSlotCount();
  for (int i = 0; i < count; ++i)
    if (types[i] == kMergeNoItem) return true;
  return false;
}

bool LayerMergeStorage::storeItem(MergeItemType family, int level) {
  loadStoredItems();
  bool stored = false;
  if (isStorable(family, level)) {
    const int count = getSlotCount();
    for (int i = 0; i < count && !stored; ++i) {
      if (types[i] != kMergeNoItem) continue;
      types[i] = family;
      levels[i] = level;
      stored = true;
    }
  }
  saveStoredItems();
  return stored;
}

bool LayerMergeStorage::removeStoredItem(MergeItemType family, int level) {
  loadStoredItems();
  const int count = getSlotCount();
  for (int i = 0; i < count; ++i) {
    if (types[i] != family || levels[i] != level || family == kMergeNoItem) continue;
    types[i] = kMergeNoItem;
    levels[i] = 0;
    saveStoredItems();
    return true;
  }
  return false;
}

void LayerMergeStorage::clearSlot(int slot) {
  loadStoredItems();
  if (slot < 0 || slot >= getSlotCount()) return;
  types[slot] = kMergeNoItem;
  levels[slot] = 0;
  saveStoredItems();
}

void LayerMergeStorage::addSlots(int n) {
  int count = getSlotCount() + n;
  if (count < kFirstSlots + 1) count = kFirstSlots;
  count = std::min(count, kMostSlots);
  setIntSetting(kCountKey, count);
  engine::NotificationCenter::getInstance()->postNotification(kCountChanged);
}

long long LayerMergeStorage::getSlotPrice(int slot) {
  if (slot < 0) return 0;
  if (slot < kBlockStart) return costs[slot];
  const int step = slot - kBlockStart;
  return static_cast<long long>(costs[kBlockFirst + step % kBlockLength]) * 10 * (1 + step / kBlockLength);
}

void LayerMergeStorage::offerDeliverableItems() {
  loadStoredItems();
  const int count = getSlotCount();
  for (int i = 0; i < count; ++i) ItemMergeBuildIcon::addDeliverableItem(types[i], levels[i]);
}

void LayerMergeStorage::appendStoredItems(std::vector<MergeItemData>& items) {
  if (types.empty()) loadStoredItems();
  // Empty slots go in as (0, 0, 1) too; every reader of the list skips family 0.
  for (std::size_t i = 0; i < types.size(); ++i) items.push_back({types[i], levels[i], 1});
}

void LayerMergeStorage::resetEvent() { setStringSetting(kItemsKey, ""); }
