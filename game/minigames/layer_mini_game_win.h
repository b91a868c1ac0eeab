// The monkey run's row on the level-win popup.
// For now an empty layer: the tickets' hand-over and their look come with the event's own work.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerMiniGameWin final : public engine::Layer {
 public:
  static LayerMiniGameWin* create() { return engine::createAutoreleased<LayerMiniGameWin>(); }
  const char* getTypeName() const override { return "LayerMiniGameWin"; }
};
