// The reward popup of a finished building: it counts the building's coins up
// over 120 frames, then the collect button pays them, moves the run on to the
// next building and tells the building screen. Owned by its parent.
#pragma once

#include <string>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerMergeBuildReward final : public engine::Layer {
 public:
  static LayerMergeBuildReward* create();
  const char* getTypeName() const override { return "LayerMergeBuildReward"; }
  bool init() override;
  void countUpStep();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // The collect press: false, with nothing paid, before the last count-up
  // step or once collected.
  bool collect();

  // The coins of the building just finished; the opener sets them first.
  static int rewardCoins;
  static constexpr int kSteps = 120;

  int getStep() const { return step_; }
  const std::string& getShownText() const { return shownText_; }
  bool isCollectable() const { return collectable_; }

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> coinLabel_;
  engine::RefPtr<engine::ui::Widget> collectButton_;
  std::string shownText_;
  int step_ = 0;
  bool collectable_ = false;
  bool collected_ = false;
};
