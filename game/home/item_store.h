// The item store: what the player owns of every item (counts, unlimited-use
// timers, unlock levels, booster prices) and the shared reward operations.
// Every value lives in the key-value store and is read on each call; icons and
// item flights come with the home screen's work. ItemStore has no instances.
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
  // The item's icon node with its amount in a child "Text" (style and flag as the screens give them).
  static engine::Node* createItemIcon(GameItem id, int count, int style, bool flag);
  // The icon of a won reward; until the reward pictures come it is the item icon.
  static engine::Node* createRewardIcon(GameItem id, int count, int style, bool withCount, bool flag);
  // The item-fly effect of an icon towards its HUD counter: until the counters'
  // places come it moves the icon up off the popup and removes it. It grants nothing.
  static void flyItemToCounter(engine::Node* icon);
  static constexpr float kItemFlightSeconds = 0.8f;

  // One random control point of a curved flight from `from` to `to`: the
  // midpoint of the path pushed sideways, to the right of the path (Up: to the
  // left), each axis of the push scaled by its own factor 0.3..0.7.
  static engine::Vec2 randomBezierControl(const engine::Vec2& from, const engine::Vec2& to);
  static engine::Vec2 randomBezierControlUp(const engine::Vec2& from, const engine::Vec2& to);
};
