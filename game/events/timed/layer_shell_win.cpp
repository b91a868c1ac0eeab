/*
 * Animates one ticket being added to a progress row. init loads the nodes, works out the count to
 * start from and schedules update, which raises progress from 0 to 1 and redraws through
 * showCounts at each step. startCount stays fixed during the run, so the number, the bar and its
 * head follow from progress alone.
 */
#include "game/events/timed/layer_shell_win.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/settings.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_shell_event.h"
#include "game/events/timed/win_row_nodes.h"

namespace {

constexpr int kSlotLayout = 3224;
constexpr int kSlotBox = 736;
constexpr int kTitleText = 254;

int storedTickets() { return getIntSetting(LayerShellEvent::kTicketsKey, LayerShellEvent::kMostTickets); }

}  // namespace

LayerShellWin* LayerShellWin::create() { return engine::createAutoreleased<LayerShellWin>(); }

LayerShellWin::~LayerShellWin() = default;

bool LayerShellWin::init() {
  if (!engine::Layer::init()) return false;
  WinRowNodes nodes = loadWinRow(this, kSlotLayout, kSlotBox);
  layout = nodes.layout;
  timeline = nodes.timeline;
  titleLabel = nodes.title;
  countLabel = nodes.count;
  progressBar = nodes.bar;
  fullBadge = nodes.badge;
  barHead = nodes.pointer;
  refreshLanguage();
  const int tickets = storedTickets();
  // A stored 4 gives a start of 3: the bar then runs from 30 to 40 percent and the head from 66.6
  // to 88.8.
  startCount = tickets < LayerShellEvent::kMostTickets ? tickets - 1 : LayerShellEvent::kMostTickets - 1;
  progress = 0;
  showCounts();
  scheduleUpdate();
  return true;
}

void LayerShellWin::showCounts() {
  if (fullBadge) fullBadge->setVisible(storedTickets() >= LayerShellEvent::kMostTickets);
  const float filled = static_cast<float>(startCount) + progress;
  // The cast drops the fraction, so the number holds still while the bar slides and steps up once
  // progress reaches 1.
  if (countLabel) countLabel->setString(winRowCount(startCount + static_cast<int>(progress), 10));
  if (progressBar) progressBar->setPercent(filled * 10.0f);
  if (barHead) barHead->setPositionX(filled / 10.0f * kHeadRange);
}

void LayerShellWin::update(float dt) {
  engine::Layer::update(dt);
  progress += dt * kCountPerSecond;
  // A long frame can overshoot; the clamp makes the last draw land on exactly one ticket more.
  if (progress > 1) {
    unscheduleUpdate();
    progress = 1;
  }
  showCounts();
}

void LayerShellWin::refreshLanguage() { setLocalizedText(titleLabel.get(), kTitleText); }

void LayerShellWin::show() {
  setVisible(true);
  if (timeline) timeline->gotoFrameAndPlay(0, kWinRowShowEndFrame, false);
}
