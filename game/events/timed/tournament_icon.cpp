/*
 * Reads the contest state from LayerTournament afresh on every refresh instead of keeping a copy.
 * bindNode must come first, since it fills the node fields and starts two triggers: a one-second
 * tick and the icon-update notification. Both end in refresh, as does bindNode itself, so one
 * method decides visibility, badge and countdown.
 */
#include "game/events/timed/tournament_icon.h"

#include <string>

#include "engine/core/notification_center.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_tournament.h"
#include "game/home/event_icon_nodes.h"
#include "game/home/scene_home.h"

namespace {

constexpr int kSlotIconLayout = 2480;
constexpr int kSlotName = 3019;
// Ranks count from 0, so the last place that gets a badge is 29.
constexpr int kLastBadgeRank = 28;
constexpr const char* kNotificationUpdateIcon = "update_monthly_icon";

}  // namespace

TournamentIcon* TournamentIcon::create() { return engine::createAutoreleased<TournamentIcon>(); }

TournamentIcon::~TournamentIcon() {
  unschedule(&TournamentIcon::onSecondTick);
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // The listener holds a bare pointer to this icon, so it has to be gone before the icon is.
  if (button_) button_->addTouchEventListener(nullptr);
}

void TournamentIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  const bool running = LayerTournament::getSecondsLeft() > 0;
  // The opponents have grown since the last look.
  if (running) LayerTournament::readEndStars(false);
  EventIconNodes nodes =
      bindEventIconNodes(this, holder, parent, running, kSlotIconLayout, getNameById(kSlotName).c_str(),
                         [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  timeline_ = nodes.timeline;
  button_ = nodes.button;
  countdown_ = nodes.countdown;
  badge_ = nodes.badge;
  badgeLabel_ = nodes.badgeLabel;
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationUpdateIcon,
                                                         [this](engine::Ref*) { refresh(); });
  refresh();
  schedule(&TournamentIcon::onSecondTick, 1.0f);
}

void TournamentIcon::refresh() {
  const int seconds = LayerTournament::getSecondsLeft();
  if (holder_) holder_->setVisible(seconds >= 1);
  // Hidden between contests: no place to read, and no opponents drawn for it.
  if (seconds < 1) return;
  const int rank = LayerTournament::getUserRank();
  // The place shown is rank + 1: rank 0 gives 1 and rank 28 gives 29, while rank 29 passes false
  // and so asks for no badge.
  showEventIconBadge(badge_.get(), badgeLabel_.get(), rank <= kLastBadgeRank, rank + 1);
  showEventIconCountdown(countdown_.get(), seconds);
}

void TournamentIcon::onSecondTick(float) { refresh(); }

void TournamentIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  SceneHome::showEventLayer(LayerKindTournament);
}
