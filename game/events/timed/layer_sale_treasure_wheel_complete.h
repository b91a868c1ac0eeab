// The treasure wheel's result: it shows the coins and items the spin paid as
// it started; its button posts "treasure_wheel_claimed" as it goes.
// Owned by the scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

class LayerSaleTreasureWheelComplete final : public engine::Layer {
 public:
  static LayerSaleTreasureWheelComplete* create();
  const char* getTypeName() const override { return "LayerSaleTreasureWheelComplete"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Closing frames, the closing sound and the removal 1/3 s later, once.
  void close();

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
