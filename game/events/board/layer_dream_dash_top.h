// The Dream Dash row on the level-win popup: the won stars as tickets on the bar.
// For now an empty layer: the tickets' hand-over and the bar come with the
// event's own work. Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerDreamDashTop final : public engine::Layer {
 public:
  static LayerDreamDashTop* create() { return engine::createAutoreleased<LayerDreamDashTop>(); }
  const char* getTypeName() const override { return "LayerDreamDashTop"; }

  // Tickets the next row adds: the popup sets the stars of the win just before it creates the row.
  static inline int startCount = 0;
};
