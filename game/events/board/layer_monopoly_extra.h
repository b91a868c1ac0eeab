// The twelve-building board's rules: three texts and the rules picture (or
// its text in other languages), closed by its close button. Owned by the
// board it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"

namespace engine::ui {
enum class TouchEventType;
}

class LayerMonopolyExtra final : public engine::Layer {
 public:
  static LayerMonopolyExtra* create();
  const char* getTypeName() const override { return "LayerMonopolyExtra"; }
  bool init() override;
  void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;

 private:
  bool closing_ = false;
};
