/*
 * Keeps a sale icon in step with the seconds the sale has left. Binding collects the icon's nodes,
 * draws them once and starts a one-second tick that redraws them, while an accepted tap opens the
 * sale layer.
 */
#include "game/shop/flower_sale_icon.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/event_icon_nodes.h"
#include "game/home/scene_home.h"
#include "game/shop/layer_flower_sale.h"

namespace {

constexpr int kSlotTimeline = 1669;
constexpr float kTickSeconds = 1;

}  // namespace

FlowerSaleIcon* FlowerSaleIcon::create() { return engine::createAutoreleased<FlowerSaleIcon>(); }

void FlowerSaleIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  EventIconNodes nodes =
      bindEventIconNodes(this, holderNode, parent, LayerFlowerSale::getSecondsLeft() >= 1, kSlotTimeline,
                         "FlowerSaleIcon", [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline = nodes.timeline;
  if (timeline) timeline->play(0, 0, true);
  // The button and label are plain pointers that add no reference, so the node tree has to keep
  // both alive.
  iconButton = nodes.button.get();
  countdownLabel = nodes.countdown.get();
  // Drawn at once because the first tick comes a second later.
  refresh();
  schedule(&FlowerSaleIcon::tick, kTickSeconds);
}

void FlowerSaleIcon::refresh() {
  if (!holder) return;
  const int left = LayerFlowerSale::getSecondsLeft();
  // One second left still shows the icon and 0 hides it. The tick goes on while hidden, so a sale
  // that starts later brings it back.
  holder->setVisible(left >= 1);
  showEventIconCountdown(countdownLabel, left);
}

void FlowerSaleIcon::tick(float) { refresh(); }

void FlowerSaleIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  SceneHome::showEventLayer(LayerKindFlowerSale);
}
