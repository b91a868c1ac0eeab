// The home map's build button: the current area's progress, a badge with how
// many items the stars pay for, and the way into build mode. It adds itself to
// the home scene, which owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

class NodeBuildButton final : public engine::Node {
 public:
  static NodeBuildButton* create();
  ~NodeBuildButton() override;
  const char* getTypeName() const override { return "NodeBuildButton"; }
  void bindNode(engine::Node* iconNode, engine::Node* parent);
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::ui::Widget* getButton() const { return button_.get(); }
  engine::Node* getBadge() const { return badge_.get(); }

 private:
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> label_;
  engine::RefPtr<engine::Node> progressBar_;
  engine::RefPtr<engine::Node> progressText_;
  engine::RefPtr<engine::Node> badge_;
  engine::RefPtr<engine::Node> badgeText_;
};
