// The villa button of the home screen's event column: a release asks the villa
// game for the villa view. A plain node owned by the parent it is bound to.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

inline constexpr const char* kNotificationShowVillaView = "show_villa_view";

class ItemVillaButton final : public engine::Node {
 public:
  static ItemVillaButton* create();
  ~ItemVillaButton() override;
  const char* getTypeName() const override { return "ItemVillaButton"; }

  // Holds the holder's layout at its first frame, wires the button and, on a
  // tall screen, moves the holder 160 down.
  void bindNode(engine::Node* holder, engine::Node* parent);
  void refresh() {}
  // Grey while pressed; a release of the tag-0 button posts "show_villa_view".
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  static constexpr float kTallScreenDrop = 160;

 private:
  engine::Node* holder_ = nullptr;
  engine::RefPtr<engine::Timeline> timeline_;
  engine::RefPtr<engine::ui::Widget> button_;
};
