// The end of a journey: the result popup counts the journey's 100,000 coins
// up, adds the extra coins collected on the way and flies them all to the
// coin counter; it leads to the restart popup, whose close starts the next
// journey on the same board. Owned by the node they are added to.
#pragma once

#include "engine/ui/text_bmfont.h"
#include "game/events/board/asia_journey_popup.h"

class LayerAsiaJourneyResult final : public AsiaJourneyPopup {
 public:
  static LayerAsiaJourneyResult* create() { return engine::createAutoreleased<LayerAsiaJourneyResult>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyResult"; }
  bool init() override;

  static constexpr int kJourneyCoins = 100000;
  // What the total shows at count-up step c (1..100) with the three random digits.
  static int countUpValue(int step, int r1, int r2, int r3);
  engine::ui::TextBMFont* totalLabel() const { return total_.get(); }
  int counter() const { return counter_; }

 protected:
  void onButton(int tag) override;

 private:
  void countStep();
  engine::RefPtr<engine::ui::TextBMFont> total_;
  int counter_ = 0;
};

class LayerAsiaJourneyRestart final : public AsiaJourneyPopup {
 public:
  static LayerAsiaJourneyRestart* create() { return engine::createAutoreleased<LayerAsiaJourneyRestart>(); }
  const char* getTypeName() const override { return "LayerAsiaJourneyRestart"; }
  bool init() override;

 protected:
  void onButton(int tag) override;
};
