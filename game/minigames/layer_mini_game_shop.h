// The monkey run's ticket shop: the shared ticket packs, delivered as
// mini-game purchases of type 1. Opened under the name "LayerMagicPairShop".
#pragma once

#include "game/events/timed/ticket_pack_shop.h"

class LayerMiniGameShop final : public TicketPackShop {
 public:
  static LayerMiniGameShop* create() { return engine::createAutoreleased<LayerMiniGameShop>(); }
  const char* getTypeName() const override { return "LayerMiniGameShop"; }
  bool init() override;
};
