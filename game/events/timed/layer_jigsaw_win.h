// The jigsaw's row on the level-win popup: the won stars become jigsaw tickets, 10 to a die.
// For now an empty layer: the tickets, dice and their look come with the event's own work.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerJigsawWin final : public engine::Layer {
 public:
  static LayerJigsawWin* create() { return engine::createAutoreleased<LayerJigsawWin>(); }
  const char* getTypeName() const override { return "LayerJigsawWin"; }
};
