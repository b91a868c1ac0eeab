// The popup after a collected wish-wheel bundle that asks the player to keep
// spinning. Owned by the node it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}  // namespace engine

class LayerWishWheelKeepSpinning final : public engine::Layer {
 public:
  static LayerWishWheelKeepSpinning* create();
  ~LayerWishWheelKeepSpinning() override;
  const char* getTypeName() const override { return "LayerWishWheelKeepSpinning"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Widget* closeButton() const { return close_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> close_;
  bool closing_ = false;
};
