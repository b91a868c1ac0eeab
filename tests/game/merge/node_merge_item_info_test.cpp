/*
 * Drives the merge scene's info bar, its storage button and the two kinds of tip the way a player
 * would. A test stores a plate, opens the merge scene on it, selects a cell through the board and
 * presses the bar's buttons. The plate has to be stored before the scene opens, because the board
 * is built from it. Results are read from the nodes and from the key-value store, often before any
 * frame has run, to show that coins, plate and storage text change with the action and not at the
 * end of an animation.
 */
#include "game/merge/node_merge_item_info.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/home/item_coins.h"
#include "game/merge/item_button_storage.h"
#include "game/merge/layer_merge_infomation.h"
#include "game/merge/node_merge_tip.h"
#include "tests/game/merge/merge_fixture.h"
#include "tests/support/store_commits.h"

namespace {

class MergeInfoBar : public MergeFixture {
 protected:
  // The selection is a cell given as column and row, not a point on the screen. The bar follows
  // the board only after refresh, so both calls are needed before it is read.
  NodeMergeItemInfo* select(SceneMerge* merge, int column, int row) {
    merge->getBoard()->setSelection(engine::Vec2(static_cast<float>(column), static_cast<float>(row)));
    merge->getBoard()->refresh();
    return merge->getItemInfo();
  }
  // The name is looked up inside one panel, so a test states which panel it expects the text in.
  static engine::ui::Text* text(NodeMergeItemInfo* info, NodeMergeItemInfo::Panel panel, const char* name) {
    return info->getPanel(panel)->getChildByName<engine::ui::Text>(name);
  }
  // Calls the handler directly with the ENDED event, so neither the button's position nor its
  // visibility plays a part.
  static void press(NodeMergeItemInfo* info, engine::ui::Widget* button) {
    info->onTouch(button, engine::ui::TouchEventType::ENDED);
  }
};

TEST_F(MergeInfoBar, ShowsTheSelectedItemByItsKind) {
  // One cell for each kind: an item that can still grow, one at its family's top level, a stone of
  // family 15, and one that is put in a bubble further down.
  storePlate({{0, 0, 4, 3}, {1, 0, 8, 14}, {2, 0, 15, 2}, {3, 0, 5, 5}});
  SceneMerge* merge = openMergeScene();
  NodeMergeItemInfo* info = merge->getItemInfo();
  EXPECT_TRUE(info->getPanel(NodeMergeItemInfo::PanelNone)->isVisible());

  select(merge, 0, 0);
  EXPECT_TRUE(info->getPanel(NodeMergeItemInfo::PanelItem)->isVisible());
  EXPECT_FALSE(info->getPanel(NodeMergeItemInfo::PanelNone)->isVisible());
  EXPECT_EQ(text(info, NodeMergeItemInfo::PanelItem, "Text_name")->getString(), getStringById(453) + " lv.3");
  EXPECT_EQ(text(info, NodeMergeItemInfo::PanelItem, "Text_price")->getString(), "80");
  EXPECT_NE(text(info, NodeMergeItemInfo::PanelItem, "Text_next")->getString().find("lv.4"), std::string::npos);
  EXPECT_FALSE(text(info, NodeMergeItemInfo::PanelItem, "Text_max")->isVisible());

  select(merge, 1, 0);
  EXPECT_TRUE(text(info, NodeMergeItemInfo::PanelItem, "Text_max")->isVisible());
  EXPECT_FALSE(text(info, NodeMergeItemInfo::PanelItem, "Text_next")->isVisible());
  EXPECT_EQ(text(info, NodeMergeItemInfo::PanelItem, "Text_price")->getString(), "25,000");

  select(merge, 2, 0);
  EXPECT_TRUE(info->getPanel(NodeMergeItemInfo::PanelStone)->isVisible());
  EXPECT_EQ(text(info, NodeMergeItemInfo::PanelStone, "Text_about")->getString().empty(), getStringById(448).empty());

  // A plate cell holds family and level only, so the bubble is set on the live item. The cell is
  // then selected so that the bar shows it as a bubble.
  merge->getBoard()->itemAt(3, 0)->setMergeBubble(true, true, 60);
  select(merge, 3, 0);
  EXPECT_TRUE(info->getPanel(NodeMergeItemInfo::PanelBubble)->isVisible());
  EXPECT_EQ(text(info, NodeMergeItemInfo::PanelBubble, "Text_time")->getString(), "60s");
  EXPECT_EQ(info->getBuyButton()->getChildByName<engine::ui::Text>("Text")->getString(), "4,000");
  // 60 ticks make a second, so the 180 here take the 60 seconds down to 57 without a new
  // selection.
  tick(60 * 3);
  EXPECT_EQ(text(info, NodeMergeItemInfo::PanelBubble, "Text_time")->getString(), "57s");
}

TEST_F(MergeInfoBar, BuyingABubbleItemNeedsItsPrice) {
  struct Case {
    int coins;
    bool bought;
  };
  // A level 5 item costs 4000, so the two rows lie one coin apart on either side of the price.
  for (const Case& c : {Case{3999, false}, Case{4000, true}}) {
    SCOPED_TRACE(c.coins);
    store()->setIntegerForKey("goldCount", c.coins);
    storePlate({{3, 0, 5, 5}});
    SceneMerge* merge = openMergeScene();
    NodeMergeItem* item = merge->getBoard()->itemAt(3, 0);
    item->setMergeBubble(true, true, 60);
    merge->getBoard()->saveMergeBoard();
    NodeMergeItemInfo* info = select(merge, 3, 0);
    // The recorder starts after the setup has written coins and plate, so the commits it holds
    // come from the press.
    testing_support::StoreCommits recorder;
    press(info, info->getBuyButton());
    // The price and the freed item land in one commit.
    const auto paid = recorder.with("goldCount");
    // If coins and plate were stored apart, a stop between the two could take the price and leave
    // the item in its bubble.
    ASSERT_EQ(paid.size(), c.bought ? 1u : 0u);
    if (c.bought) {
      EXPECT_EQ(paid.front().count("merge_plate"), 1u);
    }
    EXPECT_EQ(ItemCoins::getCoins(), c.bought ? 0 : c.coins);
    EXPECT_EQ(item->hasBubble(), !c.bought);
    EXPECT_EQ(item->getFamily(), 5) << "the item stays";
    // A player who cannot pay is led to the merge shop, opened as a child of the merge scene.
    EXPECT_EQ(merge->getChildByName("LayerMergeStore") != nullptr, !c.bought);
    // An item in a bubble does not count as owned, so the list holds it only after the purchase.
    EXPECT_EQ(ownedItems(), c.bought ? 1u : 0u);
    merge->removeFromParent();
  }
}

TEST_F(MergeInfoBar, SellingStoresThePriceWithTheEmptiedCell) {
  storePlate({{2, 4, 6, 7}});
  SceneMerge* merge = openMergeScene();
  NodeMergeItemInfo* info = select(merge, 2, 4);
  const int before = ItemCoins::getCoins();
  press(info, info->getSellButton());
  // Everything up to the coin check runs before the next frame. The cell, the stored plate, the
  // selection and the 1000 coins for level 7 must all have changed by the time the handler
  // returns.
  EXPECT_TRUE(merge->getBoard()->itemAt(2, 4)->isEmpty());
  EXPECT_EQ(store()->getStringForKey("merge_plate"), plateOf({}));
  EXPECT_EQ(info->getSelected(), nullptr);
  EXPECT_EQ(ItemCoins::getCoins(), before + 1000) << "stored with the sale";
  // Three seconds let anything the sale started run out; the price must not be added a second
  // time.
  seconds(3);
  EXPECT_EQ(ItemCoins::getCoins(), before + 1000);
  // The sale cleared the selection, so a second tap on the button has no item to pay for.
  press(info, info->getSellButton());
  EXPECT_EQ(ItemCoins::getCoins(), before + 1000) << "nothing selected sells nothing";
}

TEST_F(MergeInfoBar, InformationOpensWithTheItem) {
  storePlate({{0, 0, 9, 2}});
  SceneMerge* merge = openMergeScene();
  NodeMergeItemInfo* info = select(merge, 0, 0);
  press(info, info->getInfoButton());
  auto* popup = merge->getChildByName<LayerMergeInfomation>("LayerMergeInfomation");
  // The popup hangs on the merge scene under this name and takes family and level from the
  // selected item.
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 1);
  EXPECT_EQ(popup->getFamily(), 9);
  EXPECT_EQ(popup->getLevel(), 2);
}

TEST_F(MergeInfoBar, TheStorageButtonTakesItemsWithinSeventyPoints) {
  storePlate({{0, 0, 2, 1}});
  SceneMerge* merge = openMergeScene();
  ItemButtonStorage* storage = merge->getStorageButton();
  auto at = [&](float dx, float dy) { return storage->getLayoutNode()->convertToWorldSpace(engine::Vec2(dx, dy)); };
  struct Case {
    float dx, dy;
    bool over;
  };
  // Each axis is checked by itself and must stay under 70, so the area is a square: (69, 69)
  // counts although it is about 98 points away. Exactly 70 is outside, on the negative side too.
  const Case cases[] = {{69, 0, true},  {0, -69.9f, true}, {69, 69, true},
                        {70, 0, false}, {0, 70, false},    {-70, 10, false}};
  for (const Case& c : cases) {
    storage->onItemDragOver(at(c.dx, c.dy));
    EXPECT_EQ(storage->getTimeline()->getCurrentFrame() >= 1, c.over) << c.dx << "," << c.dy;
  }
  // Two of the three slots are taken, which leaves room for exactly one drop. The miss at 70 must
  // not use it up.
  store()->setStringForKey("merge_storage", "5*7*5*7");
  EXPECT_FALSE(storage->dropMergeItem(at(70, 0), 2, 1));
  EXPECT_TRUE(storage->dropMergeItem(at(69, 0), 2, 1));
  // A drop that is taken puts the button's timeline back to frame 0, ending the state the drag had
  // set.
  EXPECT_EQ(storage->getTimeline()->getCurrentFrame(), 0);
  storage->onItemDragOver(at(10, 10));
  // Over a full storage the timeline stands at frame 125 or later, apart from the frames for a
  // drag it can accept.
  EXPECT_GE(storage->getTimeline()->getCurrentFrame(), 125) << "a full storage shakes";
  // The position is valid here, so the false comes from the lack of room, and the player gets a
  // tip to explain it.
  EXPECT_FALSE(storage->dropMergeItem(at(69, 0), 2, 1));
  EXPECT_EQ(NodeMergeTipFlat::contentString, getStringById(424));
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "5*7*5*7*2*1");
}

TEST_F(MergeInfoBar, AnItemDroppedOnTheStorageLeavesTheBoardAtOnce) {
  storePlate({{0, 0, 2, 1}, {1, 0, 3, 1}});
  SceneMerge* merge = openMergeScene();
  LayerMergeBoard* board = merge->getBoard();
  const engine::Vec2 onStorage = merge->getStorageButton()->getLayoutNode()->convertToWorldSpace(engine::Vec2(10, 0));
  // The first argument is the cell the item came from, the second the world point where it was let
  // go.
  board->onMergeBoardDrop(engine::Vec2(0, 0), onStorage);
  EXPECT_TRUE(board->itemAt(0, 0)->isEmpty());
  std::vector<MergePlateCell> stored;
  ASSERT_TRUE(LayerMergeBoard::parsePlate(store()->getStringForKey("merge_plate"), stored));
  // Plate cells are stored row by row, so index 0 is (0, 0) and index 1 is (1, 0). Had the plate
  // still held the item, a restart would show it on the board and in the storage.
  EXPECT_EQ(stored[0].family, 0) << "stored at once";
  EXPECT_EQ(stored[1].family, 3);
  EXPECT_EQ(store()->getStringForKey("merge_storage"), "2*1*0*0*0*0");
  // The storage is filled through its text alone, which works because each storage operation reads
  // the store again.
  store()->setStringForKey("merge_storage", "2*1*5*7*5*7");
  board->onMergeBoardDrop(engine::Vec2(1, 0), onStorage);
  EXPECT_EQ(pairAt(board, 1, 0), std::make_pair(3, 1)) << "a full storage sends it back";
}

}  // namespace

namespace {

class MergeTips : public MergeFixture {};

TEST_F(MergeTips, AFlatTipShowsWhatAnyonePostsAndTheChestTipItsText) {
  SceneMerge* merge = openMergeScene();
  auto* tip = merge->getChildByName<NodeMergeTipFlat>("ItemTips");
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->getText(), nullptr);
  // The call is static and names no node: it reaches the tip in the open scene. NodeMergeTip below
  // is told its text directly.
  NodeMergeTipFlat::showFlatTip("The board is full");
  EXPECT_EQ(tip->getText()->getString(), "The board is full");
  EXPECT_EQ(tip->getText()->getParent()->getLocalZOrder(), 10);

  NodeMergeTip* chestTip = NodeMergeTip::create();
  scene->addChild(chestTip);
  chestTip->showTip("Six items of levels 1 to 3");
  EXPECT_EQ(chestTip->getShownText(), "Six items of levels 1 to 3");
}

}  // namespace
