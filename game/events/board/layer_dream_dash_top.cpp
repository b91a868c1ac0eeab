/*
 * Draws the ticket bar as it was before a win, adds the won tickets to the stored count and then
 * moves the bar to the new state. init does the adding, so creating the row changes the stored run
 * even if the animation is never seen. update waits for kDelay, then takes one second, either
 * straight up or through the full mark and on from empty. The count and badge change when the bar
 * fills or stops.
 */
#include "game/events/board/layer_dream_dash_top.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/text_setters.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/timed/win_row_nodes.h"

namespace {

constexpr int kSlotLayout = 734;
constexpr int kSlotBox = 736;
constexpr int kCaptionText = 303;

}  // namespace

LayerDreamDashTop* LayerDreamDashTop::create() { return engine::createAutoreleased<LayerDreamDashTop>(); }

LayerDreamDashTop::~LayerDreamDashTop() = default;

// Only the remainder counts: with 12 to a bar, 15 tickets give 25 %, while exactly 12 give 0 %. A
// negative count reads as 0.
float LayerDreamDashTop::percentOf(int tickets) {
  const int per = GameDreamDash::kTicketsPerBar;
  const int rest = tickets < 0 ? 0 : tickets % per;
  return static_cast<float>(rest) * 100.0f / static_cast<float>(per);
}

// Full bars are only counted here, not converted, so the stored tickets and dice stay as they are.
int LayerDreamDashTop::shownDice() {
  const int tickets = GameDreamDash::getTickets();
  const int bars = tickets > 0 ? tickets / GameDreamDash::kTicketsPerBar : 0;
  return GameDreamDash::getDiceCount() + bars * GameDreamDash::kDicePerBar;
}

bool LayerDreamDashTop::init() {
  if (!engine::Layer::init()) return false;
  WinRowNodes nodes = loadWinRow(this, kSlotLayout, kSlotBox);
  layout = nodes.layout;
  timeline = nodes.timeline;
  caption = nodes.title;
  countLabel = nodes.count;
  bar = nodes.bar;
  badge = nodes.badge;
  badgeLabel = nodes.badgeCount;
  knob = nodes.pointer;
  refreshTexts();
  // The old count must be read and drawn before addTickets; afterwards both percentages would be
  // the same and the bar would have nothing to show.
  const int before = GameDreamDash::getTickets();
  refreshCounts(before, shownDice());
  fromPercent = percentOf(before);
  setBar(fromPercent);
  GameDreamDash::addTickets(startCount);
  toPercent = percentOf(GameDreamDash::getTickets());
  // With startCount 0 the percentages match and no frame updates are scheduled.
  if (fromPercent != toPercent) scheduleUpdate();
  return true;
}

void LayerDreamDashTop::update(float dt) {
  engine::Layer::update(dt);
  elapsed += dt;
  // Seconds since the delay ended; the movement runs while this goes from 0 to 1.
  const float t = elapsed - kDelay;
  if (t <= 0) return;
  if (fromPercent < toPercent) {
    if (t >= 1) {
      // The end value is set outright, since the last frame may land past 1 and would overshoot.
      setBar(toPercent);
      refreshCounts(GameDreamDash::getTickets(), shownDice());
      unscheduleUpdate();
      return;
    }
    setBar(fromPercent + (toPercent - fromPercent) * t);
    return;
  }
  // Past the end of the bar: to 100 %, then from 0 to the new part, in 1 s together.
  const float q = 100 - fromPercent + toPercent;
  // The share of the second spent reaching 100 %, which keeps the speed even. From 75 to 25 the
  // path is 50 long and first is 0.5, so at t = 0.25 the bar stands at 87.5.
  const float first = (100 - fromPercent) / q;
  if (t < first) {
    setBar(fromPercent + (100 - fromPercent) * t / first);
    return;
  }
  // Runs once as the bar passes the full mark, so the count and badge change at that moment.
  if (!wrapped) {
    wrapped = true;
    setBar(0);
    refreshCounts(GameDreamDash::getTickets(), shownDice());
  }
  // This must stay ahead of the last line: with toPercent 0, first is 1 and the division there
  // would be by zero.
  if (t >= 1) {
    setBar(toPercent);
    refreshCounts(GameDreamDash::getTickets(), shownDice());
    unscheduleUpdate();
    return;
  }
  setBar(toPercent * (t - first) / (1 - first));
}

void LayerDreamDashTop::setBar(float percent) { placeWinRowBar(bar.get(), knob.get(), percent); }

void LayerDreamDashTop::refreshCounts(int tickets, int dice) {
  const int rest = tickets < 0 ? 0 : tickets % GameDreamDash::kTicketsPerBar;
  if (countLabel) countLabel->setString(winRowCount(rest, GameDreamDash::kTicketsPerBar));
  if (badge) badge->setVisible(dice > 0);
  if (badgeLabel) badgeLabel->setString(std::to_string(dice));
}

void LayerDreamDashTop::refreshTexts() { setLocalizedText(caption.get(), kCaptionText); }

void LayerDreamDashTop::show() {
  setVisible(true);
  if (timeline) timeline->gotoFrameAndPlay(0, kWinRowShowEndFrame, false);
}
