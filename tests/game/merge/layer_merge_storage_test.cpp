// The storage's stored slots: reading and writing "merge_storage", the slot
// count's bounds, storing and taking items, slot prices and what the board
// and the buildings read of it.
#include "game/merge/layer_merge_storage.h"

#include <string>
#include <vector>

#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class MergeStorage : public MergeFixture {};

TEST_F(MergeStorage, StoredTextReadsIntoSlots) {
  struct Case {
    const char* text;
    int count;
    std::vector<int> types, levels;
  };
  const Case cases[] = {
      {"", 3, {0, 0, 0}, {0, 0, 0}},
      {"5*7", 3, {5, 0, 0}, {7, 0, 0}},
      {"5*7*9", 3, {5, 0, 0}, {7, 0, 0}},
      {"30*2*5*7", 3, {0, 5, 0}, {0, 7, 0}},
      {"2*0*2*99*0*4", 3, {0, 0, 0}, {0, 0, 0}},
      {"1*1*1*1*1*1*1*2", 3, {1, 1, 1, 1}, {1, 1, 1, 2}},
      {"", 1, {0, 0, 0}, {0, 0, 0}},
      {"", 500, std::vector<int>(100, 0), std::vector<int>(100, 0)},
  };
  for (const Case& c : cases) {
    store()->setStringForKey("merge_storage", c.text);
    store()->setIntegerForKey("merge_storage_count", c.count);
    LayerMergeStorage::loadStoredItems();
    EXPECT_EQ(LayerMergeStorage::types, c.types) << c.text << " / " << c.count;
    EXPECT_EQ(LayerMergeStorage::levels, c.levels) << c.text << " / " << c.count;
  }
  testing_support::LogCapture log;
  store()->setStringForKey("merge_storage", "30*2");
  LayerMergeStorage::loadStoredItems();
  EXPECT_TRUE(log.contains("merge storage")) << log.all();
}

TEST_F(MergeStorage, StoreAndTakeWriteAtOnce) {
  EXPECT_EQ(LayerMergeStorage::getSlotCount(), 3);
  EXPECT_TRUE(LayerMergeStorage::hasFreeSlot());
  EXPECT_TRUE(LayerMergeStorage::storeItem(2, 3));
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "2*3*0*0*0*0");
  EXPECT_TRUE(LayerMergeStorage::storeItem(2, 3));
  EXPECT_TRUE(LayerMergeStorage::storeItem(4, 1));
  EXPECT_FALSE(LayerMergeStorage::hasFreeSlot());
  EXPECT_FALSE(LayerMergeStorage::storeItem(5, 5)) << "full";
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "2*3*2*3*4*1") << "unchanged";
  EXPECT_TRUE(LayerMergeStorage::removeStoredItem(2, 3));
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "0*0*2*3*4*1") << "the lower one emptied";
  EXPECT_FALSE(LayerMergeStorage::removeStoredItem(9, 9));
  EXPECT_FALSE(LayerMergeStorage::removeStoredItem(0, 0)) << "an empty slot is not an item";
  LayerMergeStorage::clearSlot(2);
  LayerMergeStorage::clearSlot(3);
  LayerMergeStorage::clearSlot(-1);
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "0*0*2*3*0*0");
  // Another side changed the store: the next operation reads it.
  store()->setStringForKey("merge_storage", "1*2*1*2*1*2*6*6");
  EXPECT_FALSE(LayerMergeStorage::hasFreeSlot()) << "the entry past the count is not a slot";
  EXPECT_FALSE(LayerMergeStorage::removeStoredItem(6, 6));
  LayerMergeStorage::resetEvent();
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "");
}

TEST_F(MergeStorage, SlotCountStaysWithinBounds) {
  struct Case {
    int start, add, after;
  };
  const Case cases[] = {{3, -5, 3}, {3, 1, 4}, {4, -1, 3}, {5, -1, 4}, {99, 5, 100}, {100, 1, 100}};
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_storage_count", c.start);
    LayerMergeStorage::addSlots(c.add);
    EXPECT_EQ(store()->getIntegerForKey("merge_storage_count"), c.after) << c.start << " + " << c.add;
  }
}

TEST_F(MergeStorage, SlotPricesRiseInBlocksOfSeven) {
  struct Case {
    int slot;
    long long price;
  };
  const Case cases[] = {{-1, 0},      {0, 0},        {2, 0},        {3, 100},       {8, 24000},
                        {17, 500000}, {18, 1000000}, {24, 5000000}, {25, 2000000}, {31, 10000000},
                        {32, 3000000}, {99, 36000000}};
  for (const Case& c : cases) EXPECT_EQ(LayerMergeStorage::getSlotPrice(c.slot), c.price) << c.slot;
}

TEST_F(MergeStorage, BoardAndBuildingsReadEverySlot) {
  store()->setStringForKey("merge_storage", "1*5*0*0*3*6");
  std::vector<MergeItemData> items;
  LayerMergeStorage::appendStoredItems(items);
  ASSERT_EQ(items.size(), 3u) << "empty slots too";
  EXPECT_EQ(items[1].family, 0);
  EXPECT_EQ(items[1].count, 1);
  ItemMergeBuildIcon::finishedItems.clear();
  LayerMergeStorage::offerDeliverableItems();
  EXPECT_EQ(ItemMergeBuildIcon::finishedItems, (std::vector<std::pair<MergeItemType, int>>{{1, 5}, {3, 6}}));
}

}  // namespace
