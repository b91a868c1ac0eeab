// One reward button in a cell of the collection album: claimed, ready to
// claim (pulsing) or locked (its reward icon drawn grey). A claim pays the
// level's reward at once and shows it in a gift popup. Owned by its cell.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/merge/node_merge_item.h"

class NodeMergeSetRow final : public engine::Node {
 public:
  enum class Look { None, Claimed, Claimable, Locked };

  static NodeMergeSetRow* create();
  ~NodeMergeSetRow() override;
  const char* getTypeName() const override { return "NodeMergeSetRow"; }
  bool init() override;

  void showClaimed();
  void showClaimable();
  void showLocked();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // Grants the reward of the row's level with its claim bit, then shows it.
  void claim();

  int level = 0;
  MergeItemType family = kMergeNoItem;

  Look getLook() const { return look_; }
  engine::ui::Widget* getButton() const { return button_; }
  engine::Node* getGreyCopy() const { return grey_; }

 private:
  void show(Look look, bool grey, bool enabled);

  engine::RefPtr<engine::Timeline> timeline_;
  engine::ui::Widget* button_ = nullptr;
  engine::Node* grey_ = nullptr;
  Look look_ = Look::None;
};
