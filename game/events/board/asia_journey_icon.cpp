/*
 * Keeps the journey's entrance on the home map in step with the run. bindNode attaches the icon to
 * the nodes of a ready-made holder, then refresh reads the static counters of GameAsiaJourney once
 * at binding and once a second after that. No count is stored here, so dice or tickets that change
 * elsewhere show at the next tick. A finished touch goes to onTouch, which opens the board under
 * the icon's own parent.
 */
#include "game/events/board/asia_journey_icon.h"

#include <string>

#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/game_asia_journey.h"

namespace {

constexpr int kSlotTimeline = 1380;
constexpr int kSlotButton = 385;
constexpr int kSlotCountdownHolder = 298;
constexpr int kSlotBadge = 743;
constexpr int kLoopLastFrame = 180;

engine::ui::Text* textChild(engine::Node* parent) {
  return parent ? dynamic_cast<engine::ui::Text*>(parent->getChildByName("Text")) : nullptr;
}

}  // namespace

AsiaJourneyIcon::~AsiaJourneyIcon() {
  // The listener captures this, and the button belongs to the holder's layout and may outlive the
  // icon, so it must be cleared.
  if (button_) button_->addTouchEventListener(nullptr);
}

int AsiaJourneyIcon::rollsWaiting() {
  // The division comes first so that a part-filled bar adds nothing: with 2 dice and 30 tickets,
  // 30 / 12 gives 2 bars, worth 6 dice, and the result is 8.
  return GameAsiaJourney::getDice() +
         GameAsiaJourney::getTickets() / GameAsiaJourney::kTicketsPerBar * GameAsiaJourney::kDicePerBar;
}

void AsiaJourneyIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  parent_ = parent;
  if (holder) {
    holder->setVisible(GameAsiaJourney::getSecondsLeft() > 0);
    timeline_ = runSlotLayoutTimeline(kSlotTimeline, holder);
    // Whether the icon moves is decided here only: rolls waiting at binding.
    const bool lively =
        GameAsiaJourney::getTickets() >= GameAsiaJourney::kTicketsPerBar || GameAsiaJourney::getDice() >= 1;
    if (timeline_) {
      if (lively)
        timeline_->play(0, kLoopLastFrame, true);
      else
        timeline_->gotoFrameAndPause(0);
    }
  }
  if (parent) parent->addChild(this, 0, "AsiaJourneyIcon");
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_) {
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    countdown_ = textChild(childBySlot(button_.get(), kSlotCountdownHolder));
    badge_ = childBySlot(button_.get(), kSlotBadge);
    badgeLabel_ = textChild(badge_.get());
  }
  refresh();
  schedule([this](float) { refresh(); }, 1.0f, "asia_journey_icon_tick");
}

void AsiaJourneyIcon::refresh() {
  const int left = GameAsiaJourney::getSecondsLeft();
  if (holder_) holder_->setVisible(left > 0);
  if (left > 0 && countdown_) setFittedText(countdown_.get(), formatCountdown(left));
  // True from one die or one full bar: 11 tickets and no dice keep the badge hidden.
  const bool waiting =
      GameAsiaJourney::getTickets() >= GameAsiaJourney::kTicketsPerBar || GameAsiaJourney::getDice() >= 1;
  if (badge_) badge_->setVisible(waiting);
  if (badgeLabel_) badgeLabel_->setString(std::to_string(rollsWaiting()));
}

void AsiaJourneyIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || !parent_) return;
  if (GameAsiaJourney* board = GameAsiaJourney::create())
    parent_->addChild(board, 0, getNameById(asia_journey::kSlotBoard));
}
