// The merge scene's storage button: it opens the storage, glows while an item
// is dragged over it and takes items dropped onto it. Owned by its parent.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/merge/node_merge_item.h"

class ItemButtonStorage final : public engine::Node {
 public:
  static ItemButtonStorage* create();
  ~ItemButtonStorage() override;
  const char* getTypeName() const override { return "ItemButtonStorage"; }

  void bindNode(engine::Node* layoutNode, engine::Node* parent);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void refresh() {}
  void onItemDragOver(const engine::Vec2& worldPoint);
  // True when the point is on the button and the storage took the item.
  bool dropMergeItem(const engine::Vec2& worldPoint, MergeItemType family, int level);

  engine::Node* getLayoutNode() const { return layoutNode_; }
  engine::Timeline* getTimeline() const { return timeline_.get(); }
  // A point this far or farther from the centre on either axis is away from the button.
  static constexpr float kReach = 70;

 private:
  bool isOver(const engine::Vec2& worldPoint) const;

  engine::Node* layoutNode_ = nullptr;
  engine::Node* parent_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
};
