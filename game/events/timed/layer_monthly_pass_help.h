// The notice that greets a bought VIP track of the monthly pass; its button
// closes it. Owned by the scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

namespace engine {
class Timeline;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

class LayerMonthlyPassHelp final : public engine::Layer {
 public:
  static LayerMonthlyPassHelp* create();
  const char* getTypeName() const override { return "LayerMonthlyPassHelp"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
