// The merge collection album. For now only what the board and a new run ask
// of it: the pairs reached, kept in memory, and the reset of its keys. The
// album screen and its stored unlocks come with the album's own work.
#pragma once

#include <set>
#include <utility>

#include "game/merge/node_merge_item.h"

class LayerMergeSet final {
 public:
  LayerMergeSet() = delete;
  static void unlockMergeCollectionItem(MergeItemType family, int level, bool flag);
  // "merge_item_claim" and "merge_item_unlock" empty.
  static void resetEvent();
  static std::set<std::pair<MergeItemType, int>> unlockedItems;
};
