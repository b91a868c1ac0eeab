/*
 * Drives one album reward button through its looks and pays out a claim. The owner sets family and
 * the node's tag, which holds the level, then calls one of the three show methods; each goes
 * through show(), which sets picture, animation and touch state together. A press reaches claim(),
 * which accepts the claimable look alone, stores reward and claim bit in one transaction, shows a
 * popup if there is a scene, notifies observers and ends in the claimed look.
 */
#include "game/merge/node_merge_set_row.h"

#include "engine/core/notification_center.h"
#include "engine/sprites/sprite.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/sound.h"
#include "game/core/sprite_with_effect.h"
#include "game/home/item_store.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/scene_merge.h"
#include "game/shop/layer_reward_popup.h"

namespace {

constexpr int kSlotLayout = 3602;
constexpr int kSlotButton = 385;
constexpr int kSlotIcon = 224;
constexpr int kHeldFrame = 1;
constexpr int kPulseFirstFrame = 10;
constexpr int kPulseLastFrame = 60;
constexpr int kChestLevel = 5;
constexpr int kChestKind = 0;
constexpr const char* kGiftName = "LayerChestReward1";
constexpr const char* kChanged = "merge_chest_count_change";
constexpr const char* kPressSound = "bd_she_profile";
const engine::Vec2 kGiftTargetOffset(-84, -22);
constexpr float kTallRaise = 160;

}  // namespace

NodeMergeSetRow* NodeMergeSetRow::create() { return engine::createAutoreleased<NodeMergeSetRow>(); }

NodeMergeSetRow::~NodeMergeSetRow() {
  // The listener captures this, so it is removed before the row is gone.
  if (button_) button_->addTouchEventListener(nullptr);
}

bool NodeMergeSetRow::init() {
  if (!engine::Node::init()) return false;
  engine::Node* layout = createSlotLayout(kSlotLayout);
  // Without a layout the row still counts as created; the widget pointers stay null and show()
  // skips them.
  if (!layout) return true;
  addChild(layout);
  timeline_ = runSlotLayoutTimeline(kSlotLayout, layout);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(layout, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  if (auto* icon = dynamic_cast<engine::Sprite*>(childBySlot(layout, kSlotIcon))) {
    // The grey copy is laid over the normal icon in the same layout, so show() switches between
    // the two by showing or hiding the copy.
    if ((grey_ = SpriteWithEffect::makeGrayNode(icon))) layout->addChild(grey_);
  }
  return true;
}

void NodeMergeSetRow::show(Look look, bool grey, bool enabled) {
  look_ = look;
  if (grey_) grey_->setVisible(grey);
  if (timeline_) {
    // A claimable row loops frames 10 to 60; the other looks rest on frame 1, which also stops a
    // running pulse.
    if (look == Look::Claimable)
      timeline_->play(kPulseFirstFrame, kPulseLastFrame, true);
    else
      timeline_->play(kHeldFrame, kHeldFrame, false);
  }
  if (button_) button_->setEnabled(enabled);
}

void NodeMergeSetRow::showClaimed() { show(Look::Claimed, false, false); }
void NodeMergeSetRow::showClaimable() { show(Look::Claimable, false, true); }
void NodeMergeSetRow::showLocked() { show(Look::Locked, true, false); }

void NodeMergeSetRow::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) claim();
}

void NodeMergeSetRow::claim() {
  // Stops a second payment: after a claim the look is Claimed, so another call returns here even
  // if the button were still to send a touch.
  if (look_ != Look::Claimable) return;
  playSound(kPressSound, false);
  // The level is read from the tag at claim time and overwrites the field, so a value written to
  // level alone has no effect on the reward.
  level = getTag();
  const ItemStore::Item reward = LayerMergeSet::rewardOf(level);
  // The reward is paid here with its claim bit; the gift popup only shows it,
  // so a scene closed before it lands loses nothing and pays nothing twice.
  engine::KeyValueStore::getInstance()->transaction([this, &reward] {
    ItemStore::addItem(reward.id, reward.count);
    // Level 5 adds one blue chest on top of its listed reward, within the same transaction as the
    // claim bit.
    if (level == kChestLevel) ItemBlueChest::addChests(1, kChestKind);
    LayerMergeSet::setClaimed(family, level, true);
  });
  ENGINE_LOG_INFO("merge album: family %d level %d claimed, item %d x %d", family, level, reward.id, reward.count);
  SceneMerge* scene = LayerMergeBoard::instance ? LayerMergeBoard::instance->getScene() : nullptr;
  if (scene) {
    LayerGiftReward* gift = LayerGiftReward::create();
    // Tells the popup that the reward is already paid, before it gets its contents and enters the
    // scene.
    gift->markGrantedByCaller();
    gift->addReward(reward.id, reward.count);
    engine::Vec2 target = scene->getCoinHolder() ? scene->getCoinHolder()->getPosition() : engine::Vec2();
    // Relative to the coin holder the popup's rewards fly to (-84, -22), or (-84, 138) on a tall
    // screen.
    target += kGiftTargetOffset;
    if (isTallScreen()) target.y += kTallRaise;
    gift->flyTarget = target;
    scene->addChild(gift, 0, kGiftName);
  }
  // Posted after the transaction, so observers that read the store find the claim and any chest in
  // it. It is sent even without a scene.
  engine::NotificationCenter::getInstance()->postNotification(kChanged);
  showClaimed();
}
