/*
 * Ties the icon to a holder in the home layout and redraws it from the stored ticket count and the
 * event's time left. bindNode fills the node references before the first refresh, then a
 * one-second schedule repeats that refresh, so nothing has to notify the icon of a change. A
 * completed press puts a new tower screen on the home node.
 */
#include "game/events/timed/node_shell_icon.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/home/event_icon_nodes.h"

namespace {

constexpr int kSlotTimeline = 3237;
constexpr int kSlotCountdownHolder = 950;
constexpr int kSlotCountdown = 751;
constexpr const char* kNodeName = "LayerShellIcon";
constexpr const char* kPressSound = "bd_she_profile";

}  // namespace

NodeShellIcon* NodeShellIcon::create() { return engine::createAutoreleased<NodeShellIcon>(); }

NodeShellIcon::~NodeShellIcon() {
  // The listener captures this, and the button may outlive the icon through other references, so
  // it is detached here.
  if (button_) button_->addTouchEventListener(nullptr);
}

void NodeShellIcon::bindNode(engine::Node* holder, engine::Node* home) {
  holder_ = holder;
  home_ = home;
  EventIconNodes nodes =
      bindEventIconNodes(this, holder, home, LayerShellEvent::getSecondsLeft() > 0, kSlotTimeline, kNodeName,
                         [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline_ = nodes.timeline;
  if (timeline_) timeline_->play(0, 0, false);
  button_ = nodes.button;
  // The countdown is a text of its own name under the progress node.
  countdown_ =
      dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(button_.get(), kSlotCountdownHolder), kSlotCountdown));
  badge_ = nodes.badge;
  refresh();
  schedule(&NodeShellIcon::onSecondTick, 1.0f);
}

void NodeShellIcon::refresh() {
  // The stored count, not the capped one: eleven tickets still show the badge.
  if (badge_) badge_->setVisible(getIntSetting(LayerShellEvent::kTicketsKey, LayerShellEvent::kMostTickets) > 9);
  const int left = LayerShellEvent::getSecondsLeft();
  // Hiding the holder does not stop the schedule, so a later refresh shows it again once time is
  // left.
  if (holder_) holder_->setVisible(left > 0);
  // A run that is over counts as 0 seconds, never as a negative time.
  if (countdown_) setFittedText(countdown_.get(), formatCountdown(std::max(left, 0)));
}

void NodeShellIcon::onSecondTick(float) { refresh(); }

void NodeShellIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kPressSound, false);
  if (home_)
    if (LayerShellEvent* tower = LayerShellEvent::create()) home_->addChild(tower, 1);
}
