/*
 * Drives the chest buttons of the merge scene through stored counts, labels and touch events.
 * Tests write the chest and ticket keys first and then open a scene, whose buttons take their
 * labels from the store. While an animation runs, store and label differ on purpose: the store
 * changes at once and the label follows when chests land or a pour ends. The waits between the
 * checks are therefore part of what is tested.
 */
#include "game/merge/item_blue_chest.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/merge/item_button_storage.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class MergeChests : public MergeFixture {
 protected:
  // The scene's button of a kind.
  ItemBlueChest* chest(SceneMerge* merge, int kind) {
    // The cast passes over children that are not chest buttons; nullptr means that the scene has
    // no button of this kind.
    for (engine::Node* child : merge->getChildren())
      if (auto* button = dynamic_cast<ItemBlueChest*>(child); button && button->getKind() == kind) return button;
    return nullptr;
  }
  // The kinds whose buttons show, and the label of the one that does.
  std::vector<int> shownKinds(SceneMerge* merge) {
    // Needs a button of each kind among the children, hidden ones included, because the result of
    // chest() is dereferenced at once.
    std::vector<int> kinds;
    for (int kind = 0; kind < ItemBlueChest::kKinds; ++kind)
      if (chest(merge, kind)->getLayoutNode()->isVisible()) kinds.push_back(kind);
    return kinds;
  }
  // A button without a label gives "?", which fails a comparison readably instead of dereferencing
  // null.
  static std::string label(ItemBlueChest* button) { return button->getLabel() ? button->getLabel()->getString() : "?"; }
  // Hands the release straight to the handler, with no touch position or preceding events.
  static void press(ItemBlueChest* button) { button->onTouch(button->getButton(), engine::ui::TouchEventType::ENDED); }
  // Reads the raw key, without the clamping of getChestCount(); the default -99 tells a missing
  // key from a stored 0.
  static int storedChests(int kind) {
    return store()->getIntegerForKey("merge_chest_count" + std::to_string(kind), -99);
  }
};

TEST_F(MergeChests, CountsAndTicketsInTheStore) {
  EXPECT_EQ(ItemBlueChest::getChestCount(0), 2);
  EXPECT_EQ(ItemBlueChest::getChestCount(1), 0);
  EXPECT_EQ(ItemBlueChest::getChestCount(2), 0);
  // 2 - 5 would be -3, which is held at 0.
  ItemBlueChest::addChests(-5, 0);
  EXPECT_EQ(ItemBlueChest::getChestCount(0), 0) << "never below 0";
  ItemBlueChest::addChests(3, 2);
  EXPECT_EQ(ItemBlueChest::getChestCount(2), 3);
  // 3 + INT_MAX would overflow a signed int, so the count has to saturate.
  ItemBlueChest::addChests(INT_MAX, 2);
  EXPECT_EQ(ItemBlueChest::getChestCount(2), INT_MAX);

  testing_support::LogCapture log;
  // Kinds 3 and -1 lie just outside the valid range 0 to 2: the call is refused and no key is
  // created for them.
  ItemBlueChest::addChests(4, 3);
  ItemBlueChest::addChests(4, -1);
  EXPECT_EQ(ItemBlueChest::getChestCount(3), 0);
  EXPECT_FALSE(store()->hasKey("merge_chest_count3"));
  EXPECT_FALSE(store()->hasKey("merge_chest_count-1"));
  EXPECT_TRUE(log.contains("unknown kind 3")) << log.all();

  store()->setIntegerForKey("merge_chest_count1", -4);
  EXPECT_EQ(ItemBlueChest::getChestCount(1), 0);
  store()->setIntegerForKey("merge_ticket", -7);
  EXPECT_EQ(ItemBlueChest::getMergeTickets(), 0);
  // The sum starts from the clamped value, not the stored one: -7 counts as 0, so adding 5 gives 5
  // and not -2.
  ItemBlueChest::addMergeTickets(5);
  EXPECT_EQ(ItemBlueChest::getMergeTickets(), 5);
  ItemBlueChest::addMergeTickets(INT_MAX);
  EXPECT_EQ(ItemBlueChest::getMergeTickets(), INT_MAX);

  // The stored counts are 0, -4 and INT_MAX by now, so 2, 0 and 0 show that each key is really
  // rewritten.
  ItemBlueChest::resetEvent();
  EXPECT_EQ(storedChests(0), 2);
  EXPECT_EQ(storedChests(1), 0);
  EXPECT_EQ(storedChests(2), 0);
  EXPECT_EQ(ItemBlueChest::getMergeTickets(), INT_MAX) << "tickets survive a new run";
}

// The highest kind that has chests is shown. Kind 0 is the fallback and shows even when empty,
// hence "x0" in the second case.
TEST_F(MergeChests, OneButtonShowsKindTwoThenOneThenZero) {
  struct Case {
    int kind0, kind1, kind2;
    int shown;
    const char* label;
  };
  const Case cases[] = {
      {2, 0, 0, 0, "x2"}, {0, 0, 0, 0, "x0"}, {2, 1, 0, 1, "x1"}, {2, 1, 3, 2, "x3"}, {0, 0, 1, 2, "x1"}};
  for (const Case& c : cases) {
    store()->setIntegerForKey("merge_chest_count0", c.kind0);
    store()->setIntegerForKey("merge_chest_count1", c.kind1);
    store()->setIntegerForKey("merge_chest_count2", c.kind2);
    SceneMerge* merge = openMergeScene();
    EXPECT_EQ(shownKinds(merge), std::vector<int>{c.shown}) << c.kind0 << c.kind1 << c.kind2;
    EXPECT_EQ(label(chest(merge, c.shown)), c.label);
    merge->removeFromParent();
  }
}

TEST_F(MergeChests, FifteenTicketsMakeAChestThatFliesIn) {
  // 44 = 2 * 15 + 14: two chests are made and 14 tickets remain, so kind 0 goes from 2 to 4.
  store()->setIntegerForKey("merge_ticket", 44);
  SceneMerge* merge = openMergeScene();
  ItemBlueChest* plain = chest(merge, 0);
  EXPECT_EQ(label(plain), "x2");
  // By 0.6 seconds the exchange is done but the chests are still in flight; at 1.8 seconds they
  // have landed.
  seconds(0.6);
  EXPECT_EQ(ItemBlueChest::getMergeTickets(), 14);
  EXPECT_EQ(storedChests(0), 4) << "tickets and chests change in one step";
  EXPECT_EQ(label(plain), "x2") << "the button shows them when they land";
  seconds(1.2);
  EXPECT_EQ(label(plain), "x4");

  merge->removeFromParent();
  // One ticket short of a chest: nothing is exchanged, and the 4 chests of the first part stay.
  store()->setIntegerForKey("merge_ticket", 14);
  merge = openMergeScene();
  seconds(2);
  EXPECT_EQ(ItemBlueChest::getMergeTickets(), 14);
  EXPECT_EQ(label(chest(merge, 0)), "x4");
}

TEST_F(MergeChests, LeavingDuringTheFlightKeepsTheChests) {
  // 30 tickets make exactly two chests. They are stored when the exchange happens, not when they
  // land, so removing the scene in mid-flight loses none.
  store()->setIntegerForKey("merge_ticket", 30);
  SceneMerge* merge = openMergeScene();
  seconds(0.7);
  merge->removeFromParent();
  seconds(2);
  EXPECT_EQ(ItemBlueChest::getMergeTickets(), 0);
  EXPECT_EQ(storedChests(0), 4);
  merge = openMergeScene();
  EXPECT_EQ(label(chest(merge, 0)), "x4");
}

TEST_F(MergeChests, OpeningPoursTheKindsItemsWhenTheyFit) {
  struct Case {
    int free;
    int kind;
    bool opens;
    int items;
    int maxLevel;
  };
  // Kinds 0 and 2 pour six items, kind 1 pours seven. A chest opens when the free cells just
  // suffice (6 for 6) and refuses when one is missing (5 for 6).
  const Case cases[] = {
      {5, 0, false, 6, 3}, {6, 0, true, 6, 3}, {7, 1, true, 7, 7}, {6, 1, false, 7, 7}, {20, 2, true, 6, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", free " << c.free);
    store()->setStringForKey("merge_plate", plateWithFreeCells(c.free));
    store()->setIntegerForKey("merge_chest_count" + std::to_string(c.kind), 2);
    // The tip text is static and outlives the scene, so one left by an earlier case could pass for
    // this one's.
    NodeMergeTipFlat::contentString.clear();
    SceneMerge* merge = openMergeScene();
    ItemBlueChest* button = chest(merge, c.kind);
    press(button);
    // Cells are numbered row by row, seven to a row: k = 10 is column 3, row 1. Validity is tested
    // first, so cells outside the playable area are not looked up.
    const int freeAfter = [&] {
      int n = 0;
      for (int k = 0; k < LayerMergeBoard::kCells; ++k)
        n += LayerMergeBoard::isValidCell(k % 7, k / 7) && merge->getBoard()->itemAt(k % 7, k / 7)->isEmpty();
      return n;
    }();
    if (!c.opens) {
      EXPECT_EQ(freeAfter, c.free);
      EXPECT_EQ(NodeMergeTipFlat::contentString, getStringById(446));
      EXPECT_EQ(storedChests(c.kind), 2);
    } else {
      EXPECT_EQ(freeAfter, c.free - c.items);
      EXPECT_EQ(storedChests(c.kind), 1) << "the chest leaves the store with the press";
      EXPECT_EQ(label(button), "x2") << "and the button with the pour";
      for (int k = 0; k < LayerMergeBoard::kCells; ++k) {
        const NodeMergeItem* item = merge->getBoard()->itemAt(k % 7, k / 7);
        if (item->getFamily() != 2 && !item->isEmpty()) {
          EXPECT_LE(item->getLevel(), c.maxLevel);
          EXPECT_LE(item->getFamily(), 8);
        }
      }
      std::vector<MergePlateCell> stored;
      // Stops here if the plate can't be parsed, because the loop below indexes one entry per
      // cell.
      ASSERT_TRUE(LayerMergeBoard::parsePlate(store()->getStringForKey("merge_plate"), stored));
      int storedFree = 0;
      for (int k = 0; k < LayerMergeBoard::kCells; ++k)
        storedFree += LayerMergeBoard::isValidCell(k % 7, k / 7) && stored[k].family == 0;
      EXPECT_EQ(storedFree, c.free - c.items) << "the poured items are stored at once";
      // Time enough for the pour to end, after which the label drops from 2 to 1.
      seconds(1.9);
      EXPECT_EQ(label(button), "x1");
    }
    merge->removeFromParent();
  }
}

TEST_F(MergeChests, APressDuringThePourOpensNothingMore) {
  store()->setIntegerForKey("merge_chest_count0", 1);
  SceneMerge* merge = openMergeScene();
  ItemBlueChest* button = chest(merge, 0);
  press(button);
  seconds(0.5);
  // The first press has already brought the stored count to 0. The running pour must be checked
  // before that count, or this press would open the shop.
  press(button);
  EXPECT_EQ(storedChests(0), 0);
  EXPECT_EQ(merge->getChildByName("LayerMergeStore"), nullptr)
      << "the press in the pour is not a press on an empty kind";
  // The 35 items of a new board plus the six of one kind 0 chest.
  EXPECT_EQ(ownedItems(), 35u + 6);
  seconds(1.5);
  EXPECT_EQ(label(button), "x0");
  press(button);
  EXPECT_NE(merge->getChildByName("LayerMergeStore"), nullptr);
}

// The chest count is checked before the free cells: on a full board an empty kind leads to the
// shop, not to the tip about space.
TEST_F(MergeChests, NoChestLeftOpensTheShopEvenOnAFullBoard) {
  store()->setStringForKey("merge_plate", plateWithFreeCells(0));
  store()->setIntegerForKey("merge_chest_count0", 0);
  SceneMerge* merge = openMergeScene();
  press(chest(merge, 0));
  EXPECT_NE(merge->getChildByName("LayerMergeStore"), nullptr);
  EXPECT_TRUE(NodeMergeTipFlat::contentString.empty());
}

}  // namespace
