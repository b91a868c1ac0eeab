// The merge shop popup. For now it shows its name and closes on a touch; the
// shop's goods come with the shop's own work. Owned by its parent.
#pragma once

#include "engine/core/layer.h"

class LayerMergeStore final : public engine::Layer {
 public:
  static LayerMergeStore* create();
  const char* getTypeName() const override { return "LayerMergeStore"; }
  bool init() override;
};
