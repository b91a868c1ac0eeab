// The twelve-building board's reward for every building: 2000 coins, one
// booster and one die, drawn and stored with the purchase; the popup shows
// them and flies them to their counters on collect; closing hands back to the
// board. Owned by the node it is added to (the board's parent).
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/home/item_store.h"

namespace engine {
class Node;
namespace ui {
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class LayerMonopolyItems final : public engine::Layer {
 public:
  static constexpr int kCoins = 2000;
  using Rewards = std::array<ItemStore::Item, 3>;
  // The building's rewards: the coins, a booster 0..5 drawn here, a die.
  static Rewards drawRewards();
  static LayerMonopolyItems* create();
  const char* getTypeName() const override { return "LayerMonopolyItems"; }
  bool init() override;
  // Shows rewards stored by the caller in the slots.
  void showRewards(const Rewards& granted);
  void onCollect(engine::Ref* sender, engine::ui::TouchEventType type);

  Rewards rewards{};
  std::array<engine::Node*, 3> slots{};
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::ui::Widget* collectButton = nullptr;
};
