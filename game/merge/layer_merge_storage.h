// The merge storage: slots that keep merge items off the board, 3 at first and
// at most 100, more bought with coins one at a time. The slots live in
// "merge_storage" (family and level per slot, joined by "*") and the count in
// "merge_storage_count"; every static operation reloads them first and writes
// every change back at once. The popup shows one cell per slot and a buy cell
// after the last. A popup is owned by its parent.
#pragma once

#include <array>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/scroll_view.h"
#include "game/merge/layer_merge_board.h"

class LayerMergeStorageBuySlot;

class LayerMergeStorage final : public engine::Layer {
 public:
  static LayerMergeStorage* create();
  const char* getTypeName() const override { return "LayerMergeStorage"; }
  ~LayerMergeStorage() override;
  bool init() override;
  // Lays the cells out for the slot count: new cells made, the rest moved.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onSlotCountChanged(engine::Ref* object);
  engine::ui::ScrollView* getScrollView() const { return scroll_.get(); }
  // The cell of that index, null when it is not laid out.
  LayerMergeStorageBuySlot* getCell(int index) const;

  static constexpr int kFirstSlots = 3;
  static constexpr int kMostSlots = 100;
  // Slot prices up to slot 17; later slots repeat 11..17 in blocks of seven.
  static const std::array<int, 18> costs;

  // Parallel lists, one entry per slot; family 0 is an empty slot.
  static std::vector<int> types;
  static std::vector<int> levels;

  // "merge_storage_count", read clamped to 3..100.
  static int getSlotCount();
  static void loadStoredItems();
  static void saveStoredItems();
  static bool hasFreeSlot();
  // Puts the pair into the first empty slot; false when none is free.
  static bool storeItem(MergeItemType family, int level);
  // Empties the lowest slot holding exactly the pair; false when none does.
  static bool removeStoredItem(MergeItemType family, int level);
  static void clearSlot(int slot);
  // Count + n, never below 3 nor above 100; posts "merge_storage_count_changed".
  static void addSlots(int n);
  // The coins slot s costs; 0 for a negative slot. Prices beyond what an int
  // holds do not occur below slot 100.
  static long long getSlotPrice(int slot);
  // Offers every slot to the building button's deliverable list.
  static void offerDeliverableItems();
  // Appends (family, level, 1) per slot, empty ones included, to the board's list.
  static void appendStoredItems(std::vector<MergeItemData>& items);
  // "merge_storage" empty; the slot count stays.
  static void resetEvent();

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::ScrollView> scroll_;
  bool closing_ = false;
};
