// The double-reward payout after the watched video: 6,000 coins stored when
// either of its buttons is pressed, then flown to the coin counter. Added by the home
// scene, which owns it and the coin flight.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class LayerDoubleReward final : public engine::Layer {
 public:
  static LayerDoubleReward* create();
  ~LayerDoubleReward() override;

  const char* getTypeName() const override { return "LayerDoubleReward"; }

  // What the home scene does for a watched double-reward video: the offer goes and the payout opens.
  static void onVideoWatched(engine::Node* homeScene);

  bool init() override;
  void onExit() override;
  // Collect and close (both tag 0): the usual press look; a release pays and closes.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* getRoot() const { return root_.get(); }

  static constexpr int kCoins = 6000;

 private:
  // The player watched the video: a payout that goes without a press pays at once.
  void payUnpressed();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  // Nothing is owed until the payout is built.
  bool paid_ = true;
};
