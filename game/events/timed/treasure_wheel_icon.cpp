/*
 * Works from its holder alone: bindNode stores it, hooks up the button found by name and starts a
 * one-second tick. While a run is on, refresh looks the countdown label up again each time rather
 * than keeping a pointer to it.
 */
#include "game/events/timed/treasure_wheel_icon.h"

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_treasure_wheel.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"

TreasureWheelIcon* TreasureWheelIcon::create() { return engine::createAutoreleased<TreasureWheelIcon>(); }

void TreasureWheelIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  if (parent) parent->addChild(this, 0, "TreasureWheelIcon");
  if (auto* button = dynamic_cast<engine::ui::Widget*>(findNamedNode(holder.get(), "Button_treasure_wheel")))
    button->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  refresh();
  schedule(&TreasureWheelIcon::onSecondTick, 1.0f);
}

void TreasureWheelIcon::refresh() {
  // Until bindNode has stored a holder there is nothing to show or hide.
  if (!holder) return;
  const int left = LayerTreasureWheel::getSecondsLeft();
  holder->setVisible(left > 0);
  // After the run the label keeps its last text, which the hidden holder doesn't show.
  if (left > 0)
    if (auto* text = dynamic_cast<engine::ui::Text*>(findNamedNode(holder.get(), "Text_count_down")))
      setFittedText(text, formatCountdown(left));
}

void TreasureWheelIcon::onSecondTick(float) { refresh(); }

void TreasureWheelIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  SceneHome::showEventLayer(LayerKindTreasureWheel);
}
