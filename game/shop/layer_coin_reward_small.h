// The information popup of the level-coin perk (item 18), opened by the
// perk's timer on the home scene: a text and two buttons that both close it.
// It grants nothing and writes nothing. Owned by the parent it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class LayerCoinRewardSmall final : public engine::Layer {
 public:
  static LayerCoinRewardSmall* create();
  ~LayerCoinRewardSmall() override;
  const char* getTypeName() const override { return "LayerCoinRewardSmall"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  bool isClosing() const { return closing_; }
  engine::ui::Widget* closeButton() const { return closeButton_.get(); }
  engine::ui::Widget* confirmButton() const { return confirmButton_.get(); }

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> closeButton_;
  engine::RefPtr<engine::ui::Widget> confirmButton_;
  bool closing_ = false;
};
