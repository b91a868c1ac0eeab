/*
 * Reads the magic pair state anew once a second and redraws the icon from it, keeping no copy of
 * the time or the tickets. Binding looks up the widgets, draws at once and then starts the tick; a
 * tap adds the event screen to the icon's own parent. Visibility is part of each redraw, so the
 * icon comes and goes with the run without a separate call.
 */
#include "game/events/timed/magic_pair_icon.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_magic_pair.h"
#include "game/home/event_icon_nodes.h"

namespace {

constexpr int kSlotTimeline = 1842;
constexpr int kLoopLastFrame = 110;
constexpr float kTickSeconds = 1;

// Both ends are tested: 0 or less is over, and more than kRunSeconds left also counts as not
// running.
bool running() {
  const int left = LayerMagicPair::getSecondsLeft();
  return left > 0 && left <= LayerMagicPair::kRunSeconds;
}

}  // namespace

void MagicPairIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  EventIconNodes nodes = bindEventIconNodes(this, holderNode, parent, running(), kSlotTimeline, "MagicPairIcon",
                                            [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline = nodes.timeline;
  if (timeline) timeline->play(0, kLoopLastFrame, true);
  iconButton = nodes.button.get();
  badge = nodes.badge.get();
  // The countdown is the button's own "Text".
  if (iconButton) countdownLabel = iconButton->getChildByName<engine::ui::Text>("Text");
  // Drawn now because the first tick comes only a second later.
  refresh();
  schedule(&MagicPairIcon::tick, kTickSeconds);
}

void MagicPairIcon::refresh() {
  const int left = LayerMagicPair::getSecondsLeft();
  if (holder) holder->setVisible(running());
  if (countdownLabel) setFittedText(countdownLabel, formatCountdown(std::max(0, left)));
  if (!badge) return;
  const bool payable = LayerMagicPair::hasEnoughTickets();
  badge->setVisible(payable);
  if (payable)
    setNodeText(badge->getChildByName("Text"), std::to_string(LayerMagicPair::computeStageProgress().stages));
}

void MagicPairIcon::tick(float) { refresh(); }

void MagicPairIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || !getParent()) return;
  // The screen is added under this same name, so a tap while it is open finds it and adds nothing.
  if (getParent()->getChildByName(getNameById(LayerMagicPair::kScreenSlot))) return;
  if (LayerMagicPair* screen = LayerMagicPair::create())
    getParent()->addChild(screen, 0, getNameById(LayerMagicPair::kScreenSlot));
}
