// The wish wheel's collect popup, opened by the delivery of a bought bundle:
// its init pays the bundle at the current value, once per purchase, before the
// player touches anything; its OK leads to the keep-spinning popup. Owned by
// the node it is added to.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}  // namespace engine

inline constexpr const char* kWishWheelCollectName = "LayerWishWheelComplete";
inline constexpr const char* kWishWheelKeepSpinningName = "LayerWishWheelKeepSpining";

class LayerWishWheelCollect final : public engine::Layer {
 public:
  static LayerWishWheelCollect* create();
  ~LayerWishWheelCollect() override;
  const char* getTypeName() const override { return "LayerWishWheelCollect"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Widget* okButton() const { return ok_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> ok_;
  bool closing_ = false;
};
