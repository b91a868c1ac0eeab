// The magic pair's ticket shop: three packs of tickets, coins and boosters
// bought through the Java side (messages 76 to 78), delivered as mini-game purchases of type 0.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMagicPairShop final : public MagicPairPopup {
 public:
  static LayerMagicPairShop* create() { return engine::createAutoreleased<LayerMagicPairShop>(); }
  const char* getTypeName() const override { return "LayerMagicPairShop"; }
  bool init() override;
  static constexpr int kFirstMessage = 75;
 protected:
  void onButton(int tag) override;
};
