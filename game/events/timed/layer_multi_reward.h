// The popup that shows several won items at once and flies a copy of each to
// the top of the screen; it closes when the last copy lands. It stores
// nothing: its caller stores the items with their claim marks before it shows
// them. The caller adds the popup to a scene, fills it with addReward and
// calls show(); the scene owns it and the flying copies.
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

  static constexpr int kItemIds = 44;
  static constexpr float kSpacing = 120;
  static constexpr float kIconDrop = 65;

  // Adds n to the item's shown count; an id outside 0..43 is logged and ignored.
  void addReward(GameItem id, int n);
  int count(GameItem id) const;
  // Lays out an icon for every item with a count above 0 and flies them off.
  void show();

  // The place of the j-th of n icons, before the icons' own drop of 65.
  static engine::Vec2 slotPosition(int j, int n, float spacing = kSpacing);

  const std::vector<engine::RefPtr<engine::Node>>& icons() const { return icons_; }
  const std::vector<engine::RefPtr<engine::Node>>& copies() const { return copies_; }
  // Every copy has landed.
  bool landed() const { return landed_; }

 private:
  void arrived();

  std::array<int, kItemIds> counts_{};
  std::vector<engine::RefPtr<engine::Node>> icons_;
  std::vector<engine::RefPtr<engine::Node>> copies_;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Node> container_;
  engine::RefPtr<engine::Timeline> timeline_;
  int flying_ = 0;
  bool shown_ = false;
  bool landed_ = false;
};
