// A small overview popup of every item id 0..43 with its count or time left,
// in a six-column grid. Nothing in the game's flow opens it; its opener owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class LayerInfoSmall final : public engine::Layer {
 public:
  static LayerInfoSmall* create();

  const char* getTypeName() const override { return "LayerInfoSmall"; }
  bool init() override;
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // The panel the grid is in; null without the layout.
  engine::Node* panel() const { return panel_.get(); }

  static constexpr int kLastItem = 43;

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> panel_;
  bool closing_ = false;
};
