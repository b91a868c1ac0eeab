// The popup that pays the free-coins rewards after a watched video: it stores
// the three rewards with the watch it takes as it opens, shows them, flies
// them to the coin counter and closes by itself. Added by the home scene,
// which owns it and the flights.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "game/shop/layer_free_coins.h"

class LayerFreeCoinsReward final : public engine::Layer {
 public:
  static LayerFreeCoinsReward* create();

  const char* getTypeName() const override { return "LayerFreeCoinsReward"; }

  bool init() override;

  engine::Node* getRoot() const { return root_.get(); }

  // The flights start this long after the popup opened.
  static constexpr float kFlightDelay = 1.5f;

 private:
  void flyRewards();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  // The rewards as they were when the popup opened; the popup behind rolls new ones.
  std::array<GameItem, LayerFreeCoins::kSlots> items_{};
  std::array<int, LayerFreeCoins::kSlots> counts_{};
  std::array<engine::RefPtr<engine::Node>, LayerFreeCoins::kSlots> slots_;
};
