// The item store: what the player owns of every item (counts, unlimited-use
// timers, unlock levels, booster prices) and the shared reward operations.
// Every value lives in the key-value store and is read on each call. The icons
// it makes belong to whoever adds them. ItemStore has no instances.
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}

// An item id shared by the whole game; -1 is no item.
using GameItem = std::int32_t;

class ItemStore final {
 public:
  ItemStore() = delete;

  static constexpr GameItem kNoItem = -1;
  static constexpr GameItem kCoins = 14;

  // The owned count ("booster_count<id>", default 3, 0 for the perks); id 14 answers the coins.
  static int getCount(GameItem id);
  // Grants (or, with n below 0, spends) n of an item: coins, timers in minutes,
  // the four perks at once, or a count that never goes below 0, with its notices.
  static void addItem(GameItem id, int n);
  // The grant of reward tables and chests: boosters 0..6, 15, coins, the board
  // dice (17) and unlimited lives (16, in minutes as addItem) through addItem,
  // the timers 7..10 and 18 in minutes; every other id is logged and not granted.
  static void addItemFromReward(GameItem id, int n);
  // Extends a timer ("unlimitied_booster_end_time<id>") by seconds, from now when it has run out.
  static void addUnlimitedTime(GameItem id, int seconds);
  // Boosters 3..6 read their timers 7..10; 0, 2, 11 and 42 are also free on the level that introduces them.
  static bool isUnlimitedActive(GameItem id);
  static int getUnlimitedSecondsLeft(GameItem id);
  static bool isItemUnlocked(GameItem id);
  // The level from which a booster can be used; 0 for items without one.
  static int getUnlockLevel(GameItem id);
  // The coin price of one booster on the current level; 0 for items without a price.
  static int getBoosterPrice(GameItem id);
  // An item and its amount, handed around as one value.
  struct Item {
    GameItem id = kNoItem;
    int count = 0;
  };

  // The icon of an item from its layout, with its amount in the plain label
  // "Text" and the bitmap-font label (raised by yOffset; bitmapLabel picks the
  // one shown). -1 gives an empty node; ids without an icon and a layout that
  // does not load give null. Not yet added to a parent.
  static engine::Node* createItemIcon(GameItem id, int count, int yOffset, bool bitmapLabel);
  // The frames keep an empty node in their holder for an id without an icon;
  // null only when the frame's own layout is missing.
  // The icon in the count frame (looping); showAmount false hides its amount.
  static engine::Node* createCountIcon(GameItem id, int count, int yOffset, bool showAmount);
  // The icon in the reward frame, whose light turns once every 10 s; bitmapLabel
  // alone decides which amount label is seen.
  static engine::Node* createRewardIcon(GameItem id, int count, int yOffset, bool showAmount, bool bitmapLabel);
  static engine::Node* createRewardIconSpinning(const Item& item, int yOffset, bool bitmapLabel);

  // How long an item's icon flies (1 s, along a random curve).
  static constexpr float kItemFlightSeconds = 1.0f;
  // A claim's item: granted at once (inside the caller's store transaction,
  // with its mark), then shown flying.
  static void addItemAndFly(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                            int count, float scale);
  // The same flight for an item its caller has granted already: it grants nothing.
  static void showItemFlight(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                             int count, float scale);

  // One random control point of a curved flight from `from` to `to`: the
  // midpoint of the path pushed sideways, to the right of the path (Up: to the
  // left), each axis of the push scaled by its own factor 0.3..0.7.
  static engine::Vec2 randomBezierControl(const engine::Vec2& from, const engine::Vec2& to);
  static engine::Vec2 randomBezierControlUp(const engine::Vec2& from, const engine::Vec2& to);

 private:
  static void flyItemIcon(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                          int count, float scale);
};
