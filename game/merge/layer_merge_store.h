// The merge shop: one chest of kind 0 for 4,000 coins and three chest packs
// bought through the Java side, the third only while the daily discount runs
// (a day on, at least a day off). The base scene delivers the packs. Owned by
// its parent.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class NodeMergeTip;

class LayerMergeStore final : public engine::Layer {
 public:
  static LayerMergeStore* create();
  const char* getTypeName() const override { return "LayerMergeStore"; }
  bool init() override;
  void refresh();
  void onTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // What a release of the button of that tag does.
  void press(int tag);

  // Seconds left of the discount, 0 on a day without one; starts the next
  // discount ("merge_store_disconut") when one is due.
  static int getDiscountSecondsLeft();

  static constexpr int kChestPrice = 4000;
  static constexpr int kDiscountSeconds = 86400;

  // The tip the information buttons share; null until the first shows it.
  NodeMergeTip* getTip() const { return tip_; }
  bool isDiscountShown() const { return discountShown_; }

 private:
  void buyCoinChest();
  void showTip(int tag);

  engine::RefPtr<engine::Timeline> timeline_;
  engine::Node* chestItem_ = nullptr;
  engine::Node* chestLabel_ = nullptr;
  engine::Node* countdown_ = nullptr;
  engine::Node* discountNode_ = nullptr;
  engine::Node* noDiscountNode_ = nullptr;
  engine::Node* discountButton_ = nullptr;
  engine::Node* tipParent_ = nullptr;
  NodeMergeTip* tip_ = nullptr;
  bool closing_ = false;
  bool discountShown_ = false;
};
