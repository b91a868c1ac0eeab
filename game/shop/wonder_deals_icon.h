// The wonder deals' icon on the home map: the event's countdown under a
// looping light; a tap opens the deal ladder unless one is open already.
// Hidden, not removed, while the event does not run. The home scene binds it
// to its holder and owns it.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

class WonderDealsIcon final : public engine::Node {
 public:
  static WonderDealsIcon* create();
  const char* getTypeName() const override { return "WonderDealsIcon"; }
  ~WonderDealsIcon() override;

  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh();
  void tick(float dt);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Node* holder() const { return holder_.get(); }
  engine::ui::Widget* button() const { return button_.get(); }
  engine::ui::Text* countdown() const { return countdown_.get(); }

 private:
  engine::RefPtr<engine::Node> holder_;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::ui::Text> countdown_;
};
