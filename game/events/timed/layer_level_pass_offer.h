// The level pass's VIP offer: the VIP rewards of the steps reached so far and
// a buy button that asks the store for the season's VIP track. Owned by the
// scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

class LayerLevelPassOffer final : public engine::Layer {
 public:
  static LayerLevelPassOffer* create();
  const char* getTypeName() const override { return "LayerLevelPassOffer"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Closing frames, the sound, and the removal 1/3 s later.
  void close();

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
