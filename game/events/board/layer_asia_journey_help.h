// The Asia Journey's one-page rules, opened by the board's help button.
// Owned by the node it is added to.
#pragma once

#include "game/events/board/asia_journey_popup.h"

class LayerAsiaJourneyHelp final : public AsiaJourneyPopup {
 public:
  static LayerAsiaJourneyHelp* create() { return engine::createAutoreleased<LayerAsiaJourneyHelp>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyHelp"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
