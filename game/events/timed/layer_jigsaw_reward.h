// The reward of a jigsaw roll: the face's item (2,000 coins for the coin face,
// and for a piece face once the picture is complete) or one more piece of the
// picture, all stored by the roll. Claiming an item flies it to the coin
// counter; claiming a piece shows it coming in on the open jigsaw screen. With
// no die left the dice shop follows. Owned by the node it is added to.
#pragma once

#include <memory>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/events/timed/layer_jigsaw.h"

class HeldCoins;

class LayerJigsawReward final : public engine::Layer {
 public:
  static LayerJigsawReward* create();
  const char* getTypeName() const override { return "LayerJigsawReward"; }
  bool init() override;
  ~LayerJigsawReward() override;

  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // The roll's stored coins, which the claim flies; unclaimed, they are released.
  void holdCoins(std::unique_ptr<HeldCoins> coins);

  // What the roll paid, as the claim shows it; fixed when the popup opens.
  const JigsawReward& reward() const { return reward_; }
  engine::ui::Widget* claimButton() const { return claim_.get(); }
  engine::Node* rewardIcon() const { return icon_.get(); }

 private:
  void claim();

  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> claim_;
  engine::RefPtr<engine::Node> icon_;
  JigsawReward reward_{0, 0};
  std::unique_ptr<HeldCoins> coins_;
  bool closing_ = false;
};
