// The storage's stored slots: reading and writing "merge_storage", the slot
// count's bounds, storing and taking items, slot prices and what the board
// and the buildings read of it.
#include "game/merge/layer_merge_storage.h"

#include <string>
#include <vector>

#include "game/core/localized_text.h"
#include "game/home/item_coins.h"
#include "game/merge/layer_merge_storage_buy_slot.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// An empty subclass gives these tests their own suite name; the base's SetUp clears the static
// types and levels before each one, so no slot carries over.
class MergeStorage : public MergeFixture {};

// The text is a flat run of type and level pairs joined by "*". Every row writes both keys first,
// because loadStoredItems reads the text and the count from the store and refills the static
// vectors.
TEST_F(MergeStorage, StoredTextReadsIntoSlots) {
  struct Case {
    const char* text;
    int count;
    std::vector<int> types, levels;
  };
  // A number without a partner is dropped, as the 9 in 5*7*9. A bad pair empties its own slot and
  // the next pair keeps its place: 30*2*5*7 leaves slot 0 empty and puts 5*7 in slot 1. Level 0,
  // level 99 and type 0 each make a pair empty. A count of 1 still gives 3 entries and 500 gives
  // 100, while a text with four pairs keeps the fourth although the count is 3.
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
  // A rejected pair must leave a trace in the log as well as an empty slot, since the item in it
  // is lost.
  testing_support::LogCapture log;
  store()->setStringForKey("merge_storage", "30*2");
  LayerMergeStorage::loadStoredItems();
  EXPECT_TRUE(log.contains("merge storage")) << log.all();
}

// No save call appears between an operation and the check of its text, so each operation has to
// write the store itself.
TEST_F(MergeStorage, StoreAndTakeWriteAtOnce) {
  EXPECT_EQ(LayerMergeStorage::getSlotCount(), 3);
  EXPECT_TRUE(LayerMergeStorage::hasFreeSlot());
  EXPECT_TRUE(LayerMergeStorage::storeItem(2, 3));
  // The item goes to the lowest free slot, and the text is padded with 0*0 up to the slot count: 3
  // slots make 6 numbers.
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "2*3*0*0*0*0");
  EXPECT_TRUE(LayerMergeStorage::storeItem(2, 3));
  EXPECT_TRUE(LayerMergeStorage::storeItem(4, 1));
  EXPECT_FALSE(LayerMergeStorage::hasFreeSlot());
  EXPECT_FALSE(LayerMergeStorage::storeItem(5, 5)) << "full";
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "2*3*2*3*4*1") << "unchanged";
  // Slots 0 and 1 both hold 2*3. Only the first match is emptied, and the later items stay where
  // they are instead of moving up.
  EXPECT_TRUE(LayerMergeStorage::removeStoredItem(2, 3));
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "0*0*2*3*4*1") << "the lower one emptied";
  EXPECT_FALSE(LayerMergeStorage::removeStoredItem(9, 9));
  // Slot 0 is empty by now, so a plain comparison with (0, 0) would match it and report a removal
  // that never happened.
  EXPECT_FALSE(LayerMergeStorage::removeStoredItem(0, 0)) << "an empty slot is not an item";
  // The slots are 0 to 2, so only the first call clears something, the 4*1. Index 3 is one past
  // the end and -1 lies below the start; both must leave the text alone.
  LayerMergeStorage::clearSlot(2);
  LayerMergeStorage::clearSlot(3);
  LayerMergeStorage::clearSlot(-1);
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "0*0*2*3*0*0");
  // Another side changed the store: the next operation reads it.
  store()->setStringForKey("merge_storage", "1*2*1*2*1*2*6*6");
  // The four pairs fill three slots with 1*2 and leave 6*6 as a fourth entry, which can neither
  // count as room nor be taken out.
  EXPECT_FALSE(LayerMergeStorage::hasFreeSlot()) << "the entry past the count is not a slot";
  EXPECT_FALSE(LayerMergeStorage::removeStoredItem(6, 6));
  LayerMergeStorage::resetEvent();
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "");
}

TEST_F(MergeStorage, SlotCountStaysWithinBounds) {
  struct Case {
    int start, add, after;
  };
  // The sum is held between 3 and 100: 3 - 5 would be -2 and becomes 3, 99 + 5 would be 104 and
  // becomes 100. Inside the range it is a plain sum, so 4 - 1 gives 3.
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
  // Slots are counted from 0 and those below 3 cost nothing. From slot 18 the blocks start at 18,
  // 25 and 32, and each multiplies the first block's prices by its own number, so the price falls
  // from 5000000 at 24 to 2 * 1000000 at 25. Slot 99 is 81 past 18, and 81 = 11 * 7 + 4 puts it
  // fifth in the twelfth block: 12 * 3000000 = 36000000.
  const Case cases[] = {{-1, 0},       {0, 0},        {2, 0},        {3, 100},       {8, 24000},    {17, 500000},
                        {18, 1000000}, {24, 5000000}, {25, 2000000}, {31, 10000000}, {32, 3000000}, {99, 36000000}};
  for (const Case& c : cases) EXPECT_EQ(LayerMergeStorage::getSlotPrice(c.slot), c.price) << c.slot;
}

// The two readers treat an empty slot differently: the board's list gets it as family 0 with count
// 1, which ownedItems in the fixture filters out, while the buildings are offered real items only,
// in slot order.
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

namespace {

class MergeStoragePopup : public MergeFixture {
 protected:
  // Write the store keys before calling this, as the popup lays out its cells for the slot count
  // it finds. The scene owns the result, so the pointer is good until removeFromParent.
  LayerMergeStorage* openStorage() {
    auto* popup = LayerMergeStorage::create();
    scene->addChild(popup, 0, "LayerMergeStorage");
    return popup;
  }
};

TEST_F(MergeStoragePopup, CellsAndTheBuyCellFollowTheSlotCount) {
  struct Case {
    int count;
    float height;
    int buyCell;  // -1: none
  };
  // Counts 3 and 17 share the height 609. From 18 on it is count / 4 in whole numbers, times 123,
  // plus 131: 18 / 4 = 4 gives 623 and 99 / 4 = 24 gives 3083. At 100 there is nothing left to
  // buy, so no buy cell follows.
  const Case cases[] = {
      {3, 609, 3}, {17, 609, 17}, {18, 4 * 123 + 131, 18}, {99, 24 * 123 + 131, 99}, {100, 25 * 123 + 131, -1}};
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_storage_count", c.count);
    LayerMergeStorage* popup = openStorage();
    EXPECT_EQ(popup->getScrollView()->getInnerContainerSize().height, c.height) << c.count;
    // Slots take the indices 0 to count - 1, so a buy cell sits at index count. Without one the
    // last cell is slot 99, and nothing may exist after it.
    const int last = c.buyCell >= 0 ? c.buyCell : c.count - 1;
    ASSERT_NE(popup->getCell(last), nullptr) << c.count;
    EXPECT_EQ(popup->getCell(last + 1), nullptr) << c.count;
    EXPECT_EQ(popup->getCell(last)->isBuyCell(), c.buyCell >= 0) << c.count;
    ASSERT_NE(popup->getCell(1), nullptr);
    // Heights are measured from the bottom, so the top row's y moves with the content height.
    // Cells 1 and 5 share x 195 and lie 123 apart, which means four cells to a row.
    EXPECT_EQ(popup->getCell(1)->getPosition(), engine::Vec2(195, c.height - 65)) << c.count;
    if (last >= 5) {
      EXPECT_EQ(popup->getCell(5)->getPosition(), engine::Vec2(195, c.height - 65 - 123)) << c.count;
    }
    popup->removeFromParent();
  }
}

TEST_F(MergeStoragePopup, BuyingASlotChargesItsPriceOnce) {
  store()->setIntegerForKey("goldCount", 100);
  LayerMergeStorage* popup = openStorage();
  LayerMergeStorageBuySlot* buy = popup->getCell(3);
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->getPriceText(), "100");
  EXPECT_TRUE(buy->buySlot());
  EXPECT_EQ(ItemCoins::getCoins(), 0);
  EXPECT_EQ(store()->getIntegerForKey("merge_storage_count"), 4);
  // The same cell object turns from an offer into a slot in place, so the pointer taken before the
  // purchase still serves.
  EXPECT_FALSE(buy->isBuyCell()) << "now an empty slot";
  ASSERT_NE(popup->getCell(4), nullptr) << "the popup added the next buy cell";
  EXPECT_EQ(popup->getCell(4)->getPriceText(), "500");
  EXPECT_FALSE(buy->buySlot()) << "a slot is bought once";
  EXPECT_FALSE(popup->getCell(4)->buySlot()) << "0 coins for 500";
  EXPECT_EQ(store()->getIntegerForKey("merge_storage_count"), 4);
}

TEST_F(MergeStoragePopup, NoSlotIsSoldPastTheMost) {
  store()->setIntegerForKey("merge_storage_count", 100);
  store()->setIntegerForKey("goldCount", 900000000);
  // The cell is made by hand because a popup at 100 slots has no buy cell. With 900000000 coins at
  // hand the price is no obstacle, which leaves the slot limit as the reason to refuse.
  LayerMergeStorageBuySlot* cell = LayerMergeStorageBuySlot::create();
  cell->setSlot(100);
  cell->refresh();
  EXPECT_FALSE(cell->buySlot());
  EXPECT_EQ(ItemCoins::getCoins(), 900000000);
  EXPECT_EQ(store()->getIntegerForKey("merge_storage_count"), 100);
}

TEST_F(MergeStoragePopup, TakingAnItemBackNeedsAFreeBoardCell) {
  store()->setStringForKey("merge_plate", plateWithFreeCells(0));
  store()->setStringForKey("merge_storage", "5*7*0*0*0*0");
  SceneMerge* merge = openMergeScene();
  LayerMergeStorage* popup = LayerMergeStorage::create();
  merge->addChild(popup);
  // With a full board the press must change nothing but the tip; emptying the slot first would
  // lose the item.
  popup->getCell(0)->press(0);
  EXPECT_EQ(NodeMergeTipFlat::contentString, getStringById(423));
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "5*7*0*0*0*0") << "kept";
  LayerMergeBoard* board = merge->getBoard();
  board->removeMergeItemAt(1, 0);
  popup->getCell(0)->press(0);
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "0*0*0*0*0*0");
  // Cell (1, 0) is the only free one, so the item can land nowhere else. Store and board are
  // checked before time runs; only the cell's picture gets half a second to go.
  EXPECT_EQ(pairAt(board, 1, 0), std::make_pair(5, 7));
  seconds(0.5);
  EXPECT_FALSE(popup->getCell(0)->showsItem());
}

}  // namespace
