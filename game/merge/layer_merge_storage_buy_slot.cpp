/*
 * A cell works out what it is by comparing its slot index with the stored slot count: below the
 * count it shows an item or an empty slot, from the count on the offer to buy. init() wires the
 * buttons to one handler and tells them apart by tag; onTouch() hands a finished press to press(),
 * which takes the item, opens its information or buys. The item lists are statics of
 * LayerMergeStorage, so the cell keeps only what it displays. refresh() has to run after setSlot()
 * or a storage change for the display to match.
 */
#include "game/merge/layer_merge_storage_buy_slot.h"

#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_infomation.h"
#include "game/merge/layer_merge_storage.h"
#include "game/merge/layer_merge_store.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/node_merge_tip_flat.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotLayout = 3572;
constexpr int kSlotItemButton = 385;
constexpr int kSlotBuy = 608;
constexpr int kSlotBuyCaption = 2580;
constexpr int kSlotInfo = 2338;
constexpr int kSlotPicture = 105;
constexpr int kTagItem = 0;
constexpr int kTagBuy = 1;
constexpr int kTagInfo = 2;
constexpr int kBuyCaption = 422;
constexpr int kBoardFull = 423;
constexpr float kTakeSeconds = 0.3f;
// The picture's scale at rest, put back once taking an item has shrunk it to 0.
constexpr float kPictureScale = 0.7f;
constexpr const char* kTakeSound = "bd_cli_in_place";
constexpr const char* kBuySound = "bd_she_profile";
constexpr const char* kStoreName = "LayerMergeStore";
constexpr const char* kInfoName = "LayerMergeInfomation";

// The popups of the merge board go to its scene.
engine::Node* boardPopupParent() {
  return LayerMergeBoard::instance ? static_cast<engine::Node*>(LayerMergeBoard::instance->getScene()) : nullptr;
}

}  // namespace

LayerMergeStorageBuySlot* LayerMergeStorageBuySlot::create() {
  return engine::createAutoreleased<LayerMergeStorageBuySlot>();
}

bool LayerMergeStorageBuySlot::init() {
  if (!engine::Node::init()) return false;
  engine::Node* root = createHeldSlotLayout(kSlotLayout, 0);
  addChild(root);
  auto wire = [this](engine::Node* node, int tag) {
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (!button) return;
    button->setTag(tag);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  };
  itemButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(root, kSlotItemButton));
  wire(itemButton_, kTagItem);
  buyButton_ = childBySlot(itemButton_, kSlotBuy);
  wire(buyButton_, kTagBuy);
  if (buyButton_) {
    priceLabel_ = buyButton_->getChildByName("Text");
    if (engine::Node* caption = childBySlot(buyButton_, kSlotBuyCaption))
      setNodeText(caption, getStringById(kBuyCaption));
  }
  infoButton_ = childBySlot(itemButton_, kSlotInfo);
  wire(infoButton_, kTagInfo);
  picture_ = childBySlot(itemButton_, kSlotPicture);
  return true;
}

void LayerMergeStorageBuySlot::refresh() {
  LayerMergeStorage::loadStoredItems();
  const int count = LayerMergeStorage::getSlotCount();
  // With 3 slots, indices 0 to 2 are slots and 3 is the buy cell. The next line tests buyCell_
  // first, so the lists are not read past their end.
  buyCell_ = slot_ >= count;
  showsItem_ = !buyCell_ && LayerMergeStorage::types[slot_] != kMergeNoItem;
  if (buyButton_) buyButton_->setVisible(buyCell_);
  if (infoButton_) infoButton_->setVisible(showsItem_);
  if (picture_) picture_->setVisible(showsItem_);
  if (buyCell_) {
    priceText_ = CsvText::formatThousands(static_cast<int>(LayerMergeStorage::getSlotPrice(slot_)));
    if (priceLabel_) setNodeText(priceLabel_, priceText_);
    return;
  }
  priceText_.clear();
  // An empty slot stays visible, but its button is disabled.
  if (itemButton_) itemButton_->setEnabled(showsItem_);
  if (!showsItem_) return;
  if (auto* sprite = dynamic_cast<engine::Sprite*>(picture_))
    sprite->setSpriteFrame(
        NodeMergeItem::getMergeItemImage(LayerMergeStorage::types[slot_], LayerMergeStorage::levels[slot_]));
}

void LayerMergeStorageBuySlot::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  if (auto* button = dynamic_cast<engine::Node*>(sender)) press(button->getTag());
}

// Reads the storage again instead of relying on buyCell_ and showsItem_, which are only as fresh
// as the last refresh().
void LayerMergeStorageBuySlot::press(int tag) {
  LayerMergeStorage::loadStoredItems();
  const int count = LayerMergeStorage::getSlotCount();
  // On the buy cell the whole item button buys too, not just the buy button inside it.
  if (tag == kTagBuy || (tag == kTagItem && slot_ >= count)) {
    buySlot();
    return;
  }
  if (slot_ < 0 || slot_ >= count) return;
  const MergeItemType family = LayerMergeStorage::types[slot_];
  const int level = LayerMergeStorage::levels[slot_];
  if (family == kMergeNoItem) return;
  if (tag == kTagInfo) {
    engine::Node* parent = boardPopupParent();
    // The name lookup keeps a second press from stacking another information popup on the first.
    if (!parent || parent->getChildByName(kInfoName)) return;
    LayerMergeInfomation* info = LayerMergeInfomation::create();
    parent->addChild(info, 1, kInfoName);
    info->setItem(family, level);
    return;
  }
  if (tag != kTagItem) return;
  // The board has to accept the item before the slot is emptied; if it refuses, the item stays in
  // storage and only the tip appears.
  if (!LayerMergeBoard::instance || !LayerMergeBoard::instance->addMergeBoardItem(family, level)) {
    NodeMergeTipFlat::showFlatTip(getStringById(kBoardFull));
    return;
  }
  playSound(kTakeSound, false);
  // Cleared before the animation starts, so another press during the 0.3 seconds finds an empty
  // slot and cannot take the item twice.
  LayerMergeStorage::clearSlot(slot_);
  if (!picture_) {
    refresh();
    return;
  }
  // The scale has to be restored at the end, or the next item shown in this cell would be drawn at
  // scale 0.
  picture_->runAction(
      engine::Sequence::create(engine::ScaleTo::create(kTakeSeconds, 0), engine::CallFunc::create([this] {
                                 picture_->setScale(kPictureScale);
                                 refresh();
                               })));
}

bool LayerMergeStorageBuySlot::buySlot() {
  const int count = LayerMergeStorage::getSlotCount();
  // Only the next slot is for sale, and none past the most slots.
  if (slot_ != count || count >= LayerMergeStorage::kMostSlots) return false;
  const long long price = LayerMergeStorage::getSlotPrice(slot_);
  if (ItemCoins::getCoins() < price) {
    engine::Node* parent = boardPopupParent();
    // Opening the shop ends this attempt; the slot has to be pressed again once there are enough
    // coins.
    if (parent && !parent->getChildByName(kStoreName)) parent->addChild(LayerMergeStore::create(), 0, kStoreName);
    return false;
  }
  playSound(kBuySound, false);
  ItemCoins::addCoins(-static_cast<int>(price));
  // The count now exceeds this cell's index, so refresh() turns it into an empty slot: with 3
  // slots, cell 3 buys, the count becomes 4 and cell 3 is no longer the buy cell.
  LayerMergeStorage::addSlots(1);
  refresh();
  return true;
}
