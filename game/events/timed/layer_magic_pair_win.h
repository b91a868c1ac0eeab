// The magic pair's row on the level-win popup: it adds the level's tickets.
// For now an empty layer: the tickets' hand-over and their look come with the event's own work.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerMagicPairWin final : public engine::Layer {
 public:
  static LayerMagicPairWin* create() { return engine::createAutoreleased<LayerMagicPairWin>(); }
  const char* getTypeName() const override { return "LayerMagicPairWin"; }
};
