/*
 * A press on one of these buttons uses an owned booster or, when none is left, takes the price in
 * coins; without enough coins it asks for the coins store instead. The three classes differ in
 * their Design table and in how they are shown, while binding, pricing, drawing and touch handling
 * sit in the base class. bindNode finds the widgets and has to run before the other calls have
 * anything to draw. Each press ends in refresh, which reads level, stock and price again, so no
 * copy of them is kept here; only the purchase count lives in the button.
 */
#include "game/home/item_booster_button.h"

#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/level/level_store.h"

namespace {

constexpr int kSlotPanelHolder = 288;
constexpr int kSlotButton = 385;
constexpr int kSlotPrice = 421;
constexpr int kSlotCount = 422;
constexpr const char* kTextChild = "Text";
constexpr std::uint8_t kLockedOpacity = 128;
constexpr std::uint8_t kFullOpacity = 255;
constexpr int kFreeUseLevel = 12;
constexpr int kShowTo = 15;
constexpr int kHideFrom = 50;
constexpr int kHideTo = 65;
// Also the start frame of booster 0, so that button begins where its bounce ends.
constexpr int kBounceTo = 25;
constexpr int kJumpTo = 110;
constexpr const char* kUseSound = "bd_kil_deer";
constexpr const char* kTouchSound = "bd_she_profile";
constexpr const char* kJumpSound = "bd_che_jealous";

engine::ui::Text* textOf(engine::Node* node) {
  return node ? node->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
}

}  // namespace

const ItemBoosterButtonBase::Design ItemBoosterButton::kDesign{2,    908, 0, 21, Price::Undo, false, AfterUse::Nothing,
                                                               false};
// The one table that counts purchases: the first coin purchase costs getRepeatPurchaseCost(0), the
// next getRepeatPurchaseCost(1).
const ItemBoosterButtonBase::Design ItemBoosterButton1::kDesign{
    1, 918, 0, 15, Price::Repeat, true, AfterUse::HideWhenVisible, false};
const ItemBoosterButtonBase::Design ItemBoosterButton0::kDesign{
    0, 913, 25, 13, Price::Wild, false, AfterUse::RefreshAndBounce, true};

ItemBoosterButton* ItemBoosterButton::create() { return engine::createAutoreleased<ItemBoosterButton>(); }
ItemBoosterButton1* ItemBoosterButton1::create() { return engine::createAutoreleased<ItemBoosterButton1>(); }
ItemBoosterButton0* ItemBoosterButton0::create() { return engine::createAutoreleased<ItemBoosterButton0>(); }

// The listener captures this, and the layout's button can outlive this node, so it is taken off
// here.
ItemBoosterButtonBase::~ItemBoosterButtonBase() {
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemBoosterButtonBase::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  timeline_ = runLayoutTimeline(holder, getNameById(design_.layoutSlot), design_.startFrame);
  if (parent) parent->addChild(this);
  engine::Node* panel = childBySlot(holder, kSlotPanelHolder);
  // On a second bind the old button must lose its listener before button_ is replaced.
  if (button_) button_->addTouchEventListener(nullptr);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  countBadge_ = childBySlot(holder, kSlotCount);
  countLabel_ = textOf(countBadge_.get());
  priceLabel_ = textOf(childBySlot(panel, kSlotPrice));
  // Binding starts the price row again from zero purchases.
  purchases_ = 0;
  refresh();
}

int ItemBoosterButtonBase::price() const {
  switch (design_.price) {
    case Price::Undo: return LevelStore::getUndoCost(purchases_);
    case Price::Repeat: return LevelStore::getRepeatPurchaseCost(purchases_);
    case Price::Wild: return LevelStore::wildCost;
  }
  return 0;
}

// Stock badge and price exclude each other: one or more owned shows the count, none shows the
// price. Below the unlock level both are hidden and the button is dimmed and disabled, as for
// booster 1 on level 14 with its unlock at 15.
void ItemBoosterButtonBase::refresh() {
  const bool unlocked = LevelStore::getCurrentLevel() >= design_.unlockLevel;
  const int count = ItemStore::getCount(design_.booster);
  if (button_) {
    button_->setOpacity(unlocked ? kFullOpacity : kLockedOpacity);
    button_->setEnabled(unlocked);
  }
  if (countBadge_) countBadge_->setVisible(unlocked && count >= 1);
  if (priceLabel_) priceLabel_->setVisible(unlocked && count < 1);
  if (countLabel_) countLabel_->setString(std::to_string(count));
  if (priceLabel_) priceLabel_->setString(CsvText::formatThousands(price()));
}

void ItemBoosterButtonBase::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  bool used = true;
  if (ItemStore::getCount(design_.booster) >= 1) {
    playSound(kUseSound, false);
    // Level 12 spares the stock only of a booster that is owned; with a count of 0 the coin
    // branches below apply there too.
    if (!(design_.freeOnLevelTwelve && LevelStore::getCurrentLevel() == kFreeUseLevel))
      ItemStore::addItem(design_.booster, -1);
  } else if (ItemCoins::getCoins() < price()) {
    // Clearing used skips the after-use animation, since nothing was spent.
    used = false;
    playSound(kTouchSound, false);
    engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
  } else {
    playSound(kUseSound, false);
    // Charged before purchases_ grows, because price() reads that count; the other order would
    // take the next, unshown price. The bought booster never enters the stock.
    ItemCoins::addCoins(-price());
    if (design_.countsPurchases) ++purchases_;
  }
  refresh();
  playSound(kTouchSound, false);
  if (!used) return;
  if (design_.afterUse == AfterUse::HideWhenVisible && button_ && button_->isVisible()) {
    playFrames(kHideFrom, kHideTo);
  } else if (design_.afterUse == AfterUse::RefreshAndBounce) {
    refresh();
    playFrames(0, kBounceTo);
  }
}

void ItemBoosterButtonBase::playFrames(int from, int to) {
  if (timeline_) timeline_->play(from, to, false);
}

// The visibility test keeps repeated calls from replaying the frames on a button already shown.
void ItemBoosterButtonBase::showFromHidden() {
  if (button_ && !button_->isVisible()) {
    refresh();
    playFrames(0, kShowTo);
  }
}

void ItemBoosterButtonBase::hideIfVisible() {
  if (button_ && button_->isVisible()) playFrames(kHideFrom, kHideTo);
}

// Unlike showFromHidden, this plays even when the button is visible, and runs on to frame 25
// instead of 15.
void ItemBoosterButton0::show() {
  refresh();
  playFrames(0, kBounceTo);
}

// Starts at the same frame as hiding but runs past its end at 65, up to 110.
void ItemBoosterButton0::jump() {
  if (button() && button()->isVisible()) {
    playSound(kJumpSound, false);
    playFrames(kHideFrom, kJumpTo);
  }
}
