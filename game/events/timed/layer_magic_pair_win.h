// The magic pair's row on the level-win popup: it adds the level's tickets to
// the event and shows the way to the next payable stage, the bar running from
// the old progress to the new (through 100 when a stage became payable).
// Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"

class LayerMagicPairWin final : public engine::Layer {
 public:
  static constexpr float kPointerTravel = 222;
  static constexpr float kStartDelay = 0.5f;
  static constexpr float kFillSeconds = 1.0f;

  static LayerMagicPairWin* create() { return engine::createAutoreleased<LayerMagicPairWin>(); }
  const char* getTypeName() const override { return "LayerMagicPairWin"; }
  bool init() override;
  void show();
  void refreshTexts();
  void update(float dt) override;

  // The bar's percent of the tickets toward the next stage: left / cost × 100, cost 0 read as 1.
  static float progressPercent();

  float startPercent = 0;
  float endPercent = 0;
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Timeline> timeline;
  engine::RefPtr<engine::Node> badge;
  engine::RefPtr<engine::ui::Text> badgeLabel;
  engine::RefPtr<engine::ui::Text> progressLabel;
  engine::RefPtr<engine::ui::LoadingBar> bar;
  engine::RefPtr<engine::Node> pointer;

 private:
  // Badge, its count and the progress label for the tickets now owned.
  void showLabels();
};
