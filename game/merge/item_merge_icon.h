// The merge game's icon on the home map: the days or the countdown left of the
// run, greyed and disabled while no run goes; a press opens the merge scene on
// the icon's parent. The home scene makes one and binds it; its parent owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class ItemMergeIcon final : public engine::Node {
 public:
  static ItemMergeIcon* create();
  ~ItemMergeIcon() override;
  const char* getTypeName() const override { return "ItemMergeIcon"; }

  void bindNode(engine::Node* layoutNode, engine::Node* parent);
  void refresh();
  void onTick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onLanguageChanged(engine::Ref* object);

  engine::Node* getLayoutNode() const { return layoutNode_; }
  engine::ui::Widget* getButton() const { return button_.get(); }
  engine::ui::Text* getCountdown() const { return countdown_.get(); }

 private:
  engine::Node* layoutNode_ = nullptr;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Text> countdown_;
};
