// The merge scene's building button and the list of items that the current
// building needs and the board or the storage holds (the deliverable list).
// Owned by the scene it is added to.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "game/merge/node_merge_item.h"

class ItemMergeBuildIcon final : public engine::Node {
 public:
  static ItemMergeBuildIcon* create();
  const char* getTypeName() const override { return "ItemMergeBuildIcon"; }

  // Adds the icon to the parent; the holder is the required-item slot.
  void bindNode(engine::Node* holder, engine::Node* parent);

  // The deliverable list: each pair at most once, newest last; never stored.
  static std::vector<std::pair<MergeItemType, int>> finishedItems;
  // Appends the pair when the current building needs it and it is not listed.
  static void addDeliverableItem(MergeItemType family, int level);
  // Removes the first equal pair and posts "merge_build_item_finish" when one went.
  static void removeDeliverableItem(MergeItemType family, int level);
  // Recollects the list from the board, then the storage; posts
  // "merge_build_item_finish" only when its size changed.
  static void rebuildDeliverableItems();

 private:
  engine::Node* holder_ = nullptr;
};
