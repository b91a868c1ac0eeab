// One row of the orders panel: the two items asked for with the counts on
// hand, the reward and the claim button. The reward of a hand-in is granted
// at once; its flight to the counter only shows it. Owned by its holder.
#pragma once

#include "engine/core/node.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

struct MergeOrderData;

class NodeMergeOrderRow final : public engine::Node {
 public:
  static NodeMergeOrderRow* create();
  const char* getTypeName() const override { return "NodeMergeOrderRow"; }

  // Keeps the holder and the order's place in the open orders (-1 for none)
  // and finds the row's widgets in the holder. The place, not the order, is
  // kept, because a reload of the orders replaces the list.
  void bindNode(engine::Node* holder, int order);
  void setOrder(int order) { order_ = order; }
  // The order shown, or null.
  MergeOrderData* getOrder() const;
  void refresh();
  // Grants the order's reward and flies it from the reward holder to the coin counter.
  void claimMergeOrderReward();

  static constexpr int kIconYOffset = 15;
  static constexpr float kFlightSeconds = 1.0f;
  static constexpr float kFlightScale = 0.3f;

  engine::Node* getHolder() const { return holder_; }
  engine::ui::Widget* getClaimButton() const { return claimButton_; }
  engine::ui::Text* getClaimLabel() const { return claimLabel_; }
  engine::ui::Text* getCountText(bool a) const { return a ? countA_ : countB_; }
  engine::Node* getRewardHolder() const { return rewardHolder_; }

 private:
  engine::ui::Text* countA_ = nullptr;
  engine::ui::Text* countB_ = nullptr;
  engine::Node* rewardHolder_ = nullptr;
  int order_ = -1;
  engine::Node* holder_ = nullptr;
  engine::ui::Widget* claimButton_ = nullptr;
  engine::ui::Text* claimLabel_ = nullptr;
  engine::Sprite* spriteA_ = nullptr;
  engine::Sprite* spriteB_ = nullptr;
};
