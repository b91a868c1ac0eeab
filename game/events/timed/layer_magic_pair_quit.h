// The confirmation of leaving the card board: keep playing, or quit the
// stage (its paid tickets are lost) and go back to the event screen.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMagicPairQuit final : public MagicPairPopup {
 public:
  static LayerMagicPairQuit* create() { return engine::createAutoreleased<LayerMagicPairQuit>(); }
  const char* getTypeName() const override { return "LayerMagicPairQuit"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
