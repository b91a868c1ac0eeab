// The magic pair's help: how tickets, stages and chests work.
#pragma once

#include "game/events/timed/magic_pair_popup.h"

class LayerMagicPairHelp final : public MagicPairPopup {
 public:
  static LayerMagicPairHelp* create() { return engine::createAutoreleased<LayerMagicPairHelp>(); }
  const char* getTypeName() const override { return "LayerMagicPairHelp"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
