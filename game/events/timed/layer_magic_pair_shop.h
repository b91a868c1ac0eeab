// The magic pair's ticket shop: the shared ticket packs, delivered as
// mini-game purchases of type 0.
#pragma once

#include "game/events/timed/ticket_pack_shop.h"

class LayerMagicPairShop final : public TicketPackShop {
 public:
  static LayerMagicPairShop* create() { return engine::createAutoreleased<LayerMagicPairShop>(); }
  const char* getTypeName() const override { return "LayerMagicPairShop"; }
  bool init() override;
};
