// The fly layer of the glowworm booster: elves fly from the layer's layout to
// board bubbles. The board adds it under "LayerBubbleAddGlowworm", gives the
// bubbles their elves itself and removes the layer after the last flight.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}

class LayerElfFlyEffect final : public engine::Layer {
 public:
  static LayerElfFlyEffect* create();

  const char* getTypeName() const override { return "LayerElfFlyEffect"; }
  bool init() override;

  // One elf flies to the point of the layer and lands there.
  void flyElfTo(const engine::Vec2& target);

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> source_;
};
