/*
 * Reads the stored tickets, adds the level's and reads them again, all within init; what follows
 * only displays the two counts kept in the members. After a delay, animate moves the bar and the
 * pointer through runWinRowBar while a repeated action counts the label up over the same time. The
 * badge keeps the old number of spins until the closing showTickets call.
 */
#include "game/events/timed/layer_wish_wheel_win.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/events/timed/layer_wish_wheel.h"
#include "game/events/timed/node_wish_wheel_tickets.h"
#include "game/events/timed/win_row_nodes.h"

namespace {

constexpr int kSlotLayout = 2725;
constexpr int kSlotPanel = 289;
constexpr int kPerSpin = LayerWishWheel::kTicketsPerSpin;
constexpr float kFillSeconds = 1.0f;

// Percent of the way to the next spin, whole spins left out: 27 tickets give 70, 30 give 0. The
// cast comes before the division, which would otherwise drop the fraction.
float fillOf(int tickets) { return static_cast<float>(tickets % kPerSpin) / kPerSpin * 100.0f; }

}  // namespace

LayerWishWheelWin* LayerWishWheelWin::create() { return engine::createAutoreleased<LayerWishWheelWin>(); }

LayerWishWheelWin::~LayerWishWheelWin() = default;

bool LayerWishWheelWin::init() {
  if (!engine::Layer::init()) return false;
  WinRowNodes nodes = loadWinRow(this, kSlotLayout, kSlotPanel);
  layout_ = nodes.layout;
  timeline_ = nodes.timeline;
  progress_ = nodes.count;
  bar_ = nodes.bar;
  badge_ = nodes.badge;
  spins_ = nodes.badgeCount;
  pointer_ = nodes.pointer;
  // Must be read before addTickets below, or the row would start from the new count and have
  // nothing to animate.
  before_ = LayerWishWheel::getTickets();
  showTickets(before_);
  fillBefore_ = fillOf(before_);
  placeWinRowBar(bar_.get(), pointer_.get(), fillBefore_);
  // The level's tickets join the stored count now, whatever the animation does.
  LayerWishWheel::addTickets(NodeWishWheelTickets::levelTickets);
  after_ = LayerWishWheel::getTickets();
  fillAfter_ = fillOf(after_);
  runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationDelay),
                                     engine::CallFunc::create([this] { animate(); })));
  return true;
}

void LayerWishWheelWin::showProgress(int tickets) {
  if (progress_) progress_->setString(winRowCount(tickets % kPerSpin, kPerSpin));
}

void LayerWishWheelWin::showTickets(int tickets) {
  showProgress(tickets);
  // With 27 tickets the badge shows 2 and the label the remaining 7; below 10 the badge is hidden.
  if (badge_) badge_->setVisible(tickets >= kPerSpin);
  if (spins_) spins_->setString(std::to_string(tickets / kPerSpin));
}

void LayerWishWheelWin::animate() {
  const float from = fillBefore_;
  const float to = fillAfter_;
  // Comparing floats exactly works here because equal remainders go through the same arithmetic: 7
  // and 17 tickets give the identical percent.
  if (from == to) {
    // The bar ends where it stood (none or a whole spin's worth of tickets); the labels still tell the new count.
    showTickets(after_);
    return;
  }
  const float total = runWinRowBar(bar_.get(), pointer_.get(), from, to, kFillSeconds);
  // The label counts from the old number of tickets to the new one in even steps.
  step_ = 0;
  auto countStep =
      engine::Sequence::create(engine::DelayTime::create(total / kCountSteps), engine::CallFunc::create([this] {
                                 ++step_;
                                 // Multiplying before dividing keeps the small gains: from 7 to 12
                                 // tickets, step 4 shows 7 + 20 / 20 = 8, while 5 / 20 taken first
                                 // would stay 0. Step 20 lands exactly on after_.
                                 showProgress(before_ + (after_ - before_) * step_ / kCountSteps);
                               }));
  runAction(engine::Sequence::create(engine::Repeat::create(countStep, kCountSteps),
                                     engine::CallFunc::create([this] { showTickets(after_); })));
}
