// The popup at the end of a level-pass season: either button marks the next
// season as due and opens the pass, whose next close starts it. The home
// popup chooser adds it to the home scene, which owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

inline constexpr const char* kLevelPassSeasonEndName = "LayerClaimFarmPass";

class LayerLevelPassSeasonEnd final : public engine::Layer {
 public:
  static LayerLevelPassSeasonEnd* create();
  const char* getTypeName() const override { return "LayerLevelPassSeasonEnd"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
