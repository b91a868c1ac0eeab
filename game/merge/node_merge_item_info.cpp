/*
 * Keeps one selected board item with its cell and draws the panel that fits it. Selecting, the
 * one-second tick and a purchase lead to refresh(), which reads the item afresh, so no text is
 * cached here. Touches arrive through one handler that tells the three buttons apart by tag.
 * Buying and selling change coins and board inside one store transaction, then redraw the bar.
 * bindNode() has to run before anything can be shown, and selling also needs the board from
 * setBoard().
 */
#include "game/merge/node_merge_item_info.h"

#include <string>

#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"
#include "game/merge/item_merge_build_icon.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_infomation.h"
#include "game/merge/layer_merge_store.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/node_merge_item.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotTimeline = 3485;
constexpr int kSlotPanelHolder = 288;
// In the order of the Panel enum: none, bubble, item, stone. A change to one order needs the same
// change to the other.
constexpr int kPanelSlots[NodeMergeItemInfo::kPanels] = {3488, 1561, 3491, 3492};
constexpr int kSlotInfoButton = 2338;
constexpr int kSlotSellButton = 3495;
constexpr int kSlotBuyHolder = 6;
constexpr int kSlotBuyButton = 608;

// Fixed texts: (widget slot in a panel, text id).
constexpr int kSlotNoneTitle = 3073;
constexpr int kSlotNoneHint = 3506;
constexpr int kSlotItemHint = 3499;
constexpr int kSlotBubbleHint = 3494;
constexpr int kNoneTitleText = 390;
constexpr int kNoneHintText = 391;
constexpr int kNextLevelText = 392;
constexpr int kItemHintText = 393;
constexpr int kSellText = 394;
constexpr int kBubbleHintText = 395;
// Base id to which the family is added: family 1 reads text 450, family 15 reads 464.
constexpr int kFamilyNameText = 449;
// Base id to which the stone's level is added: levels 1 to 3 read 447 to 449, ending just before
// the first family name at 450.
constexpr int kStoneAboutText = 446;
constexpr int kMaxLevelText = 469;

constexpr const char* kPressSound = "bd_she_profile";
constexpr const char* kInfoName = "LayerMergeInfomation";
constexpr const char* kStoreName = "LayerMergeStore";
// Sold coins fly to this far left of the coin counter's holder.
const engine::Vec2 kCoinIconOffset(-84, 0);

engine::ui::Text* textIn(engine::Node* parent, const char* name) {
  return parent ? parent->getChildByName<engine::ui::Text>(name) : nullptr;
}

engine::ui::Text* textIn(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

void setText(engine::ui::Text* widget, const std::string& text) {
  if (widget) setFittedText(widget, text);
}

std::string nameLine(MergeItemType family, int level) {
  return getStringById(kFamilyNameText + family) + " lv." + std::to_string(level);
}

}  // namespace

NodeMergeItemInfo* NodeMergeItemInfo::create() { return engine::createAutoreleased<NodeMergeItemInfo>(); }

NodeMergeItemInfo::~NodeMergeItemInfo() {
  // The listeners capture this, and the references held here show that a button can outlive the
  // bar. Clearing them keeps a later touch from calling into a destroyed object.
  for (auto& button : buttons_)
    if (button) button->addTouchEventListener(nullptr);
}

void NodeMergeItemInfo::bindNode(engine::Node* layoutNode, engine::Node* scene) {
  scene_ = scene;
  if (layoutNode) {
    timeline_ = runSlotLayoutTimeline(kSlotTimeline, layoutNode);
    if (timeline_) timeline_->gotoFrameAndPause(0);
  }
  if (scene) scene->addChild(this, 0, "NodeMergeItemInfo");
  engine::Node* holder = findBySlots(layoutNode, {kSlotPanelHolder});
  // The panels are looked up before the buttons, because the sell and buy buttons are searched for
  // inside their own panels.
  for (int p = 0; p < kPanels; ++p) panels_[p] = childBySlot(holder, kPanelSlots[p]);
  buttons_[kTagInfo] = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotInfoButton));
  buttons_[kTagSell] = dynamic_cast<engine::ui::Widget*>(childBySlot(panels_[PanelItem], kSlotSellButton));
  buttons_[kTagBuy] =
      dynamic_cast<engine::ui::Widget*>(findBySlots(panels_[PanelBubble], {kSlotBuyHolder, kSlotBuyButton}));
  // The array index becomes the button's tag, which onTouch() switches on, so kTagInfo, kTagSell
  // and kTagBuy must stay 0, 1 and 2. A button absent from the layout is skipped.
  for (int tag = 0; tag < 3; ++tag) {
    if (!buttons_[tag]) continue;
    buttons_[tag]->setTag(tag);
    buttons_[tag]->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  if (auto* t = textIn(panels_[PanelNone], kSlotNoneTitle)) setLocalizedText(t, kNoneTitleText);
  if (auto* t = textIn(panels_[PanelNone], kSlotNoneHint)) setLocalizedText(t, kNoneHintText);
  if (auto* t = textIn(panels_[PanelItem], kSlotItemHint)) setLocalizedText(t, kItemHintText);
  if (auto* t = textIn(buttons_[kTagSell].get(), "Text")) setLocalizedText(t, kSellText);
  if (auto* t = textIn(panels_[PanelBubble], kSlotBubbleHint)) setLocalizedText(t, kBubbleHintText);
  // Starts with nothing selected, so the hint panel shows and the other three are hidden.
  selectMergeItem(nullptr, 0, 0);
  // The tick keeps a bubble's seconds left current while the player does nothing.
  schedule(&NodeMergeItemInfo::onSecondTick, 1.0f);
}

void NodeMergeItemInfo::selectMergeItem(NodeMergeItem* item, int column, int row) {
  // A plain pointer that does not keep the item alive. Code that removes the selected item must
  // select something else or null, as the sell branch does, before the next tick reads it.
  selected_ = item;
  column_ = column;
  row_ = row;
  refresh();
}

void NodeMergeItemInfo::refresh() {
  // An emptied cell counts as no selection, so an item cleared in place brings the hint panel back
  // at the next refresh.
  NodeMergeItem* item = selected_ && !selected_->isEmpty() ? selected_ : nullptr;
  Panel shown = PanelNone;
  // The stone is tested first, so it gets its own panel even if it has a bubble. An ordinary item
  // shows the buy panel while in a bubble and the sell panel otherwise.
  if (item) shown = item->getFamily() == kMergeMagicStone ? PanelStone : item->hasBubble() ? PanelBubble : PanelItem;
  for (int p = 0; p < kPanels; ++p)
    if (panels_[p]) panels_[p]->setVisible(p == shown);
  if (!item) return;

  const MergeItemType family = item->getFamily();
  const int level = item->getLevel();
  engine::Node* panel = panels_[shown];
  setText(textIn(panel, kNameText), nameLine(family, level));
  if (shown == PanelStone) {
    if (auto* t = textIn(panel, kAboutText)) setLocalizedTextLines(t, kStoneAboutText + level, 4);
  } else if (shown == PanelBubble) {
    if (auto* t = textIn(panel, kSlotBubbleHint)) setLocalizedTextLines(t, kBubbleHintText, 3);
    setText(textIn(buttons_[kTagBuy].get(), "Text"), CsvText::formatThousands(NodeMergeItem::getBuyPrice(level)));
    // The time is looked up by cell, not by item, so column_ and row_ must match where the
    // selected item lies.
    setText(textIn(panel, kTimeText), std::to_string(NodeMergeItem::getMergeBubbleSecondsLeft(column_, row_)) + "s");
  } else {
    // Next-level and max-level texts exclude each other. Family 1 at level 6 announces lv.7; at
    // level 7, its cap, the max text replaces it.
    const bool atCap = level >= NodeMergeItem::maxLevels[family];
    engine::ui::Text* next = textIn(panel, kNextText);
    engine::ui::Text* max = textIn(panel, kMaxText);
    if (next) {
      next->setVisible(!atCap);
      if (!atCap)
        setFittedTextLines(next,
                           getStringById(kNextLevelText) + " lv." + std::to_string(level + 1) + " " +
                               getStringById(kFamilyNameText + family),
                           1);
    }
    if (max) {
      max->setVisible(atCap);
      if (atCap) setLocalizedTextLines(max, kMaxLevelText, 2);
    }
    setText(textIn(panel, kPriceText), CsvText::formatThousands(NodeMergeItem::getSellPrice(level)));
  }
}

void NodeMergeItemInfo::onSecondTick(float) { refresh(); }

void NodeMergeItemInfo::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Touch events that do not amount to a finished press end here, before the sound or any
  // purchase.
  if (!showButtonPress(sender, type)) return;
  playSound(kPressSound, false);
  auto* button = dynamic_cast<engine::Node*>(sender);
  // Checked again at the press, since the item may have been emptied after the last refresh. The
  // sound has already played by then.
  NodeMergeItem* item = selected_ && !selected_->isEmpty() ? selected_ : nullptr;
  if (!button || !item) return;
  switch (button->getTag()) {
    case kTagBuy: {
      if (!item->hasBubble()) return;
      const int price = NodeMergeItem::getBuyPrice(item->getLevel());
      // Too few coins opens the store and leaves item and coins untouched. The name check keeps
      // repeated presses from stacking a second store.
      if (ItemCoins::getCoins() < price) {
        engine::Node* scene = board_ ? static_cast<engine::Node*>(board_->getScene()) : scene_;
        if (scene && !scene->getChildByName(kStoreName)) scene->addChild(LayerMergeStore::create(), 0, kStoreName);
        return;
      }
      // The price and the freed item are stored together: the item is owned
      // now, and the owned list and its observers hear of it.
      engine::KeyValueStore::getInstance()->transaction([&] {
        ItemCoins::addCoins(-price);
        item->removeMergeBubble();
        if (board_) board_->saveMergeBoard();
      });
      // The item has lost its bubble, so this swaps the buy panel for the sell panel at once
      // instead of at the next tick.
      refresh();
      return;
    }
    case kTagSell: {
      // An item still in its bubble is not owned yet and cannot be sold. Without a board there is
      // nothing to remove it from, so no coins are paid either.
      if (item->hasBubble() || !board_) return;
      auto* scene = board_->getScene();
      const int price = NodeMergeItem::getSellPrice(item->getLevel());
      engine::Vec2 from;
      engine::Vec2 to;
      if (scene) {
        engine::Node* coins = scene->getCoinHolder();
        // Start point and price are taken while the item is still on the board; after
        // removeMergeItemAt() neither may be read from it. Both points are converted to the
        // scene's space, where the flight is drawn.
        from = scene->convertToNodeSpace(item->convertToWorldSpace(engine::Vec2()));
        to = scene->convertToNodeSpace(coins ? coins->convertToWorldSpace(kCoinIconOffset) : ItemCoins::endPos);
      }
      // The price and the sold item's removal are stored together; the flight shows the coins.
      engine::KeyValueStore::getInstance()->transaction([&] {
        ItemCoins::addCoinsAndFly(scene, from, to, price);
        board_->removeMergeItemAt(column_, row_);
      });
      // Drops the pointer to the item just removed, before a tick can use it.
      selectMergeItem(nullptr, 0, 0);
      ItemMergeBuildIcon::rebuildDeliverableItems();
      return;
    }
    case kTagInfo: {
      // One information layer at a time: its name in the scene blocks a second press.
      if (!scene_ || scene_->getChildByName(kInfoName)) return;
      LayerMergeInfomation* info = LayerMergeInfomation::create();
      scene_->addChild(info, 1, kInfoName);
      info->setItem(item->getFamily(), item->getLevel());
      return;
    }
    default: return;
  }
}
