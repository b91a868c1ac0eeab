// The area reward popup: it shows the area's eight rewards, stored with the
// area's last item (and a finished first area moved on to the second); the
// claim sends the icons down and gives the home map back. The home scene owns it.
#pragma once

#include <array>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/home/item_store.h"

class LayerBuildReward final : public engine::Layer {
 public:
  static constexpr int kRewards = 8;
  static constexpr std::array<GameItem, kRewards> rewardItems{14, 0, 1, 2, 6, 7, 8, 9};
  static constexpr std::array<int, kRewards> rewardCounts{5000, 1, 1, 1, 1, 30, 30, 30};

  // Run where the area's last item is confirmed, inside its store
  // transaction: the eight rewards are stored and a finished first area moves
  // on to the second. True when the area moved on.
  static bool storeAreaReward();

  static LayerBuildReward* create();
  ~LayerBuildReward() override;
  const char* getTypeName() const override { return "LayerBuildReward"; }
  bool init() override;
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Widget* getClaimButton() const { return claimButton_.get(); }
  // The first area was finished and the game moved on to the second with the reward:
  // the claim rebuilds the home for it.
  bool movedToNextArea() const { return movedToNextArea_; }
  void setMovedToNextArea(bool moved) { movedToNextArea_ = moved; }

 private:
  void claim();

  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> claimButton_;
  std::array<engine::RefPtr<engine::Node>, kRewards> cells_;
  bool movedToNextArea_ = false;
  bool claimed_ = false;
};
