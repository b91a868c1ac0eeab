// Stand-ins for three shared operations that the reward popups use and that
// are completed elsewhere: the item flight that grants on landing, the grant of
// a reward-table item and the scattered-pieces layout effect. Each keeps the
// name and arguments of the operation it stands for, so that callers switch
// over by name. ItemStoreRewards has no instances; the effect node belongs to
// the parent it is loaded into.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "game/home/item_store.h"

class ItemStoreRewards final {
 public:
  ItemStoreRewards() = delete;

  // Flies the item's icon (scaled) on parent from `from` to `to` in 1 s and
  // grants count of it with ItemStore::addItem when it lands. A flight cut
  // short (its parent removed first) grants then, once.
  static void flyItem(GameItem id, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int count,
                      float scale);
  static constexpr float kFlightSeconds = 1.0f;

  // The grant of reward tables: boosters and the lives refill as counts,
  // timers in minutes, coins, dice; an id it does not grant is logged.
  static void addItemFromReward(GameItem id, int n);
};

// Loads a layout into itself on a parent and removes itself shortly after.
class NodeLayoutTimeline final : public engine::Node {
 public:
  static NodeLayoutTimeline* create();
  const char* getTypeName() const override { return "NodeLayoutTimeline"; }

  void load(const std::string& layoutFile, engine::Node* parent);
  static constexpr float kLifeSeconds = 0.3f + 1.0f / 60.0f;
};
