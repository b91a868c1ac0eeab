// The flower sale's purchase-done popup: the offer's coins and the chosen
// items with turning lights. The delivery has granted them already; the popup
// only shows them. Owned by the scene it is added to.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

class LayerFlowerSaleComplete final : public engine::Layer {
 public:
  static LayerFlowerSaleComplete* create();
  const char* getTypeName() const override { return "LayerFlowerSaleComplete"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The offer just delivered; set by the delivery before it makes the popup.
  static inline int buyIndex = 0;

  engine::RefPtr<engine::Timeline> timeline;
  std::array<engine::Node*, 5> holders{};

 private:
  bool closing_ = false;
};
