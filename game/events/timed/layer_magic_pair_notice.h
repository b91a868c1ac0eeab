// The notice of a won stage over the card board; it goes by itself after 3 s.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMagicPairNotice final : public MagicPairPopup {
 public:
  static LayerMagicPairNotice* create() { return engine::createAutoreleased<LayerMagicPairNotice>(); }
  const char* getTypeName() const override { return "LayerMagicPairNotice"; }
  bool init() override;

 protected:
  void onButton(int) override {}
};
