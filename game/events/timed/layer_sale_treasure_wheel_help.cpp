/*
 * Shows the wheel's title and three rules, passed to the shared openWheelPopup as pairs of node
 * name and text id, and closes on a button press.
 */
#include "game/events/timed/layer_sale_treasure_wheel_help.h"

#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2977;

}  // namespace

LayerSaleTreasureWheelHelp* LayerSaleTreasureWheelHelp::create() {
  return engine::createAutoreleased<LayerSaleTreasureWheelHelp>();
}

bool LayerSaleTreasureWheelHelp::init() {
  if (!engine::Layer::init()) return false;
  LayerTreasureWheel::openWheelPopup(
      this, kSlotLayout, timeline_, {{"Text_title", 12}, {"Text_rule_1", 13}, {"Text_rule_2", 14}, {"Text_rule_3", 15}},
      [this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });
  return true;
}

void LayerSaleTreasureWheelHelp::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) close();
}

void LayerSaleTreasureWheelHelp::close() {
  // A press during the closing frames returns here, so closePopup runs once.
  if (closing_) return;
  closing_ = true;
  closePopup(this, timeline_.get());
}
