// The Asia Journey's row on the level-win popup: the level's stars become the event's tickets.
// For now an empty layer: the tickets and their look come with the event's own work.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerAsiaJourneyBuildingUpgrade final : public engine::Layer {
 public:
  static LayerAsiaJourneyBuildingUpgrade* create() { return engine::createAutoreleased<LayerAsiaJourneyBuildingUpgrade>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyBuildingUpgrade"; }
};
