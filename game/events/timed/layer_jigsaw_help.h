// The jigsaw's rules: how tickets become dice, what the faces pay and the
// chests of the picture. Its close shows the 3D die again. Owned by the node
// it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerJigsawHelp final : public engine::Layer {
 public:
  static LayerJigsawHelp* create();
  const char* getTypeName() const override { return "LayerJigsawHelp"; }
  bool init() override;
  ~LayerJigsawHelp() override;

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Widget* closeButton() const { return close_.get(); }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> close_;
  bool closing_ = false;
};
