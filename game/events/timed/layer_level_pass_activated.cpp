/*
 * Shows a popup whose one button opens the VIP track and closes the popup. init lays out the slot,
 * sets the texts and attaches the listener; the first accepted press runs openVipRewards and then
 * the closing frames. The collect index is kept by LayerLevelPass, and openVipRewards is static,
 * so it can also run without this popup.
 */
#include "game/events/timed/layer_level_pass_activated.h"

#include "engine/system/log.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/play/play_nodes.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1590;
constexpr int kTextTitle = 17;
constexpr int kTextButton = 3;

}  // namespace

LayerLevelPassActivated* LayerLevelPassActivated::create() {
  return engine::createAutoreleased<LayerLevelPassActivated>();
}

bool LayerLevelPassActivated::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  if (!panel) return true;
  if (auto* title = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, "Text_title")))
    setLocalizedText(title, kTextTitle);
  if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, "Button_ok"))) {
    button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });
    if (auto* text = button->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, kTextButton);
  }
  return true;
}

void LayerLevelPassActivated::openVipRewards() {
  // A stored -1 becomes 0, while 0 or a later step such as 7 is left as it is and only logged.
  if (LayerLevelPass::getVipCollectIndex() < 0)
    LayerLevelPass::setVipCollectIndex(0);
  else
    ENGINE_LOG_INFO("level pass: VIP rewards already open from step %d", LayerLevelPass::getVipCollectIndex());
}

void LayerLevelPassActivated::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress is evaluated first, so it still gets touch events while the popup closes;
  // closing_ then stops a second press from acting.
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  openVipRewards();
  closePopup(this, timeline_.get());
}
