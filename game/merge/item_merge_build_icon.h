// The merge scene's building button with the current building's required
// items. For now it binds to its holder and keeps the list of items the
// board offers; matching them to a building comes with the buildings' own work.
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

  // The required items already delivered; the board empties it for a new board.
  static std::vector<std::pair<MergeItemType, int>> finishedItems;
  // The pairs the plate offers, as the last rebuild collected them.
  static std::vector<std::pair<MergeItemType, int>> deliverableItems;
  static void addDeliverableItem(MergeItemType family, int level);
  // Recollects what can be delivered; nothing to match until the buildings come.
  static void rebuildDeliverableItems();

 private:
  engine::Node* holder_ = nullptr;
};
