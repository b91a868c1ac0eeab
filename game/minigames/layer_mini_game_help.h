// The monkey run's help popup: three texts and a title; any button closes it.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMiniGameHelp final : public MagicPairPopup {
 public:
  static LayerMiniGameHelp* create() { return engine::createAutoreleased<LayerMiniGameHelp>(); }
  const char* getTypeName() const override { return "LayerMiniGameHelp"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
