/*
 * Keeps the event's icon on the home map current and opens the board from it. bindNode has to run
 * first: it finds the nodes, draws them once and starts the tick that repeats refresh each second.
 * Dice and time are read from LayerMonopoly on each refresh, so the icon keeps no copy that could
 * go stale.
 */
#include "game/events/board/layer_monopoly_icon.h"

#include <algorithm>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/layer_monopoly.h"
#include "game/home/event_icon_nodes.h"

namespace {

constexpr int kSlotTimeline = 2162;
constexpr int kSlotCountdownHolder = 950;
constexpr int kSlotCountdown = 751;
constexpr float kTickSeconds = 1;

}  // namespace

void LayerMonopolyIcon::bindNode(engine::Node* iconNode, engine::Node* parent) {
  holder = iconNode;
  mapLayer = parent;
  nodes =
      bindEventIconNodes(this, iconNode, parent, LayerMonopoly::getSecondsLeft() > 0, kSlotTimeline,
                         "LayerMonopolyIcon", [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  if (nodes.timeline) nodes.timeline->gotoFrameAndPlay(0, true);
  // The countdown is a text of its own name under the progress node.
  countdownLabel = dynamic_cast<engine::ui::Text*>(
      childBySlot(childBySlot(nodes.button.get(), kSlotCountdownHolder), kSlotCountdown));
  // Drawn right away, as the first tick comes only a second later.
  refresh();
  schedule(&LayerMonopolyIcon::tick, kTickSeconds);
}

void LayerMonopolyIcon::refresh() {
  const int dice = LayerMonopoly::shownDice();
  if (nodes.badgeLabel) nodes.badgeLabel->setString(std::to_string(dice));
  if (nodes.badge) nodes.badge->setVisible(dice > 0);
  const int left = LayerMonopoly::getSecondsLeft();
  // Visibility is set both ways, so the holder hides once no time is left. The countdown text is
  // held at 0, so -3 is shown as 0.
  if (holder) holder->setVisible(left > 0);
  if (countdownLabel) setFittedText(countdownLabel, formatCountdown(std::max(0, left)));
}

void LayerMonopolyIcon::tick(float) { refresh(); }

void LayerMonopolyIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  // The name keeps a second tap from adding another board, and the items popup finds the board by
  // it too.
  if (!mapLayer || mapLayer->getChildByName(kMonopolyScreenName)) return;
  if (LayerMonopoly* board = LayerMonopoly::create()) mapLayer->addChild(board, 0, kMonopolyScreenName);
}
