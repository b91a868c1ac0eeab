// The merge scene's album button: its badge counts the album rewards ready to
// claim and follows "merge_chest_count_change"; a press opens the album in the
// panel that holds it. Owned by that panel.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

class ItemSetIcon final : public engine::Node {
 public:
  static ItemSetIcon* create();
  ~ItemSetIcon() override;
  const char* getTypeName() const override { return "ItemSetIcon"; }
  void bindNode(engine::Node* iconNode, engine::Node* parent);
  void refresh();
  void onCollectionChanged(engine::Ref* object);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  // What a release of the button does: the album opens.
  void open();

  engine::Node* getBadge() const { return badge_.get(); }
  int getShownCount() const { return shown_; }

 private:
  engine::Node* iconNode_ = nullptr;
  engine::Node* parent_ = nullptr;
  // Held, so that the layout and the icon may go in either order.
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::Node> badgeText_;
  engine::RefPtr<engine::Timeline> timeline_;
  int shown_ = 0;
};
