/*
 * The shop is built from a slot layout and redraws its chest count and discount clock once a
 * second. Presses go through onTouch() to press(), which closes the shop, sells a chest for coins,
 * passes a pack purchase to Java or shows a tip. The discount is one stored end time that
 * getDiscountSecondsLeft() both reads and renews, so a mere refresh() can write a setting. Once
 * closing_ is set, press() ignores further buttons while the closing animation runs.
 */
#include "game/merge/layer_merge_store.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/node_merge_tip.h"

namespace {

constexpr const char* kDiscountKey = "merge_store_disconut";
constexpr int kSlotLayout = 3659;
constexpr int kSlotPanel = 288;
constexpr int kSlotCounter = 3663;
constexpr int kSlotOffer = 3664;
constexpr int kSlotPacks = 3665;
constexpr int kSlotClose = 290;
constexpr int kSlotBuy = 608;
constexpr int kSlotChestPack = 3667;
constexpr int kPackSlots[] = {3667, 3669, 3671};
constexpr int kSlotInfoRow = 944;
constexpr int kSlotInfoHolder = 96;
constexpr int kSlotInfo = 385;
constexpr int kSlotCountdown = 3674;
constexpr int kSlotCounterGroup = 3675;
constexpr int kSlotChestLabel = 181;
constexpr int kSlotDiscount = 3679;
constexpr int kSlotNoDiscount = 3680;
constexpr int kSlotTip = 3686;
constexpr int kSlotChestLayout = 3475;
constexpr int kTagClose = 0;
constexpr int kTagCoinChest = 1;
constexpr int kTagDiscount = 7;
constexpr int kFirstInfoTag = 4;
constexpr int kLastInfoTag = 6;
// Added to the tag of an information button, so tags 4 to 6 select texts 417 to 419.
constexpr int kFirstTipText = 413;
// Java message per pack button tag.
constexpr int kPackMessages[][2] = {{2, 73}, {3, 74}, {kTagDiscount, 75}};
constexpr int kOpenLastFrame = 65;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr float kTallOffset = 80;
constexpr float kTallCounterOffset = 160;
constexpr float kJumpSeconds = 1.25f;
constexpr float kJumpHeight = 200;
constexpr float kChestScale = 0.5f;
const engine::Vec2 kChestTarget(14, 60);
const engine::Vec2 kTipPlace(0, 175);
constexpr const char* kSound = "bd_hom_ring";
constexpr const char* kPressSound = "bd_she_profile";
constexpr const char* kChestSound = "bd_bea_restless";
constexpr const char* kCoinShop = "show_coins_store";

}  // namespace

LayerMergeStore* LayerMergeStore::create() { return engine::createAutoreleased<LayerMergeStore>(); }

// The stored end time gives both the running day and the pause after it. With an end of 100000, a
// clock of 90000 gives 10000 seconds left and 150000 gives 0; at 186400 a full day has passed
// since the end, so a new discount runs until 272800. A stored 0 means that none has been started
// yet.
int LayerMergeStore::getDiscountSecondsLeft() {
  const int end = getIntSetting(kDiscountKey, 0);
  const int now = getNowSecs();
  if (end != 0 && static_cast<long long>(now) - end <= kDiscountSeconds - 1) {
    if (now >= end) return 0;
    // An end more than a day ahead, as after the clock was set back, is not accepted: the code
    // falls through and starts a fresh day. The wider type keeps the subtraction from overflowing.
    const long long left = static_cast<long long>(end) - now;
    if (left <= kDiscountSeconds) return static_cast<int>(left);
  }
  setIntSetting(kDiscountKey, now + kDiscountSeconds);
  return kDiscountSeconds;
}

bool LayerMergeStore::init() {
  if (!engine::Layer::init()) return false;
  playSound(kSound, false);
  if (engine::Node* root = createSlotLayout(kSlotLayout)) {
    addChild(root);
    if (isTallScreen()) root->setPositionY(root->getPositionY() + kTallOffset);
    addDimBackground(root);
    timeline_ = runSlotLayoutTimeline(kSlotLayout, root);
    if (timeline_) timeline_->play(0, kOpenLastFrame, false);
    engine::Node* panel = childBySlot(root, kSlotPanel);
    engine::Node* counter = childBySlot(root, kSlotCounter);
    engine::Node* offer = childBySlot(panel, kSlotOffer);
    engine::Node* packs = childBySlot(panel, kSlotPacks);
    auto wire = [this](engine::Node* node, int tag) {
      auto* button = dynamic_cast<engine::ui::Widget*>(node);
      if (!button) return;
      button->setTag(tag);
      button->addTouchEventListener(
          [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    };
    wire(childBySlot(offer, kSlotClose), kTagClose);
    // The buttons get tags 1 to 3: 1 is the chest sold for coins, 2 and 3 are packs sent to Java.
    for (int k = 0; k < 3; ++k) wire(findBySlots(packs, {kPackSlots[k], kSlotBuy}), k + 1);
    discountButton_ = childBySlot(offer, kSlotBuy);
    wire(discountButton_, kTagDiscount);
    // The rows are found by a shared name plus their number, and their buttons get tags 4 to 6.
    for (int k = 1; k <= 3; ++k) {
      engine::Node* row = packs ? packs->getChildByName(getNameById(kSlotInfoRow) + std::to_string(k)) : nullptr;
      wire(findBySlots(row, {kSlotInfoHolder, kSlotPanel, kSlotInfo}), k + 3);
    }
    if (engine::Node* countdown = childBySlot(offer, kSlotCountdown)) countdown_ = countdown->getChildByName("Text");
    if (engine::Node* group = childBySlot(counter, kSlotCounterGroup)) {
      // The group lies inside the root, so this shift comes on top of the one the root has already
      // had.
      if (isTallScreen()) group->setPositionY(group->getPositionY() + kTallCounterOffset);
      chestLabel_ = childBySlot(group, kSlotChestLabel);
    }
    chestItem_ = childBySlot(packs, kSlotChestPack);
    discountNode_ = childBySlot(offer, kSlotDiscount);
    noDiscountNode_ = childBySlot(offer, kSlotNoDiscount);
  }
  // Fills the labels at once; the first tick comes only a second later. It also works without a
  // layout, since each node is checked before use.
  refresh();
  schedule(&LayerMergeStore::onTick, 1.0f);
  return true;
}

void LayerMergeStore::refresh() {
  if (chestLabel_) setNodeText(chestLabel_, "x" + std::to_string(ItemBlueChest::getChestCount(0)));
  const int left = getDiscountSecondsLeft();
  if (countdown_) setNodeText(countdown_, formatCountdown(left));
  // At 0 the offer and its button give way to the other node, and the tick that renews the
  // discount brings them back.
  discountShown_ = left > 0;
  if (discountNode_) discountNode_->setVisible(discountShown_);
  if (discountButton_) discountButton_->setVisible(discountShown_);
  if (noDiscountNode_) noDiscountNode_->setVisible(!discountShown_);
}

void LayerMergeStore::onTick(float) { refresh(); }

void LayerMergeStore::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  // Remembered here because press() receives only the tag and showTip() needs to know where the
  // pressed button sits.
  if (button->getTag() >= kFirstInfoTag && button->getTag() <= kLastInfoTag) tipParent_ = button->getParent();
  press(button->getTag());
}

void LayerMergeStore::press(int tag) {
  if (closing_) return;
  if (tag == kTagClose) {
    closing_ = true;
    if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
    // The delay lets the closing frames play before the shop is removed. The buttons can still be
    // touched meanwhile, which is why closing_ is set first.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
    playSound(kSound, false);
    return;
  }
  playSound(kPressSound, false);
  if (tag == kTagCoinChest) {
    buyCoinChest();
    return;
  }
  for (const auto& [packTag, message] : kPackMessages)
    if (tag == packTag) {
      // Nothing is charged or granted at this point; tag 3, for instance, just sends message 74.
      sendMessageToJava(message);
      return;
    }
  if (tag >= kFirstInfoTag && tag <= kLastInfoTag) showTip(tag);
}

void LayerMergeStore::buyCoinChest() {
  // Exactly 4,000 coins are enough. With fewer, a notification asks for the coin shop and nothing
  // is charged.
  if (ItemCoins::getCoins() < kChestPrice) {
    engine::NotificationCenter::getInstance()->postNotification(kCoinShop);
    return;
  }
  playSound(kChestSound, false);
  // The chest is added with the charge: the flight only shows it, so a shop
  // closed while it flies loses nothing.
  ItemCoins::addCoins(-kChestPrice);
  ItemBlueChest::addChests(1, 0);
  if (!chestItem_) {
    refresh();
    return;
  }
  engine::Node* chest = createSlotLayout(kSlotChestLayout);
  // An empty node stands in when the layout is absent, so the sequence below still runs to its
  // refresh().
  if (!chest) chest = engine::Node::create();
  chestItem_->addChild(chest);
  chest->setScale(kChestScale);
  // The chest is a child of chestItem_, so the point on the label is converted to world space and
  // then into that node's space. Without a label the chest jumps to the node's origin.
  const engine::Vec2 target =
      chestLabel_ ? chestItem_->convertToNodeSpace(chestLabel_->convertToWorldSpace(kChestTarget)) : engine::Vec2();
  // The two scalings take 0.8 + 0.45 = 1.25 seconds, the same as the jump, so the chest is
  // smallest as it lands. RemoveSelf comes last because removing the node ends its actions. Each
  // purchase flies its own node, so several can be in the air; the one-second tick may update the
  // label before landing.
  chest->runAction(engine::Sequence::create(
      engine::Spawn::create(
          engine::JumpTo::create(kJumpSeconds, target, kJumpHeight, 1),
          engine::Sequence::create(engine::ScaleTo::create(0.8f, 0.4f), engine::ScaleTo::create(0.45f, 0.1f))),
      engine::CallFunc::create([this] { refresh(); }), engine::RemoveSelf::create()));
}

void LayerMergeStore::showTip(int tag) {
  // The tip sits in the information button's parent; without the layout, in the shop.
  engine::Node* parent = tipParent_ ? tipParent_ : this;
  const std::string name = getNameById(kSlotTip);
  // Looked up under the pressed button's parent, so pressing the same button again reuses its tip,
  // while a button with another parent gets one of its own. tip_ points to the one shown last.
  tip_ = dynamic_cast<NodeMergeTip*>(parent->getChildByName(name));
  if (!tip_) {
    tip_ = NodeMergeTip::create();
    tip_->setPosition(kTipPlace);
    parent->addChild(tip_, 1, name);
  }
  tip_->showTip(getStringById(kFirstTipText + tag));
}
