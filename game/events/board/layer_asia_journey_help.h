// The Asia Journey's one-page rules: the journey's (the board's help button)
// and the buildings' (the building panel's help button). Both show three texts
// of the journey's table and the title. Owned by the node they are added to.
#pragma once

#include <array>

#include "game/events/board/asia_journey_popup.h"

class AsiaJourneyRules : public AsiaJourneyPopup {
 public:
  bool init() override;

 protected:
  AsiaJourneyRules(int layoutSlot, std::array<int, 3> rows, std::array<int, 3> lines)
      : layoutSlot_(layoutSlot), rows_(rows), lines_(lines) {}
  void onButton(int tag) override;

 private:
  int layoutSlot_;
  std::array<int, 3> rows_;
  std::array<int, 3> lines_;
};

class LayerAsiaJourneyHelp final : public AsiaJourneyRules {
 public:
  LayerAsiaJourneyHelp() : AsiaJourneyRules(1138, {2, 3, 4}, {4, 3, 3}) {}
  static LayerAsiaJourneyHelp* create() { return engine::createAutoreleased<LayerAsiaJourneyHelp>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyHelp"; }
};

class LayerAsiaJourneyBuildHelp final : public AsiaJourneyRules {
 public:
  LayerAsiaJourneyBuildHelp() : AsiaJourneyRules(1270, {24, 25, 26}, {3, 3, 3}) {}
  static LayerAsiaJourneyBuildHelp* create() { return engine::createAutoreleased<LayerAsiaJourneyBuildHelp>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyBuildHelp"; }
};
