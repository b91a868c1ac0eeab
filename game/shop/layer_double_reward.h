// The double-reward payout after the watched video: 6,000 coins stored as the
// payout is made (the video's delivery), flown to the coin counter when either
// of its buttons is pressed. Added by the home scene, which owns it and the
// coin flight.
#pragma once

#include <memory>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class HeldCoins;

class LayerDoubleReward final : public engine::Layer {
 public:
  static LayerDoubleReward* create();
  ~LayerDoubleReward() override;

  const char* getTypeName() const override { return "LayerDoubleReward"; }

  // What the home scene does for a watched double-reward video: the offer goes and the payout opens.
  static void onVideoWatched(engine::Node* homeScene);

  bool init() override;
  // Collect and close (both tag 0): the usual press look; a release flies the coins and closes.
  void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* getRoot() const { return root_.get(); }

  static constexpr int kCoins = 6000;
  // How many watched videos the payout has paid: the mark stored with the coins.
  static constexpr const char* kPaidKey = "watchx2_paid";

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  // The stored coins, held back from the counters until a press flies them.
  std::unique_ptr<HeldCoins> coins_;
};
