// The merge storage. For now only what the board and the storage button ask
// of it: slots held in memory, a popup that shows its name and closes, and
// the reset of its key. The stored slots and the slot purchase come with the
// storage's own work. A popup is owned by its parent.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/layer.h"
#include "game/merge/layer_merge_board.h"

class LayerMergeStorage final : public engine::Layer {
 public:
  static LayerMergeStorage* create();
  const char* getTypeName() const override { return "LayerMergeStorage"; }
  bool init() override;

  static bool hasFreeSlot();
  // Keeps the item in a free slot; false when none is free.
  static bool storeItem(MergeItemType family, int level);
  static bool removeStoredItem(MergeItemType family, int level);
  // Appends the stored items to the board's owned list; nothing is stored yet.
  static void appendStoredItems(std::vector<MergeItemData>& items);
  // "merge_storage" empty.
  static void resetEvent();

  // The items taken in so far and the number of slots; tests set both.
  static std::vector<std::pair<MergeItemType, int>> storedItems;
  static int slotCount;
  static constexpr int kFirstSlots = 5;
};
