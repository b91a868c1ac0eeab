/*
 * Draws a ticket bar and animates it by one ticket. init loads the nodes, draws the starting state
 * and schedules update, which raises fill from 0 to 1, draws fillBase plus fill, and unschedules
 * itself once past the end. The stored ticket count is read afresh at every draw, so sawFullBar_
 * has to remember a full bar after the count drops.
 */
#include "game/minigames/layer_jackpot_tickets.h"

#include <algorithm>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/text_setters.h"
#include "game/events/timed/win_row_nodes.h"
#include "game/minigames/scene_jackpot_drop.h"

namespace {

constexpr int kSlotLayout = 3447;
constexpr int kSlotBox = 736;
constexpr int kTitleText = 319;
constexpr int kTicketsForDrop = 5;

}  // namespace

LayerJackpotTickets* LayerJackpotTickets::create() { return engine::createAutoreleased<LayerJackpotTickets>(); }

LayerJackpotTickets::~LayerJackpotTickets() = default;

bool LayerJackpotTickets::init() {
  if (!engine::Layer::init()) return false;
  WinRowNodes nodes = loadWinRow(this, kSlotLayout, kSlotBox);
  layout = nodes.layout;
  timeline = nodes.timeline;
  titleLabel = nodes.title;
  countLabel = nodes.count;
  progressBar = nodes.bar;
  freeDropBadge = nodes.badge;
  freeDropCountLabel = nodes.badgeCount;
  fillIndicator = nodes.pointer;
  refresh();
  fill = 0;
  scheduleUpdate();
  return true;
}

int LayerJackpotTickets::fillBase() {
  const int tickets = SceneJackpotDrop::readStoredCount(kJackpotTicketsKey);
  if (tickets >= kTicketsForDrop) sawFullBar_ = true;
  if (sawFullBar_) return kTicketsForDrop - 1;
  return std::max(tickets - 1, 0);
}

// filled is the share of the newest ticket drawn so far, 0 to 1. With 3 stored tickets the base is
// 2: at 0.5 the label still says 2, as the cast cuts the fraction, while the bar stands at 2.5 / 5
// = 50% and the pointer at x 111. At 1 the label turns to 3.
void LayerJackpotTickets::drawFill(double filled) {
  const int base = fillBase();
  const int shown = std::min(base + static_cast<int>(filled), kTicketsForDrop);
  if (countLabel) countLabel->setString(winRowCount(shown, kTicketsForDrop));
  const double percent = (filled + base) / kTicketsForDrop * 100.0;
  if (progressBar) progressBar->setPercent(static_cast<float>(percent));
  if (fillIndicator) fillIndicator->setPositionX(static_cast<float>(percent / 100.0 * kIndicatorRange));
}

void LayerJackpotTickets::refresh() {
  setLocalizedText(titleLabel.get(), kTitleText);
  if (freeDropBadge) freeDropBadge->setVisible(shownFreeDrops() > 0);
  drawFill(0);
}

int LayerJackpotTickets::shownFreeDrops() const { return std::max(0, SceneJackpotDrop::getFreeDrops() - dropsHeld_); }

void LayerJackpotTickets::showConversion() {
  // The held drop has to be released before the redraw, which subtracts it. A step of 0 leaves
  // fill as it is, so only the badge and its count change, and this also works after the scheduled
  // updates have ended.
  dropsHeld_ = 0;
  // The full bar the row saw stays; the redraw shows the new free drop.
  update(0);
}

void LayerJackpotTickets::update(float dt) {
  engine::Layer::update(dt);
  fill += dt * kFillPerSecond;
  if (fill > 1) {
    unscheduleUpdate();
    fill = 1;
  }
  const int freeDrops = shownFreeDrops();
  setFittedText(freeDropCountLabel.get(), std::to_string(freeDrops));
  if (freeDropBadge) freeDropBadge->setVisible(freeDrops > 0);
  drawFill(fill);
}

void LayerJackpotTickets::show() {
  setVisible(true);
  if (timeline) timeline->gotoFrameAndPlay(0, kWinRowShowEndFrame, false);
}
