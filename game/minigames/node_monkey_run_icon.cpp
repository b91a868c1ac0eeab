/*
 * Shows the monkey run on the home map by asking the event's static functions once a second, so it
 * holds no run state and picks up spent tickets or an ended run at the next tick. bindNode
 * connects the nodes and starts that tick; a tap adds the main popup.
 */
#include "game/minigames/node_monkey_run_icon.h"

#include <algorithm>
#include <string>

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/event_icon_nodes.h"
#include "game/minigames/layer_monkey_run.h"

namespace {

constexpr int kSlotTimeline = 2885;
constexpr int kLoopLastFrame = 110;

}  // namespace

void NodeMonkeyRunIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  EventIconNodes nodes =
      bindEventIconNodes(this, holderNode, parent, LayerMonkeyRun::getSecondsLeft() > 0, kSlotTimeline, "MonkeyRunIcon",
                         [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline = nodes.timeline;
  if (timeline) timeline->play(0, kLoopLastFrame, true);
  // These two are plain pointers that keep nothing alive, so they are good only as long as the
  // bound layout nodes exist.
  countdownLabel = nodes.countdown.get();
  badge = nodes.badge.get();
  refresh();
  schedule(&NodeMonkeyRunIcon::tick, 1.0f);
}

void NodeMonkeyRunIcon::refresh() {
  const int left = LayerMonkeyRun::getSecondsLeft();
  if (holder) holder->setVisible(left > 0);
  if (countdownLabel) setFittedText(countdownLabel, formatCountdown(std::max(0, left)));
  if (!badge) return;
  const bool payable = LayerMonkeyRun::hasEnoughTickets();
  badge->setVisible(payable);
  if (payable) setNodeText(badge->getChildByName("Text"), std::to_string(LayerMonkeyRun::computeRaceProgress().stages));
}

void NodeMonkeyRunIcon::tick(float) { refresh(); }

void NodeMonkeyRunIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress comes first, so the press look follows the touch even when there is no parent
  // to take the popup.
  if (!showButtonPress(sender, type) || !getParent()) return;
  playSound("bd_she_profile", false);
  // LayerMiniGameRestart looks for the popup under this same name to refresh it, so the two must
  // agree.
  if (LayerMonkeyRun* popup = LayerMonkeyRun::create())
    getParent()->addChild(popup, 0, getNameById(LayerMonkeyRun::kScreenSlot));
}
