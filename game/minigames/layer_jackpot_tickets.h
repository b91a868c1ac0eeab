// The jackpot ball drop's row on the level-win popup: the tickets out of 5 and the
// free drops. For now the row keeps the counts it would draw; its layout and fill
// come with the event's own work. Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"

class LayerJackpotTickets final : public engine::Layer {
 public:
  static LayerJackpotTickets* create() { return engine::createAutoreleased<LayerJackpotTickets>(); }
  const char* getTypeName() const override { return "LayerJackpotTickets"; }

  // Redraws the row from the stored tickets and free drops.
  void update(float dt) override;

  // The counts the last redraw showed; -1 before any.
  int shownTickets = -1;
  int shownFreeDrops = -1;
};
