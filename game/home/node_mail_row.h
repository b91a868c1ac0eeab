// One row of the inbox list: the mail's seal (grey once claimed), its age in
// days, and the selection frame. A tap selects the row's mail in its inbox.
// Owned by the inbox's list; the inbox outlives its rows.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class LayerMailbox;

class NodeMailRow final : public engine::Node {
 public:
  static NodeMailRow* create();
  ~NodeMailRow() override;
  const char* getTypeName() const override { return "NodeMailRow"; }
  bool init() override;

  // Links the row to its inbox and mail, and draws it unselected.
  void setOwner(LayerMailbox* inbox, int index);
  void refresh(bool selected);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onMailChanged(engine::Ref* object);

  int index() const { return index_; }
  bool isSelected() const;
  engine::Node* greySeal() const { return greySeal_.get(); }
  engine::Node* ageLabel() const { return age_.get(); }

 private:
  LayerMailbox* inbox_ = nullptr;
  int index_ = -1;
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> age_;
  engine::RefPtr<engine::Node> name_;
  engine::RefPtr<engine::Node> text_;
  engine::RefPtr<engine::Node> frame_;
  engine::RefPtr<engine::Node> greySeal_;
};
