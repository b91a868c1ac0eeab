/*
 * Ties the jigsaw event's saved state to an icon on the home map. bindNode lets a shared helper
 * wire the nodes and keeps the ones it returns, then refresh redraws them from LayerJigsaw once a
 * second. Nothing is cached here, so changes to tickets or dice show at the next tick.
 */
#include "game/events/timed/jigsaw_icon.h"

#include <algorithm>
#include <string>

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/home/event_icon_nodes.h"

namespace {

constexpr int kSlotTimeline = 2031;
constexpr int kSlotName = 3013;
constexpr int kSlotScreen = 1996;

}  // namespace

JigsawIcon* JigsawIcon::create() { return engine::createAutoreleased<JigsawIcon>(); }

JigsawIcon::~JigsawIcon() {
  // The touch listener captures this as a raw pointer, so it must be cleared in case the button
  // outlives the icon.
  if (button_) button_->addTouchEventListener(nullptr);
}

void JigsawIcon::bindNode(engine::Node* holder, engine::Node* home) {
  holder_ = holder;
  home_ = home;
  EventIconNodes nodes = bindEventIconNodes(this, holder, home, LayerJigsaw::getSecondsLeft() > 0, kSlotTimeline,
                                            getNameById(kSlotName).c_str(),
                                            [this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  timeline_ = nodes.timeline;
  if (timeline_) timeline_->play(0, 0, false);
  button_ = nodes.button;
  countdown_ = nodes.countdown;
  badge_ = nodes.badge;
  badgeCount_ = nodes.badgeLabel;
  refresh();
  schedule(&JigsawIcon::onSecondTick, 1.0f);
}

void JigsawIcon::refresh() {
  const int left = LayerJigsaw::getSecondsLeft();
  if (holder_) holder_->setVisible(left > 0);
  showEventIconCountdown(countdown_.get(), left);
  // The dice the screen will hold once opened: every full ten tickets are two more.
  const int dice = LayerJigsaw::getShownDice();
  // With ten tickets worth two dice, 9 tickets and no dice hide the badge, while 10 tickets show
  // it with 2. This keeps a badge from reading 0.
  if (badge_) badge_->setVisible(LayerJigsaw::getTickets() > 9 || LayerJigsaw::getDice() >= 1);
  if (badgeCount_) badgeCount_->setString(std::to_string(dice));
}

void JigsawIcon::onSecondTick(float) { refresh(); }

void JigsawIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The press look runs first, so the button reacts even without a home to open the screen on.
  if (!showButtonPress(sender, type) || !home_) return;
  if (LayerJigsaw* screen = LayerJigsaw::create()) home_->addChild(screen, 0, getNameById(kSlotScreen));
}
