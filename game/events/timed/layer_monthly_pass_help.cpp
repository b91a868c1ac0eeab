/*
 * Builds a notice with one message and one button, and closes it once on a press. init opens the
 * popup layout, binds the button under tag 0 and fills in both texts; onTouch checks that tag
 * before it starts the closing.
 */
#include "game/events/timed/layer_monthly_pass_help.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2614;
constexpr int kSlotButton = 436;
constexpr int kSlotMessage = 395;
constexpr int kTextButton = 3;
constexpr int kTextMessage = 17;

}  // namespace

LayerMonthlyPassHelp* LayerMonthlyPassHelp::create() { return engine::createAutoreleased<LayerMonthlyPassHelp>(); }

bool LayerMonthlyPassHelp::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  if (engine::ui::Widget* button = bindPopupButton(
          panel, kSlotButton, 0, [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); }))
    if (auto* text = button->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, kTextButton);
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotMessage)))
    setLocalizedText(text, kTextMessage);
  return true;
}

void LayerMonthlyPassHelp::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node || node->getTag() != 0) return;
  // Set before the closing starts, so a second press while the popup is still on screen stops at
  // the check above and closePopup runs once.
  closing_ = true;
  closePopup(this, timeline_.get());
}
