// The lightning strike layer: a flash at a point of the board and a short shake
// of the whole board. The play layer adds it under "LayerBubbleLightning" for the
// lightning booster and the boss's strikes, and owns it through the scene graph.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
}

class NodeLightningEffect final : public engine::Layer {
 public:
  static NodeLightningEffect* create();

  const char* getTypeName() const override { return "NodeLightningEffect"; }

  // The opening sound and the layer's own layout, played once.
  bool init() override;
  // Puts the board back in place when the layer goes during a shake.
  void onExit() override;

  // A flash at the point (in the board's coordinates) and the board's shake,
  // which starts again from its first step when a shake is running.
  void playLightningAt(const engine::Vec2& point);

  // The board layer the strikes shake; the board that plays them hands it. Null shakes nothing.
  engine::Node* shakenLayer = nullptr;

  static constexpr int kShakeSteps = 30;
  static constexpr float kShakeStepSeconds = 1.0f / 12.0f;
  // The shake moves the board up to this many points either way.
  static constexpr int kShakeRange = 20;

 private:
  void shakeStep();
  void endShake();

  engine::RefPtr<engine::Timeline> timeline_;
  bool shaking_ = false;
};
