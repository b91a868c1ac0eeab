// The popup at the end of the race: either button starts the race again at
// level 1 (tickets stay) and refreshes the main popup beside it.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMiniGameRestart final : public MagicPairPopup {
 public:
  static LayerMiniGameRestart* create() { return engine::createAutoreleased<LayerMiniGameRestart>(); }
  const char* getTypeName() const override { return "LayerMiniGameRestart"; }
  bool init() override;
  // Races restarted in this run ("monkey_restart_times").
  static int times();

 protected:
  void onButton(int tag) override;
};
