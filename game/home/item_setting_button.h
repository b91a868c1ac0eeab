// The home scene's settings button: it opens the settings popup in its home
// mode, and its badge animates while mails wait unclaimed in the inbox.
// Owned by the scene it is added to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/ui/widget.h"

namespace engine {
class Timeline;
}

class ItemSettingButton final : public engine::Node {
 public:
  static ItemSettingButton* create();
  ~ItemSettingButton() override;
  const char* getTypeName() const override { return "ItemSettingButton"; }

  void bindNode(engine::Node* holder, engine::Node* parent);
  // Loops the badge frames 1..200 while a mail is unread, else rests on frame 0.
  void refreshBadge();
  void onMailChanged(engine::Ref* object);
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  engine::Timeline* timeline() const { return timeline_.get(); }
  engine::ui::Widget* button() const { return button_.get(); }

  static constexpr int kBadgeFirstFrame = 1;
  static constexpr int kBadgeLastFrame = 200;

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
  engine::Node* scene_ = nullptr;
};
