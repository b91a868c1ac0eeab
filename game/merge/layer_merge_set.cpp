#include "game/merge/layer_merge_set.h"

#include "engine/system/key_value_store.h"

std::set<std::pair<MergeItemType, int>> LayerMergeSet::unlockedItems;

void LayerMergeSet::unlockMergeCollectionItem(MergeItemType family, int level, bool) {
  unlockedItems.emplace(family, level);
}

void LayerMergeSet::resetEvent() {
  auto* store = engine::KeyValueStore::getInstance();
  store->setStringForKey("merge_item_claim", "");
  store->setStringForKey("merge_item_unlock", "");
}
