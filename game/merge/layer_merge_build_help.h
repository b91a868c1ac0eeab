// The building help popup: what the buildings are about, a title and three
// texts. Opened by the building screen's help button. Owned by its parent.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerMergeBuildHelp final : public engine::Layer {
 public:
  static LayerMergeBuildHelp* create();
  const char* getTypeName() const override { return "LayerMergeBuildHelp"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Closes the popup as its close button does.
  void close();

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
