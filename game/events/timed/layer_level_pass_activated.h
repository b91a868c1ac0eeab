// The popup that greets a bought VIP track of the level pass. Its button opens
// the VIP rewards of the season's reached steps to the next claim. Owned by
// the scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

class LayerLevelPassActivated final : public engine::Layer {
 public:
  static LayerLevelPassActivated* create();
  const char* getTypeName() const override { return "LayerLevelPassActivated"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Raises "flower_vcollect_index" to 0 from -1 only: a second delivery in a
  // season never reopens rewards already claimed.
  static void openVipRewards();

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
