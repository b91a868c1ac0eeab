// The popup after the last stage's chest: either button starts the event
// again at stage 1 (tickets stay) and refreshes the event screen beside it.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMagicPairRestart final : public MagicPairPopup {
 public:
  static LayerMagicPairRestart* create() { return engine::createAutoreleased<LayerMagicPairRestart>(); }
  const char* getTypeName() const override { return "LayerMagicPairRestart"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
