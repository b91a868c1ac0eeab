// The Dream Dash offer: a bought dice pack's rewards. For now a plain layer that
// notes which offer it shows; its layout comes with the event's own work. Owned
// by the scene that shows it.
#pragma once

#include "engine/core/layer.h"

class LayerDreamDashOffer final : public engine::Layer {
 public:
  static LayerDreamDashOffer* create();
  const char* getTypeName() const override { return "LayerDreamDashOffer"; }
  // Shows the reward slots of offer 0, 1 or 2.
  void show(int offer);
  int shownOffer = -1;
};
