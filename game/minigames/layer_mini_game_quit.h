// The popup for leaving a race level: stay closes it; quit leaves the running
// scene for the home scene, which opens the main popup again.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMiniGameQuit final : public MagicPairPopup {
 public:
  static LayerMiniGameQuit* create() { return engine::createAutoreleased<LayerMiniGameQuit>(); }
  const char* getTypeName() const override { return "LayerMiniGameQuit"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
