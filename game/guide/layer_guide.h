// The tutorial guide overlay over the play layer; hidden while no guide step runs.
// Owned by the layer it is added to.
#pragma once

#include "engine/core/layer.h"

class LayerGuide final : public engine::Layer {
 public:
  static LayerGuide* create();
  const char* getTypeName() const override { return "LayerGuide"; }
  bool init() override;
};
