// The popup that shows several won items at once, flies a copy of each to the
// top of the screen and grants them all when the last copy lands. The items
// are granted exactly once: at that landing or, when the popup leaves its
// scene before it, as it goes. The caller adds the popup to a scene, fills it
// with addReward and calls show(); the scene owns it and the flying copies.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "game/home/item_store.h"

namespace engine {
class Timeline;
}

class LayerMultiReward final : public engine::Layer {
 public:
  static LayerMultiReward* create();
  const char* getTypeName() const override { return "LayerMultiReward"; }
  bool init() override;
  void onExit() override;

  static constexpr int kItemIds = 44;
  static constexpr float kSpacing = 120;
  static constexpr float kIconDrop = 65;

  // Adds n to the item's count; an id outside 0..43 is logged and ignored.
  void addReward(GameItem id, int n);
  int count(GameItem id) const;
  // Lays out an icon for every item with a count above 0 and flies them off.
  void show();

  // The place of the j-th of n icons, before the icons' own drop of 65.
  static engine::Vec2 slotPosition(int j, int n, float spacing = kSpacing);

  const std::vector<engine::RefPtr<engine::Node>>& icons() const { return icons_; }
  const std::vector<engine::RefPtr<engine::Node>>& copies() const { return copies_; }
  bool granted() const { return granted_; }

 private:
  void arrived();
  void grant();

  std::array<int, kItemIds> counts_{};
  std::vector<engine::RefPtr<engine::Node>> icons_;
  std::vector<engine::RefPtr<engine::Node>> copies_;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Node> container_;
  engine::RefPtr<engine::Timeline> timeline_;
  int flying_ = 0;
  bool shown_ = false;
  bool granted_ = false;
};
