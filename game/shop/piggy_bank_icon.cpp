/*
 * Keeps the piggy bank's home map icon in step with the running period. bindNode wires the
 * layout's nodes once and starts a one-second tick, and each tick calls refresh, which reads the
 * time left and the bought state anew. Because of this polling, a purchase or the period's end
 * shows on the icon within about a second without anyone notifying it.
 */
#include "game/shop/piggy_bank_icon.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/event_icon_nodes.h"
#include "game/home/scene_home.h"
#include "game/shop/layer_piggy_bank.h"

namespace {

constexpr int kSlotTimeline = 2427;
constexpr int kSlotBadgeHolder = 96;
constexpr int kSlotBadgeBox = 2430;
constexpr int kSlotBadge = 1051;
constexpr int kTextLastDay = 583;
constexpr int kFullLoopLastFrame = 200;
constexpr float kTickSeconds = 1;

bool running() { return LayerPiggyBank::getSecondsLeft() >= 1 && !LayerPiggyBank::isBought(); }

}  // namespace

PiggyBankIcon* PiggyBankIcon::create() { return engine::createAutoreleased<PiggyBankIcon>(); }

void PiggyBankIcon::bindNode(engine::Node* holderNode, engine::Node* parent) {
  holder = holderNode;
  EventIconNodes nodes = bindEventIconNodes(this, holderNode, parent, running(), kSlotTimeline, "PiggyBankIcon",
                                            [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline = nodes.timeline;
  // Chosen once, as the map is built: filling the bank later leaves the still frame.
  fullLoop = getIntSetting(kPiggyCoinsKey, 0) > LayerPiggyBank::fullCoinsCount - 1;
  // The bank counts as full from fullCoinsCount coins on. Otherwise playing from 0 to 0 without
  // looping holds the first frame.
  if (timeline) {
    if (fullLoop)
      timeline->play(0, kFullLoopLastFrame, true);
    else
      timeline->play(0, 0, false);
  }
  // These members are plain pointers that keep nothing alive; they stay valid only while the nodes
  // remain in the holder's tree.
  iconButton = nodes.button.get();
  countdownLabel = nodes.countdown.get();
  lastDayBadge = childBySlot(childBySlot(childBySlot(iconButton, kSlotBadgeHolder), kSlotBadgeBox), kSlotBadge);
  if (lastDayBadge)
    if (auto* text = lastDayBadge->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, kTextLastDay);
  refresh();
  schedule(&PiggyBankIcon::tick, kTickSeconds);
}

void PiggyBankIcon::refresh() {
  const int left = LayerPiggyBank::getSecondsLeft();
  if (holder) holder->setVisible(left >= 1 && !LayerPiggyBank::isBought());
  // The badge test is also true once the time is below 1, but by then the holder around it is
  // hidden.
  if (lastDayBadge) lastDayBadge->setVisible(left <= LayerPiggyBank::kLastDaySeconds);
  // A negative value means there is no time to show, so the label keeps its last text.
  if (left >= 0) setFittedText(countdownLabel, formatCountdown(left));
}

void PiggyBankIcon::tick(float) { refresh(); }

void PiggyBankIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  SceneHome::showEventLayer(LayerKindPiggyBank);
}
