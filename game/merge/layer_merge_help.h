// The merge help popup: what the merge game is about, opened by the merge
// scene at the first visit and by its help button. On close the board offers
// the next guide step. Owned by the scene it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerMergeHelp final : public engine::Layer {
 public:
  static LayerMergeHelp* create();
  const char* getTypeName() const override { return "LayerMergeHelp"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  bool closing_ = false;
};
