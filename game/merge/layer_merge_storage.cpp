#include "game/merge/layer_merge_storage.h"

#include "engine/core/ref.h"
#include "engine/system/key_value_store.h"
#include "game/merge/merge_stand_in_popup.h"

std::vector<std::pair<MergeItemType, int>> LayerMergeStorage::storedItems;
int LayerMergeStorage::slotCount = LayerMergeStorage::kFirstSlots;

LayerMergeStorage* LayerMergeStorage::create() { return engine::createAutoreleased<LayerMergeStorage>(); }

bool LayerMergeStorage::init() {
  if (!engine::Layer::init()) return false;
  makeStandInPopup(this, "LayerMergeStorage");
  return true;
}

bool LayerMergeStorage::hasFreeSlot() { return static_cast<int>(storedItems.size()) < slotCount; }

bool LayerMergeStorage::storeItem(MergeItemType family, int level) {
  if (!hasFreeSlot()) return false;
  storedItems.emplace_back(family, level);
  return true;
}

bool LayerMergeStorage::removeStoredItem(MergeItemType, int) { return false; }

void LayerMergeStorage::appendStoredItems(std::vector<MergeItemData>&) {}

void LayerMergeStorage::resetEvent() { engine::KeyValueStore::getInstance()->setStringForKey("merge_storage", ""); }
