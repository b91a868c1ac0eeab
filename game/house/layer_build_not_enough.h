// The popup for too few stars: its play button leads to the level-start popup.
// The home scene owns it.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerBuildNotEnough final : public engine::Layer {
 public:
  static constexpr int kTagClose = 0;
  static constexpr int kTagPlay = 1;
  static LayerBuildNotEnough* create();
  ~LayerBuildNotEnough() override;
  const char* getTypeName() const override { return "LayerBuildNotEnough"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  engine::RefPtr<engine::ui::Widget> playButton_;
  bool closing_ = false;
};
