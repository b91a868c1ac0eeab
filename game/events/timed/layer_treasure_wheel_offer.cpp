/*
 * Shows a popup that offers the treasure wheel's spin once more: its buy button sends the purchase
 * message to the Java side, and its other buttons close it.
 */
#include "game/events/timed/layer_treasure_wheel_offer.h"

#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/java_bridge.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2979;
constexpr int kTagBuy = 1;

}  // namespace

LayerTreasureWheelOffer* LayerTreasureWheelOffer::create() {
  return engine::createAutoreleased<LayerTreasureWheelOffer>();
}

bool LayerTreasureWheelOffer::init() {
  if (!engine::Layer::init()) return false;
  LayerTreasureWheel::openWheelPopup(this, kSlotLayout, timeline_, {{"Text_title", 8}, {"Text_message", 9}},
                                     [this](engine::Ref* s, engine::ui::TouchEventType t) { onButtonTouch(s, t); });
  return true;
}

void LayerTreasureWheelOffer::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  // Buying leaves the popup open; a button with another tag closes it.
  if (node && node->getTag() == kTagBuy)
    sendMessageToJava(LayerTreasureWheel::kBuyMessage);
  else
    close();
}

void LayerTreasureWheelOffer::close() {
  // The flag stays set, so a repeated call cannot start the closing twice and touches during it
  // are ignored.
  if (closing_) return;
  closing_ = true;
  closePopup(this, timeline_.get());
}
