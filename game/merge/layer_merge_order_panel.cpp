// The orders panel: its rows laid out for the open orders, the countdown of
// the order period, and the close, paid refresh and hand-in buttons.
#include <string>

#include "engine/actions/actions.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_coins.h"
#include "game/merge/item_order_icon.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_order.h"
#include "game/merge/layer_merge_storage.h"
#include "game/merge/layer_merge_store.h"
#include "game/merge/merge_layouts.h"
#include "game/merge/merge_popups.h"
#include "game/merge/node_merge_order_row.h"
#include "game/merge/node_merge_tip_flat.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotLayout = 3623;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotClose = 290;
constexpr int kSlotRefresh = 2220;
constexpr int kSlotHeading = 1080;
constexpr int kSlotHint = 2340;
constexpr int kSlotCountdown = 904;
constexpr int kSlotScroll = 323;
constexpr int kSlotHolderPrefix = 3593;
constexpr int kRefreshText = 442;
constexpr int kHeadingText = 439;
constexpr int kHintText = 441;
constexpr int kTitleText = 440;
constexpr int kFullBoardText = 423;
constexpr int kOpenLastFrame = 20;
constexpr float kTopRowY = 1338;
constexpr float kRowPitch = 204.18f;
constexpr float kInnerMargin = 22;
constexpr float kGuideDelay = 1.0f / 3.0f;
constexpr const char* kTickKey = "merge_order_tick";
constexpr const char* kOpenSound = "bd_hom_ring";
constexpr const char* kRefusedSound = "bd_bla_object";
constexpr const char* kPressSound = "bd_she_profile";
constexpr const char* kStoreName = "LayerMergeStore";

// Where a handed-in item was taken from.
enum class TakenFrom { Nowhere, Board, Storage };

// One item handed in: from the board when it holds one outside a bubble, else
// from the storage, which is noted, as the board's owned list does not see it.
TakenFrom handIn(std::int32_t family, std::int32_t level) {
  LayerMergeBoard* board = LayerMergeBoard::instance;
  if (board && board->removeMergeBoardItem(family, level)) return TakenFrom::Board;
  return LayerMergeStorage::removeStoredItem(family, level) ? TakenFrom::Storage : TakenFrom::Nowhere;
}

// An item taken for an order that could not be handed in whole goes back where
// it came from (a board item to the first free cell, which it has just left).
void giveBack(std::int32_t family, std::int32_t level, TakenFrom from) {
  LayerMergeBoard* board = LayerMergeBoard::instance;
  if (from == TakenFrom::Board && board) board->addMergeBoardItem(family, level);
  if (from == TakenFrom::Storage) LayerMergeStorage::storeItem(family, level);
}

}  // namespace

LayerMergeOrder* LayerMergeOrder::create() { return engine::createAutoreleased<LayerMergeOrder>(); }

LayerMergeOrder::~LayerMergeOrder() { unschedule(kTickKey); }

bool LayerMergeOrder::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  engine::Node* panel = findBySlots(root_, {kSlotPanelHolder, kSlotPanel});
  const MergeTouchHandler handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) {
    onTouch(sender, type);
  };
  closeButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotClose));
  wireMergeButton(closeButton_, kTagClose, handler);
  refreshButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotRefresh));
  if (wireMergeButton(refreshButton_, kTagRefresh, handler))
    setLocalizedText(refreshButton_->getChildByName<engine::ui::Text>("Text"), kRefreshText);
  setLocalizedText(dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotHeading)), kHeadingText);
  setLocalizedText(dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotHint)), kHintText);
  setPopupTitle(panel, kTitleText);
  countdown_ = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotCountdown));
  scroll_ = dynamic_cast<engine::ui::ScrollView*>(childBySlot(panel, kSlotScroll));
  if (scroll_) scroll_->setScrollBarWidth(0);
  const std::string prefix = getNameById(kSlotHolderPrefix);
  for (int k = 0; k < kMaxOrders; ++k) {
    engine::Node* holder = scroll_ ? scroll_->getChildByName(prefix + std::to_string(k)) : nullptr;
    holders_[static_cast<std::size_t>(k)] = holder;
    NodeMergeOrderRow* row = NodeMergeOrderRow::create();
    rows_[static_cast<std::size_t>(k)] = row;
    if (holder)
      row->bindNode(holder, -1);
    else
      addChild(row);
    wireMergeButton(row->getClaimButton(), kTagFirstOrder + k, handler);
  }
  schedule([this](float dt) { onTick(dt); }, 1.0f, kTickKey);
  refresh();
  engine::Node* second = holders_[1];
  runAction(engine::Sequence::create(engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([second] {
                                       if (LayerGuide::instance && second)
                                         LayerGuide::instance->tryShowMergeOrderGuideStep2(second);
                                     })));
  return true;
}

void LayerMergeOrder::refresh() {
  const int orders = getOrderCount();
  const int left = getRefreshSecondsLeft();
  if (scroll_) {
    const float pitch =
        holders_[0] && holders_[1] ? holders_[0]->getPositionY() - holders_[1]->getPositionY() : kRowPitch;
    scroll_->setInnerContainerSize(
        engine::Size(scroll_->getInnerContainerSize().width, pitch * static_cast<float>(orders) + kInnerMargin));
  }
  if (left == -1) generateMergeOrders();
  for (int k = 0; k < kMaxOrders; ++k) {
    if (engine::Node* holder = holders_[static_cast<std::size_t>(k)])
      holder->setPositionY(kTopRowY - kRowPitch * static_cast<float>(kMaxOrders - orders) -
                           kRowPitch * static_cast<float>(k));
    NodeMergeOrderRow* row = rows_[static_cast<std::size_t>(k)];
    row->setOrder(static_cast<std::size_t>(k) < datas.size() ? k : -1);
    row->refresh();
  }
  if (countdown_) countdown_->setString(formatCountdown(left == -1 ? kPeriodSeconds : left));
}

void LayerMergeOrder::onTick(float) {
  const int left = getRefreshSecondsLeft();
  if (left == -1) {
    // The period ran out: a new set, drawn and shown with the new countdown.
    generateMergeOrders();
    refresh();
    return;
  }
  if (countdown_) countdown_->setString(formatCountdown(left));
}

void LayerMergeOrder::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  if (auto* button = dynamic_cast<engine::Node*>(sender)) press(button->getTag());
}

void LayerMergeOrder::close(const char* sound) {
  if (closing_) return;
  closing_ = true;
  closeMergePopup(this, timeline_.get(), sound);
}

void LayerMergeOrder::press(int tag) {
  if (closing_) return;
  if (tag == kTagClose) {
    close(kOpenSound);
    return;
  }
  playSound(kPressSound, false);
  if (tag == kTagRefresh) {
    if (ItemCoins::getCoins() < kRefreshPrice) {
      SceneMerge* scene = LayerMergeBoard::instance ? LayerMergeBoard::instance->getScene() : nullptr;
      if (scene && !scene->getChildByName(kStoreName)) scene->addChild(LayerMergeStore::create(), 0, kStoreName);
      return;
    }
    ItemCoins::addCoins(-kRefreshPrice);
    generateMergeOrders();
    refresh();
    return;
  }
  const int k = tag - kTagFirstOrder;
  if (k < 0 || k >= kMaxOrders || static_cast<std::size_t>(k) >= datas.size()) return;
  if (getRefreshSecondsLeft() == -1) {
    // The period ran out since the last tick: the order pressed on is gone, and
    // a set drawn during the hand-in would pay another order's reward.
    generateMergeOrders();
    refresh();
    return;
  }
  const MergeOrderData order = datas[static_cast<std::size_t>(k)];
  if (!order.isReady()) {
    close(kRefusedSound);
    return;
  }
  LayerMergeBoard* board = LayerMergeBoard::instance;
  if (order.isSpecial() && (!board || !board->hasFreeCells(order.rewardAmount))) {
    NodeMergeTipFlat::showFlatTip(getStringById(kFullBoardText));
    return;
  }
  // The handed-in items, the saved board and the reward in one store step.
  engine::KeyValueStore::getInstance()->transaction([&] {
    // Both items or neither: counts read from a list the storage changed behind
    // (or an order asking the same item twice) must not cost the player an item.
    const TakenFrom fromA = handIn(order.familyA, order.levelA);
    const TakenFrom fromB = fromA == TakenFrom::Nowhere ? TakenFrom::Nowhere : handIn(order.familyB, order.levelB);
    if (fromB == TakenFrom::Nowhere) {
      giveBack(order.familyA, order.levelA, fromA);
      ENGINE_LOG_WARN("merge orders: order %d counted items that are not on hand; nothing taken, nothing granted", k);
      if (board) board->saveMergeBoard();
      ItemOrderIcon::refreshRequiredItems();
      refresh();
      return;
    }
    // The owned list as the board and the storage now are, and every order recounted.
    if (board && (fromA == TakenFrom::Storage || fromB == TakenFrom::Storage)) board->saveMergeBoard();
    ItemOrderIcon::refreshRequiredItems();
    NodeMergeOrderRow* row = rows_[static_cast<std::size_t>(k)];
    row->refresh();
    row->claimMergeOrderReward();
  });
}
