// The merge orders: two items to hand in for a reward, drawn from fixed tables
// by how far the player has merged, stored as "merge_order_datas" and replaced
// every four hours ("merge_order_end"), or at once for coins. The panel lists
// the orders with the items on hand, their claim buttons, the paid refresh and
// the countdown. The list is static; the panel is owned by the merge panel it
// is added to under "LayerMergeOrder".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"
#include "game/merge/node_merge_item.h"

class NodeMergeOrderRow;

// One order: the reward, the two items asked for, and how many of each are on hand.
struct MergeOrderData {
  std::int32_t rewardItem = 0;
  std::int32_t rewardAmount = 0;
  std::int32_t familyA = 0;
  std::int32_t familyB = 0;
  std::int32_t levelA = 0;
  std::int32_t levelB = 0;
  std::int32_t countA = 0;
  std::int32_t countB = 0;

  bool isReady() const { return countA >= 1 && countB >= 1; }
  bool isSpecial() const { return rewardItem >= kFirstSpecialItem && rewardItem <= kLastSpecialItem; }

  // The order rewards 29..31 are the special family's levels 1..3.
  static constexpr GameItem kFirstSpecialItem = 29;
  static constexpr GameItem kLastSpecialItem = 31;
};

class LayerMergeOrder final : public engine::Layer {
 public:
  static std::vector<MergeOrderData> datas;

  static constexpr int kMaxOrders = 7;
  static constexpr int kPeriodSeconds = 14400;
  static constexpr int kRefreshPrice = 500;

  // 7, 5, 4, 3 or 0 open orders by the pairs reached, the first that holds.
  static int getOrderCount();
  // A new set: drawn, stored, counted against the items on hand; true when one is ready.
  static bool generateMergeOrders();
  // One normal order of item level `level` from a reward table.
  static void fillMergeOrderByLevel(int level, MergeOrderData& order, const std::vector<int>& rewardItems,
                                    const std::vector<int>& rewardAmounts);
  // The stored set, or a new one when the period ran out or none is usable.
  static bool loadMergeOrders();
  // Seconds left of the order period; -1 when a new period has just been started.
  static int getRefreshSecondsLeft();
  // "merge_order_datas" empty, "merge_order_end" 0.
  static void resetEvent();

  // The stored form: six numbers an order, joined by "*".
  static std::string formatOrders(const std::vector<MergeOrderData>& orders);
  // False, and orders untouched, for a text the store must not be read from:
  // too short, too few pieces, or any order that is no order the game draws.
  static bool parseOrders(const std::string& text, std::vector<MergeOrderData>& orders);

  // The reward tables by the level of item A (7..12 and 14): (item, amount) candidates.
  struct RewardTable {
    int level;
    std::vector<int> items;
    std::vector<int> amounts;
  };
  static const std::vector<RewardTable> rewardTables;

  // The panel.
  static LayerMergeOrder* create();
  ~LayerMergeOrder() override;
  const char* getTypeName() const override { return "LayerMergeOrder"; }
  bool init() override;
  void refresh();
  void onTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // What a release of the button of that tag does: 0 close, 1 refresh, 2..8 hand in order tag - 2.
  void press(int tag);

  static constexpr int kTagClose = 0;
  static constexpr int kTagRefresh = 1;
  static constexpr int kTagFirstOrder = 2;

  engine::Node* getRowHolder(int k) const { return holders_[static_cast<std::size_t>(k)]; }
  NodeMergeOrderRow* getRow(int k) const { return rows_[static_cast<std::size_t>(k)]; }
  engine::ui::Text* getCountdown() const { return countdown_; }

 private:
  void close(const char* sound);

  std::array<engine::Node*, kMaxOrders> holders_{};
  std::array<NodeMergeOrderRow*, kMaxOrders> rows_{};
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::ScrollView> scroll_;
  engine::ui::Widget* closeButton_ = nullptr;
  engine::Node* root_ = nullptr;
  engine::ui::Widget* refreshButton_ = nullptr;
  engine::ui::Text* countdown_ = nullptr;
  bool closing_ = false;
};
