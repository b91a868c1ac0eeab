// The merge game's building screen. For now a plain layer that the guide opens;
// the screen comes with the merge game's own work. Owned by the node it is added to.
#pragma once

#include "engine/core/layer.h"

class LayerMergeBuild final : public engine::Layer {
 public:
  static LayerMergeBuild* create();
  const char* getTypeName() const override { return "LayerMergeBuild"; }
};
