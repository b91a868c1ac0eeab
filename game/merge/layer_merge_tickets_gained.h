// The merge game's row on the level-win popup: the level's merge tickets.
// For now an empty layer: the tickets' hand-over and their look come with the event's own work.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerMergeTicketsGained final : public engine::Layer {
 public:
  static LayerMergeTicketsGained* create() { return engine::createAutoreleased<LayerMergeTicketsGained>(); }
  const char* getTypeName() const override { return "LayerMergeTicketsGained"; }
};
