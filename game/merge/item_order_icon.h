// The merge scene's orders button: locked until orders open, with a badge
// while an order can be handed in; it follows every save of the board
// ("merge_plate_data_change") and a press opens the orders panel in the
// panel that holds it. Owned by that panel.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class ItemOrderIcon final : public engine::Node {
 public:
  static ItemOrderIcon* create();
  ~ItemOrderIcon() override;
  const char* getTypeName() const override { return "ItemOrderIcon"; }

  // Counts the items on hand of every order; true when one is ready. Without
  // items on hand or orders nothing changes and the answer is false.
  static bool refreshRequiredItems();

  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void onPlateChanged(engine::Ref* object);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // What a release of the button does: the orders panel opens.
  void open();

  static constexpr float kGuideDelay = 0.9f;

  engine::ui::Widget* getButton() const { return button_.get(); }
  engine::Node* getLock() const { return lock_.get(); }
  engine::Node* getBadge() const { return badge_.get(); }
  bool isUnlocked() const { return unlocked_; }
  bool isBadgeShown() const { return badgeShown_; }

 private:
  // Held, so that the layout and the icon may go in either order.
  engine::RefPtr<engine::Node> lock_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::Node> holder_;
  engine::Node* parent_ = nullptr;
  bool unlocked_ = false;
  bool badgeShown_ = false;
};
