// The Asia Journey's row on the level-win popup: the stars of the level just
// won are added to the journey's tickets as the row is made, and the bar of
// 12 runs from where it stood to where it stands now, through a full bar when
// the stars filled one. Owned by the popup it is added to.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"

class LayerAsiaJourneyBuildingUpgrade final : public engine::Layer {
 public:
  static LayerAsiaJourneyBuildingUpgrade* create() {
    return engine::createAutoreleased<LayerAsiaJourneyBuildingUpgrade>();
  }
  const char* getTypeName() const override { return "LayerAsiaJourneyBuildingUpgrade"; }
  bool init() override;

  static constexpr float kDelay = 0.78333336f;
  static constexpr float kBarLength = 222;
  static constexpr int kCountSteps = 20;
  // The counter's shown tickets at step k (1..20) of a move from percent h to p.
  static int countAt(float h, float p, int k);

  int ticketsBefore() const { return before_; }
  engine::ui::Text* counter() const { return counter_.get(); }
  engine::ui::LoadingBar* bar() const { return bar_.get(); }
  engine::Node* badge() const { return badge_.get(); }
  engine::ui::Text* badgeLabel() const { return badgeLabel_.get(); }
  engine::Node* marker() const { return marker_.get(); }

 private:
  void showStored();
  void run(float h, float p);

  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> counter_;
  engine::RefPtr<engine::ui::LoadingBar> bar_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::ui::Text> badgeLabel_;
  engine::RefPtr<engine::Node> marker_;
  int before_ = 0;
};
