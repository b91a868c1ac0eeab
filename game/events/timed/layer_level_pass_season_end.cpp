/*
 * Ends a season with a popup in which both buttons do the same: close it, mark the season reset as
 * pending and show the level pass. No tag is checked, since the two buttons share one listener and
 * one outcome. The reset itself is not done here, only flagged through LayerLevelPass.
 */
#include "game/events/timed/layer_level_pass_season_end.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_level_pass.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1612;

}  // namespace

LayerLevelPassSeasonEnd* LayerLevelPassSeasonEnd::create() {
  return engine::createAutoreleased<LayerLevelPassSeasonEnd>();
}

bool LayerLevelPassSeasonEnd::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  if (!panel) return true;
  const std::pair<const char*, int> texts[] = {{"Text_title", 138}, {"Text_message", 139}, {"Text_hint", 140}};
  for (const auto& [name, id] : texts)
    if (auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(panel, name))) setLocalizedText(text, id);
  for (const char* name : {"Button_close", "Button_ok"})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(panel, name)))
      button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });
  return true;
}

void LayerLevelPassSeasonEnd::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  // Set before anything else, so a press on the other button during the closing frames cannot open
  // the pass twice.
  closing_ = true;
  closePopup(this, timeline_.get());
  // The flag is stored before the pass is shown, so the pass finds it set from its start.
  LayerLevelPass::setSeasonResetPending(true);
  SceneHome::showEventLayer(LayerKindLevelPass);
}
