// The shell tower's row on the level-win popup: the tickets out of 10.
// For now an empty layer: the ticket count and its bar come with the event's own work.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerShellWin final : public engine::Layer {
 public:
  static LayerShellWin* create() { return engine::createAutoreleased<LayerShellWin>(); }
  const char* getTypeName() const override { return "LayerShellWin"; }
};
