/*
 * Keeps the orders button in step with the orders and the board. bindNode looks up the widgets and
 * starts observing the board's notice; each notice runs refresh, which loads the orders, derives
 * lock and badge from the result and, once unlocked, schedules the guide. refreshRequiredItems is
 * separate from any one button: it writes the counts on hand into the shared order list.
 */
#include "game/merge/item_order_icon.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_order.h"

namespace {

constexpr int kSlotTimeline = 3639;
constexpr int kSlotButton = 385;
constexpr int kSlotBadge = 3601;
constexpr int kSlotLock = 1567;
constexpr int kGuideActionTag = 3639;
constexpr const char* kPlateChanged = "merge_plate_data_change";
constexpr const char* kPanelName = "LayerMergeOrder";
constexpr const char* kPressSound = "bd_she_profile";

int countOf(std::int32_t family, std::int32_t level) {
  // Both family and level must match: with items (1,2), (1,2) and (1,3) on the board, countOf(1,
  // 2) is 2.
  return static_cast<int>(
      std::count_if(LayerMergeBoard::itemDatas.begin(), LayerMergeBoard::itemDatas.end(),
                    [&](const MergeItemData& d) { return d.family == family && d.level == level; }));
}

}  // namespace

ItemOrderIcon* ItemOrderIcon::create() { return engine::createAutoreleased<ItemOrderIcon>(); }

ItemOrderIcon::~ItemOrderIcon() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // The button is held by reference and may outlive the icon, while its listener captures this.
  if (button_) button_->addTouchEventListener(nullptr);
}

bool ItemOrderIcon::refreshRequiredItems() {
  if (LayerMergeBoard::itemDatas.empty() || LayerMergeOrder::datas.empty()) return false;
  bool ready = false;
  for (MergeOrderData& order : LayerMergeOrder::datas) {
    order.countA = countOf(order.familyA, order.levelA);
    order.countB = countOf(order.familyB, order.levelB);
    // The loop doesn't stop at the first ready order, because the later ones need their counts
    // updated too. Counting reserves nothing: two orders asking for the same item both count the
    // same pieces.
    ready = ready || order.isReady();
  }
  return ready;
}

void ItemOrderIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  parent_ = parent;
  // Attached to the holder, not played.
  if (holder_) timeline_ = runSlotLayoutTimeline(kSlotTimeline, holder_.get());
  if (parent_) parent_->addChild(this, 0, "ItemOrderIcon");
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder_.get(), kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  badge_ = childBySlot(button_.get(), kSlotBadge);
  lock_ = childBySlot(button_.get(), kSlotLock);
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemOrderIcon::onPlateChanged, kPlateChanged);
  refresh();
}

void ItemOrderIcon::refresh() {
  const bool ready = LayerMergeOrder::loadMergeOrders();
  // Fewer than three orders keep the button locked, and the badge then stays hidden even if an
  // order is ready.
  unlocked_ = LayerMergeOrder::getOrderCount() >= 3;
  badgeShown_ = unlocked_ && ready;
  if (button_) button_->setEnabled(unlocked_);
  if (lock_) lock_->setVisible(!unlocked_);
  if (badge_) badge_->setVisible(badgeShown_);
  if (!unlocked_ || !holder_) return;
  // Board changes can follow each other within the 0.9 second delay; stopping the earlier action
  // restarts the wait instead of stacking several guide calls.
  stopActionByTag(kGuideActionTag);
  // The action gets its own reference to the holder, so the node is still alive when the delayed
  // call passes it on.
  engine::RefPtr<engine::Node> holder = holder_;
  auto* guide = engine::Sequence::create(engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([holder] {
                                           if (LayerGuide::instance)
                                             LayerGuide::instance->tryShowMergeOrderGuide(holder.get());
                                         }));
  guide->setTag(kGuideActionTag);
  runAction(guide);
}

void ItemOrderIcon::onPlateChanged(engine::Ref*) { refresh(); }

void ItemOrderIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) open();
}

void ItemOrderIcon::open() {
  playSound(kPressSound, false);
  // The panel is added to the node given to bindNode, beside this icon and not under it.
  if (parent_) parent_->addChild(LayerMergeOrder::create(), 0, kPanelName);
}
