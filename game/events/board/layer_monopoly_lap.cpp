/*
 * Shows the board's tickets on the win popup while the result is already stored: init reads the
 * old count, adds the stars through LayerMonopoly and keeps both ends of the change. From then on
 * update only moves the bar, its marker and the count label from the old state to the new, after a
 * short delay and within about a second. The dice badge changes when that run ends.
 */
#include "game/events/board/layer_monopoly_lap.h"

#include <algorithm>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/text_setters.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/monopoly_nodes.h"
#include "game/events/timed/win_row_nodes.h"
#include "game/home/item_star_meter.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotLayout = 2148;
constexpr int kOpenEndFrame = 275;
constexpr int kTextTitle = 303;

}  // namespace

LayerMonopolyLap* LayerMonopolyLap::create() { return engine::createAutoreleased<LayerMonopolyLap>(); }

LayerMonopolyLap::~LayerMonopolyLap() = default;

float LayerMonopolyLap::percentOf(int tickets) {
  // Negative counts are taken as empty. With 12 tickets to a bar, 29 tickets leave 5, which gives
  // about 41.7 per cent; a full bar gives 0, never 100.
  const int rest = std::max(0, tickets) % LayerMonopoly::kTicketsPerBar;
  return static_cast<float>(rest) / static_cast<float>(LayerMonopoly::kTicketsPerBar) * 100.0f;
}

bool LayerMonopolyLap::init() {
  if (!engine::Layer::init()) return false;
  layout = createSlotLayout(kSlotLayout);
  if (layout) {
    addChild(layout.get());
    timeline = runSlotLayoutTimeline(kSlotLayout, layout.get());
    if (timeline) timeline->gotoFrameAndPlay(0, kOpenEndFrame, false);
    setLocalizedText(findMonopolyText(layout.get(), "Text_title"), kTextTitle);
    countLabel = findMonopolyText(layout.get(), "Text_count");
    bar = dynamic_cast<engine::ui::LoadingBar*>(findNamedNode(layout.get(), "Bar_tickets"));
    badge = findNamedNode(layout.get(), "Node_badge");
    if (badge) badgeLabel = findMonopolyText(badge.get(), "Text");
    marker = findNamedNode(layout.get(), "Node_marker");
  }
  // The old count has to be read and drawn before addTickets, or both ends of the run would be the
  // same.
  fromTickets = LayerMonopoly::getTickets();
  refreshCounts();
  fromPercent = percentOf(fromTickets);
  setBar(fromPercent);
  const int stars = ItemStarMeter::getStars();
  LayerMonopoly::addTickets(stars);
  toTickets = LayerMonopoly::getTickets();
  toPercent = percentOf(toTickets);
  ENGINE_LOG_INFO("monopoly: the win adds %d tickets, %d now", stars, toTickets);
  if (toPercent != fromPercent) scheduleUpdate();
  return true;
}

void LayerMonopolyLap::update(float dt) {
  engine::Layer::update(dt);
  elapsed += dt;
  const float t = elapsed - kDelay;
  if (t <= 0) return;
  const int step = std::min(kCountSteps, static_cast<int>(t / kCountStep));
  // Multiplying before dividing keeps the steps in whole tickets: from 10 to 13, step 10 shows 10
  // + 3 * 10 / 20 = 11. The twentieth step falls at 20/21 s, just before the bar arrives.
  showCount(fromTickets + (toTickets - fromTickets) * step / kCountSteps);
  const bool done = t >= 1 && step >= kCountSteps;
  if (fromPercent < toPercent) {
    setBar(fromPercent + (toPercent - fromPercent) * std::min(1.0f, t));
  } else {
    // Past the end of the bar: to 100 %, then on from 0 to the new part, in 1 s together.
    const float whole = 100 - fromPercent + toPercent;
    // From 9 to 15 tickets the bar goes from 75 to 25 per cent: whole is 50 and first is 0.5, so
    // half the second fills the bar and half runs on from empty.
    const float first = (100 - fromPercent) / whole;
    if (t < first) {
      setBar(fromPercent + (100 - fromPercent) * t / first);
    } else {
      setBar(toPercent * std::min(1.0f, (t - first) / (1 - first)));
    }
  }
  if (!done) return;
  setBar(toPercent);
  refreshCounts();
  unscheduleUpdate();
}

void LayerMonopolyLap::setBar(float percent) { placeWinRowBar(bar.get(), marker.get(), percent); }

void LayerMonopolyLap::showCount(int tickets) {
  if (countLabel)
    countLabel->setString(
        winRowCount(std::max(0, tickets) % LayerMonopoly::kTicketsPerBar, LayerMonopoly::kTicketsPerBar));
}

void LayerMonopolyLap::refreshCounts() {
  showCount(LayerMonopoly::getTickets());
  const int dice = LayerMonopoly::shownDice();
  if (badge) badge->setVisible(dice > 0);
  if (badgeLabel) badgeLabel->setString(std::to_string(dice));
}
