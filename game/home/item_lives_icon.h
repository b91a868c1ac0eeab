// The lives counter of the home HUD: the lives (or an infinity sign while
// unlimited lives run), the countdown to the next life and the refill perk's
// badge, redrawn every second. A touch opens the lives popup, or the refill
// popup when no life is left. Made by the home scene, owned by its parent.
#pragma once

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"

namespace engine::ui {
class Text;
}

class ItemLivesIcon final : public engine::Node {
 public:
  static ItemLivesIcon* create();
  ~ItemLivesIcon() override;

  const char* getTypeName() const override { return "ItemLivesIcon"; }

  // Sets the counter up on a layout already placed in the screen and adds it to parent.
  void bindNode(engine::Node* holder, engine::Node* parent);
  // Earned lives first; below five lives with no countdown the refill starts here.
  void refresh();
  void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
  void onSecondTick(float elapsed);

 private:
  engine::RefPtr<engine::Timeline> timeline_;
  // Held, so that a counter and its layout may go in either order. The popups
  // open on the parent the counter was added to.
  engine::RefPtr<engine::ui::Widget> button_;
  engine::RefPtr<engine::Node> perkBadge_;
  engine::RefPtr<engine::ui::Text> timeLabel_;
  engine::RefPtr<engine::ui::Text> countLabel_;
};
