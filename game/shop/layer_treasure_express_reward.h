// The treasure express sale's row on the level-win popup: it moves the level's
// tickets into the sale's stock and shows the stock as whole spins and a bar
// towards the next spin, which runs from the old stock to the new.
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"

class LayerTreasureExpressReward final : public engine::Layer {
 public:
  static LayerTreasureExpressReward* create() { return engine::createAutoreleased<LayerTreasureExpressReward>(); }
  const char* getTypeName() const override { return "LayerTreasureExpressReward"; }
  bool init() override;

  static constexpr float kKnobTravel = 222;
  // The two runs of the bar: the seconds to the full bar and from the empty one.
  struct BarRun {
    bool wraps;
    float toFull;
    float fromEmpty;
  };
  // The run from bar percent w to K with n tickets collected.
  static BarRun barRun(int n, float w, float k);

  engine::ui::Text* progressText() const { return progress_.get(); }
  engine::ui::LoadingBar* bar() const { return bar_.get(); }
  engine::Node* badge() const { return badge_.get(); }
  engine::ui::Text* badgeLabel() const { return badgeLabel_.get(); }
  engine::Node* knob() const { return knob_.get(); }

 private:
  void showStock(int stock);

  engine::RefPtr<engine::ui::Text> progress_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeLabel_;
  engine::RefPtr<engine::Node> knob_;
};
