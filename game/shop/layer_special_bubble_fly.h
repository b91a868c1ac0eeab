// The fly layer of the pre-level booster that turns three board bubbles into
// special bubbles: each special bubble flies from its place in the layer's
// layout to its board bubble. The board adds it under "LayerBubbleAdd3Boosters",
// makes the change itself and removes the layer when the last flight is done.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}

class LayerSpecialBubbleFly final : public engine::Layer {
 public:
  static LayerSpecialBubbleFly* create();

  const char* getTypeName() const override { return "LayerSpecialBubbleFly"; }
  bool init() override;

  // Special bubble 0 (big bomb), 1 (water ball) or 2 (prop) flies to the point of
  // the layer; any other index does nothing.
  void flySpecialBubble(int index, const engine::Vec2& target);

  static constexpr int kSpecialBubbles = 3;

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  std::array<engine::RefPtr<engine::Node>, kSpecialBubbles> sources_;
};
