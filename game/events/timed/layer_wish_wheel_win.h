// The wish wheel's row on the level-win popup.
// For now an empty layer: the share of the win and its look come with the event's own work.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerWishWheelWin final : public engine::Layer {
 public:
  static LayerWishWheelWin* create() { return engine::createAutoreleased<LayerWishWheelWin>(); }
  const char* getTypeName() const override { return "LayerWishWheelWin"; }
};
