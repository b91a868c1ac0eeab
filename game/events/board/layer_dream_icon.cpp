/*
 * Binds the icon to nodes already on the map and redraws it from the stored run once a second.
 * bindNode has to come first, as it sets the node pointers and starts the tick. Each refresh reads
 * the dice and the time left afresh, so changes made elsewhere appear by the next tick.
 */
#include "game/events/board/layer_dream_icon.h"

#include <algorithm>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/dream_dash_nodes.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_dream_dash_top.h"
#include "game/home/event_icon_nodes.h"
#include "game/home/scene_home.h"

namespace {

constexpr int kSlotTimeline = 748;
constexpr int kSlotCountdownHolder = 298;
constexpr int kSlotCountdown = 751;
constexpr float kTickSeconds = 1;

}  // namespace

void LayerDreamIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  EventIconNodes nodes =
      bindEventIconNodes(this, holderNode, parent, GameDreamDash::getSecondsLeft() > 0, kSlotTimeline, "LayerDreamIcon",
                         [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline = nodes.timeline;
  if (timeline) timeline->gotoFrameAndPlay(0, true);
  // The button, badge and labels are kept as plain pointers, so they are valid only while the node
  // tree holds them; holder and timeline are retained.
  iconButton = nodes.button.get();
  // The countdown is a text of its own name under the progress node.
  countdownLabel =
      dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(iconButton, kSlotCountdownHolder), kSlotCountdown));
  badge = nodes.badge.get();
  badgeLabel = nodes.badgeLabel.get();
  // Drawn at once, because the first tick comes only a second later.
  refresh();
  schedule(&LayerDreamIcon::tick, kTickSeconds);
}

void LayerDreamIcon::refresh() {
  const int dice = LayerDreamDashTop::shownDice();
  if (badgeLabel) badgeLabel->setString(std::to_string(dice));
  if (badge) badge->setVisible(dice > 0);
  const int left = GameDreamDash::getSecondsLeft();
  // The whole holder is hidden once no time is left, and it returns if a later tick finds a new
  // run.
  if (holder) holder->setVisible(left > 0);
  // A run that is off can give a negative number, which is shown as zero.
  if (countdownLabel) setFittedText(countdownLabel, formatCountdown(std::max(0, left)));
}

void LayerDreamIcon::tick(float) { refresh(); }

void LayerDreamIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!dreamButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  // The layer to open is chosen at the tap, so it follows the state at that moment.
  SceneHome::showEventLayer(GameDreamDash::openLayerKind());
}
