/*
 * Shows one open order in widgets found in a given holder, and pays its reward on request. The row
 * stores an index into LayerMergeOrder::datas and resolves it through getOrder() each time, so a
 * replaced list does not leave it with a stale pointer. bindNode() comes first and draws no order
 * data; refresh() then fills the widgets or hides the holder when the index has no order.
 * claimMergeOrderReward() grants first and animates afterwards, with the flying icon belonging to
 * the scene.
 */
#include "game/merge/node_merge_order_row.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_order.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotRow = 3637;
constexpr int kSlotClaim = 2424;
constexpr int kSlotSpriteA = 3644;
constexpr int kSlotSpriteB = 57;
constexpr int kSlotCountA = 3646;
constexpr int kSlotCountB = 3647;
constexpr int kSlotReward = 932;
constexpr int kReadyText = 437;
constexpr int kNotReadyText = 443;
constexpr int kIconZ = 10;
constexpr float kStartDelay = 0.01f;
constexpr float kTallRaise = 160;
const engine::Vec2 kTargetOffset(-84, 0);
const engine::Color4B kHeldColour(0, 65, 255, 255);
const engine::Color4B kMissingColour(255, 0, 0, 255);
constexpr const char* kFlightSound = "bd_bea_restless";

// One on hand is enough for the held colour: 0 is drawn in red, 1 and above in blue.
void showCount(engine::ui::Text* text, int count) {
  if (!text) return;
  text->setString(std::to_string(count));
  text->setTextColor(count >= 1 ? kHeldColour : kMissingColour);
}

}  // namespace

NodeMergeOrderRow* NodeMergeOrderRow::create() { return engine::createAutoreleased<NodeMergeOrderRow>(); }

MergeOrderData* NodeMergeOrderRow::getOrder() const {
  // Covers -1 for no order and an index past the end after the list has shrunk. The sign is tested
  // before the cast, which would turn -1 into a huge number.
  if (order_ < 0 || static_cast<std::size_t>(order_) >= LayerMergeOrder::datas.size()) return nullptr;
  return &LayerMergeOrder::datas[static_cast<std::size_t>(order_)];
}

void NodeMergeOrderRow::bindNode(engine::Node* holder, int order) {
  // The holder and the widgets below are plain pointers. The row becomes the holder's child, so it
  // normally lives no longer than they do.
  holder_ = holder;
  order_ = order;
  if (holder_) holder_->addChild(this, 0, getNameById(kSlotRow));
  claimButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder_, kSlotClaim));
  claimLabel_ = claimButton_ ? claimButton_->getChildByName<engine::ui::Text>("Text") : nullptr;
  spriteA_ = dynamic_cast<engine::Sprite*>(childBySlot(holder_, kSlotSpriteA));
  spriteB_ = dynamic_cast<engine::Sprite*>(childBySlot(holder_, kSlotSpriteB));
  countA_ = dynamic_cast<engine::ui::Text*>(childBySlot(holder_, kSlotCountA));
  countB_ = dynamic_cast<engine::ui::Text*>(childBySlot(holder_, kSlotCountB));
  rewardHolder_ = childBySlot(holder_, kSlotReward);
}

void NodeMergeOrderRow::refresh() {
  if (!holder_) return;
  const MergeOrderData* order = getOrder();
  // Set in both directions, so a row hidden for lack of an order reappears once its index has one
  // again.
  holder_->setVisible(order != nullptr);
  if (!order) return;
  showCount(countA_, order->countA);
  showCount(countB_, order->countB);
  setLocalizedText(claimLabel_, order->isReady() ? kReadyText : kNotReadyText);
  if (spriteA_) spriteA_->setSpriteFrame(NodeMergeItem::getMergeItemImage(order->familyA, order->levelA));
  if (spriteB_) spriteB_->setSpriteFrame(NodeMergeItem::getMergeItemImage(order->familyB, order->levelB));
  if (rewardHolder_) {
    // Old icons go first; otherwise each refresh would lay another icon over the last.
    rewardHolder_->removeAllChildren();
    if (engine::Node* icon = ItemStore::createItemIcon(order->rewardItem, order->rewardAmount, kIconYOffset, false))
      rewardHolder_->addChild(icon);
  }
}

void NodeMergeOrderRow::claimMergeOrderReward() {
  // Readiness is not tested here and the order stays in the list, so the caller must check before
  // the call and retire the order afterwards.
  const MergeOrderData* order = getOrder();
  if (!order) return;
  // Copied out of the list entry, so nothing below depends on the order pointer once items are
  // being granted.
  const GameItem item = order->rewardItem;
  const int amount = order->rewardAmount;
  const bool special = order->isSpecial();
  // Granted here, at the hand-in: the flight below only shows the reward, so
  // leaving the scene while it flies loses nothing.
  if (special) {
    // A special reward is also placed on the board as magic stones, one per unit. Its level counts
    // from the first special id: kFirstSpecialItem gives level 1, the next id level 2. A stone
    // that finds no cell is logged and the loop goes on.
    LayerMergeBoard* board = LayerMergeBoard::instance;
    for (int i = 0; i < amount; ++i)
      if (!board || !board->addMergeBoardItem(kMergeMagicStone, item - (MergeOrderData::kFirstSpecialItem - 1)))
        ENGINE_LOG_WARN("merge orders: no free cell for special item %d", item);
  }
  ItemStore::addItem(item, amount);
  ENGINE_LOG_INFO("merge orders: order %d handed in, item %d x %d granted", order_, item, amount);

  SceneMerge* scene = LayerMergeBoard::instance ? LayerMergeBoard::instance->getScene() : nullptr;
  // The reward is already granted, so a board without a scene just means no flight.
  if (!scene) return;
  const engine::Vec2 start =
      scene->convertToNodeSpace(rewardHolder_ ? rewardHolder_->convertToWorldSpace(engine::Vec2()) : engine::Vec2());
  // The target is the coin holder's position moved 84 to the left, and 160 higher on a tall
  // screen: a holder at (600, 1000) gives (516, 1160).
  engine::Vec2 target =
      (scene->getCoinHolder() ? scene->getCoinHolder()->getPosition() : engine::Vec2()) + kTargetOffset;
  if (isTallScreen()) target.y += kTallRaise;
  // Coins have their own flight, so the single-icon path below serves the other items.
  if (item == ItemStore::kCoins) {
    ItemCoins::showCoinFlight(scene, start, target, 0);
    return;
  }
  engine::Node* icon = ItemStore::createItemIcon(item, amount, kIconYOffset, false);
  if (!icon) return;
  scene->addChild(icon, kIconZ);
  icon->setPosition(start);
  // Hidden until the short delay has passed, so the icon appears together with its sound.
  icon->setVisible(false);
  engine::BezierConfig curve;
  curve.controlPoint1 = ItemStore::randomBezierControl(start, target);
  curve.controlPoint2 = ItemStore::randomBezierControl(start, target);
  curve.endPosition = target;
  // Moving and shrinking run side by side for kFlightSeconds, then the icon removes itself. No
  // action captures the row, so the row may be destroyed during the flight.
  icon->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                           engine::CallFunc::create([] { playSound(kFlightSound, false); }),
                                           engine::Show::create(),
                                           engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, curve),
                                                                 engine::ScaleTo::create(kFlightSeconds, kFlightScale)),
                                           engine::RemoveSelf::create()));
}
