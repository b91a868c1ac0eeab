// The orders' state: how many are open, the draws of a new set, the stored
// text and the four-hour period.
#include "game/merge/layer_merge_order.h"

#include <algorithm>
#include <charconv>

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/split_string.h"
#include "game/merge/item_order_icon.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/merge_random.h"

namespace {

constexpr const char* kDatasKey = "merge_order_datas";
constexpr const char* kEndKey = "merge_order_end";
// The shortest text one order can have: six one-digit numbers and the five separators between
// them.
constexpr std::size_t kShortestText = 11;
constexpr std::size_t kFieldsPerOrder = 6;
// Three orders of six fields, three being the smallest set that getOrderCount opens.
constexpr std::size_t kFewestPieces = 18;
constexpr int kSpecialOrder = 1;
constexpr int kLowestOrderLevel = 7;
constexpr int kUntabledLevel = 13;
constexpr int kSkippedLevel = 12;
constexpr int kLowLevels = 5;
constexpr int kOrderFamilies = 8;
constexpr int kSpecialFamilyA = 7;
constexpr int kLargestFamilyCount = 14;
// A redraw of level 12 ends after this many tries with the lowest level.
constexpr int kMostRedraws = 64;

// The pairs that open orders, the first reached one deciding their number.
struct OrderTier {
  MergeItemType family;
  int level;
  int orders;
};
// The sequence matters: a player with both 7/14 and 7/9 reached must get 7 orders, so the pair
// worth more stands first.
constexpr OrderTier kTiers[] = {{7, 14, 7}, {8, 13, 5}, {7, 9, 4}, {1, 7, 3}};

// The result lies in 0..modulo-1, given a positive modulo and a mergeRand that yields no negative
// number.
int drawBelow(int modulo) { return mergeRand() % modulo; }

// A level without a table gets the first one, so the list must not be empty.
const LayerMergeOrder::RewardTable& tableOf(int level) {
  for (const LayerMergeOrder::RewardTable& table : LayerMergeOrder::rewardTables)
    if (table.level == level) return table;
  return LayerMergeOrder::rewardTables.front();
}

// More open orders widen the choice of reward: 3 orders allow only 29, 4 allow 29 or 30, more
// allow all three. The amount is 2 for the draws 80 to 99 of 100. Reward 30 with amount 2 asks for
// level 9 + 2 + 2 - 1 = 12 of family 7 or 8.
MergeOrderData makeSpecialOrder(int orders) {
  MergeOrderData order;
  const int kinds = orders == 3 ? 1 : orders == 4 ? 2 : 3;
  order.rewardItem = MergeOrderData::kFirstSpecialItem + (kinds > 1 ? drawBelow(kinds) : 0);
  order.rewardAmount = drawBelow(100) >= 80 ? 2 : 1;
  order.familyA = kSpecialFamilyA + drawBelow(2);
  // Rewards 29, 30, 31 ask for levels 9/10, 11/12, 13/14, the higher for two items.
  order.levelA = 9 + 2 * (order.rewardItem - MergeOrderData::kFirstSpecialItem) + order.rewardAmount - 1;
  order.familyB = 1 + drawBelow(kOrderFamilies);
  order.levelB = 1 + drawBelow(kLowLevels);
  return order;
}

// The range grows with the set: 3 orders give level 7, 4 give 7 to 9, 5 give 7 to 12. The largest
// set draws from 7 to 14 and leaves out 12; its 13 is turned into 7 by generateMergeOrders, so 7
// comes up more often there.
int drawNormalLevel(int orders) {
  switch (orders) {
    case 3: return kLowestOrderLevel;
    case 4: return kLowestOrderLevel + drawBelow(3);
    case 5: return kLowestOrderLevel + drawBelow(6);
    default: break;
  }
  for (int tries = 0; tries < kMostRedraws; ++tries) {
    const int level = kLowestOrderLevel + drawBelow(8);
    if (level != kSkippedLevel) return level;
  }
  return kLowestOrderLevel;
}

// The whole piece must be one number that fits 32 bits. For "12x" from_chars stops at the x, short
// of the end, and the piece is refused.
bool readNumber(const std::string& piece, std::int32_t& value) {
  const char* end = piece.data() + piece.size();
  const auto [at, error] = std::from_chars(piece.data(), end, value);
  return error == std::errc() && at == end && !piece.empty();
}

bool isOrderReward(std::int32_t item) {
  return (item >= 0 && item <= 6) || item == ItemStore::kCoins ||
         (item >= MergeOrderData::kFirstSpecialItem && item <= MergeOrderData::kLastSpecialItem);
}

// Family 0 is what the family search falls back to; it may ask for any level.
bool isOrderItem(std::int32_t family, std::int32_t level) {
  // Must come first, as family indexes maxLevels below.
  if (family < 0 || family >= kMergeFamilyCount) return false;
  const int cap =
      family == kMergeNoItem ? kMergeLevelCount - 1 : NodeMergeItem::maxLevels[static_cast<std::size_t>(family)];
  return level >= 1 && level <= cap;
}

}  // namespace

std::vector<MergeOrderData> LayerMergeOrder::datas;

// Items and amounts pair up by position, so both lists of a row need the same length. The level-7
// row has to stay first, because tableOf falls back to it.
const std::vector<LayerMergeOrder::RewardTable> LayerMergeOrder::rewardTables = {
    {7, {2, 14, 3, 6, 5, 4}, {5, 4000, 2, 2, 2, 2}},
    {8, {2, 14, 3, 6, 5, 4, 1}, {8, 6000, 4, 3, 3, 4, 1}},
    {9, {14, 3, 6, 5, 4, 1}, {12000, 6, 5, 5, 6, 2}},
    {10, {14, 3, 6, 5, 4, 0, 1}, {15000, 8, 7, 7, 9, 2, 3}},
    {11, {14, 3, 6, 5, 4, 0, 1}, {26000, 12, 10, 10, 12, 3, 4}},
    {12, {14, 3, 6, 5, 4, 0, 1}, {40000, 24, 20, 20, 24, 5, 8}},
    {14, {14, 3, 6, 5, 4, 0, 1}, {60000, 30, 25, 25, 25, 7, 10}},
};

int LayerMergeOrder::getOrderCount() {
  for (const OrderTier& tier : kTiers)
    if (LayerMergeSet::isMergeItemUnlocked(tier.family, tier.level)) return tier.orders;
  return 0;
}

void LayerMergeOrder::fillMergeOrderByLevel(int level, MergeOrderData& order, const std::vector<int>& rewardItems,
                                            const std::vector<int>& rewardAmounts) {
  // At least 1, since the count is used as a modulo below.
  const int families = std::clamp(LayerMergeBuild::getUnlockedFamilyCount(), 1, kLargestFamilyCount);
  // The shorter list sets the bound, so one index is valid in both; with no candidates the order
  // keeps the reward it came with.
  const std::size_t candidates = std::min(rewardItems.size(), rewardAmounts.size());
  if (candidates > 0) {
    const auto k = static_cast<std::size_t>(drawBelow(static_cast<int>(candidates)));
    order.rewardItem = rewardItems[k];
    order.rewardAmount = rewardAmounts[k];
  }
  // The search starts at a random family and wraps around: with 5 families and start 3 it tries 4,
  // 5, 1, 2, 3.
  const int start = drawBelow(families);
  auto familyAt = [&](int j) { return (start + j) % families + 1; };
  order.familyA = kMergeNoItem;
  for (int j = 0; j < families && order.familyA == kMergeNoItem; ++j)
    if (LayerMergeSet::isMergeItemUnlocked(familyAt(j), level)) order.familyA = familyAt(j);
  // If no family has reached the level, the first one whose line goes that high is taken. If that
  // fails too, familyA stays kMergeNoItem, which isOrderItem accepts when the set is read back.
  for (int j = 0; j < families && order.familyA == kMergeNoItem; ++j)
    if (NodeMergeItem::maxLevels[static_cast<std::size_t>(familyAt(j))] >= level) order.familyA = familyAt(j);
  order.levelA = level;
  order.familyB = 1 + drawBelow(families);
  order.levelB = 1 + drawBelow(kLowLevels);
}

// With no tier reached nothing is drawn and the orders in memory stay as they are. Otherwise the
// set is replaced, with the second order always the special one.
bool LayerMergeOrder::generateMergeOrders() {
  const int orders = getOrderCount();
  if (orders > 0) {
    datas.clear();
    for (int i = 0; i < orders; ++i) {
      if (i == kSpecialOrder) {
        datas.push_back(makeSpecialOrder(orders));
        continue;
      }
      MergeOrderData order;
      int level = drawNormalLevel(orders);
      // No table for level 13: such an order is a level-7 one.
      if (level == kUntabledLevel) level = kLowestOrderLevel;
      const RewardTable& table = tableOf(level);
      fillMergeOrderByLevel(level, order, table.items, table.amounts);
      datas.push_back(order);
    }
  }
  if (!datas.empty()) engine::KeyValueStore::getInstance()->setStringForKey(kDatasKey, formatOrders(datas));
  return ItemOrderIcon::refreshRequiredItems();
}

// The on-hand counts are not stored, so a parsed order starts with them at 0. A special order may
// read "29*1*7*9*3*2": reward 29 once, for family 7 level 9 and family 3 level 2. parseOrders
// relies on this field sequence.
std::string LayerMergeOrder::formatOrders(const std::vector<MergeOrderData>& orders) {
  std::string text;
  for (const MergeOrderData& o : orders) {
    for (const std::int32_t field : {o.rewardItem, o.rewardAmount, o.familyA, o.levelA, o.familyB, o.levelB}) {
      if (!text.empty()) text += '*';
      text += std::to_string(field);
    }
  }
  return text;
}

bool LayerMergeOrder::parseOrders(const std::string& text, std::vector<MergeOrderData>& orders) {
  if (text.size() < kShortestText) return false;
  const std::vector<std::string> pieces = splitString(text, "*", false);
  if (pieces.size() < kFewestPieces) return false;
  // Collected apart from the caller's list, so one bad order rejects the whole text without
  // leaving half a set behind.
  std::vector<MergeOrderData> read;
  // Only full groups of six are read; of 20 pieces the last two are ignored.
  for (std::size_t first = 0; first + kFieldsPerOrder <= pieces.size(); first += kFieldsPerOrder) {
    std::int32_t f[kFieldsPerOrder] = {};
    for (std::size_t i = 0; i < kFieldsPerOrder; ++i) {
      if (!readNumber(pieces[first + i], f[i])) {
        ENGINE_LOG_WARN("merge orders: stored piece %zu is no number, the stored set is not used", first + i);
        return false;
      }
    }
    MergeOrderData order;
    order.rewardItem = f[0];
    order.rewardAmount = f[1];
    order.familyA = f[2];
    order.levelA = f[3];
    order.familyB = f[4];
    order.levelB = f[5];
    if (!isOrderReward(order.rewardItem) || order.rewardAmount < 1 || !isOrderItem(order.familyA, order.levelA) ||
        !isOrderItem(order.familyB, order.levelB)) {
      ENGINE_LOG_WARN("merge orders: stored order %zu is no order the game draws, the stored set is not used",
                      first / kFieldsPerOrder);
      return false;
    }
    read.push_back(order);
  }
  orders = std::move(read);
  return true;
}

// The period is checked first, because a period that ran out makes the stored set stale however
// well it parses. When the text is unusable, orders still in memory are kept, and a new set is
// drawn only if there are none.
bool LayerMergeOrder::loadMergeOrders() {
  if (getRefreshSecondsLeft() == -1) return generateMergeOrders();
  std::vector<MergeOrderData> read;
  if (parseOrders(engine::KeyValueStore::getInstance()->getStringForKey(kDatasKey, ""), read)) datas = std::move(read);
  if (datas.empty()) return generateMergeOrders();
  return ItemOrderIcon::refreshRequiredItems();
}

// Reading can also write: when the period is over, a new end is stored and -1 returned. The next
// call then finds a running period, so a caller must act on the -1 it gets.
int LayerMergeOrder::getRefreshSecondsLeft() {
  auto* store = engine::KeyValueStore::getInstance();
  const std::int64_t end = store->getIntegerForKey(kEndKey, 0);
  const std::int64_t now = getNowSecs();
  const std::int64_t left = end - now;
  // More than a full period left means the clock was set back; with 15000 seconds left, a new
  // period starts instead of a longer wait.
  if (end != 0 && left > 0 && left <= kPeriodSeconds) return static_cast<int>(left);
  store->setIntegerForKey(kEndKey, static_cast<int>(now + kPeriodSeconds));
  return -1;
}

// An end of 0 counts as no running period, so the next loadMergeOrders starts one and calls for a
// new set.
void LayerMergeOrder::resetEvent() {
  auto* store = engine::KeyValueStore::getInstance();
  store->setStringForKey(kDatasKey, "");
  store->setIntegerForKey(kEndKey, 0);
  // The last run's orders go from memory too: a new run starts with none.
  datas.clear();
}
