/*
 * Turns the won stars into stored tickets right away and then replays the gain as an animation.
 * init draws the old count, stores the stars, reads the new count and schedules animate after a
 * short delay. From then on the bar, the counter and the badge work only from the two counts kept
 * in before_ and after_ and from the stored dice, so closing the popup early loses no tickets.
 */
#include "game/events/timed/layer_jigsaw_win.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/events/timed/win_row_nodes.h"
#include "game/home/item_star_meter.h"

namespace {

constexpr int kSlotLayout = 2017;
constexpr int kSlotPanel = 289;
constexpr int kTitleRow = 6;
constexpr const char* kCsvFile = "painter_flower_sale.csv";
constexpr int kPerExchange = LayerJigsaw::kTicketsPerExchange;
constexpr float kFillSeconds = 1.0f;
// Twenty steps of this length take about 0.95 seconds, just under kFillSeconds.
constexpr float kStepSeconds = 1.0f / 21.0f;

// Only the part beyond the last full exchange counts: with ten per exchange, 27 tickets fill 70
// percent and 30 fill 0.
float fillOf(int tickets) { return static_cast<float>(tickets % kPerExchange) / kPerExchange * 100.0f; }

}  // namespace

LayerJigsawWin* LayerJigsawWin::create() { return engine::createAutoreleased<LayerJigsawWin>(); }

LayerJigsawWin::~LayerJigsawWin() = default;

bool LayerJigsawWin::init() {
  if (!engine::Layer::init()) return false;
  WinRowNodes nodes = loadWinRow(this, kSlotLayout, kSlotPanel);
  layout_ = nodes.layout;
  timeline_ = nodes.timeline;
  if (nodes.title) setFittedText(nodes.title, CsvText::getString(kCsvFile, kTitleRow));
  tickets_ = nodes.count;
  bar_ = nodes.bar;
  badge_ = nodes.badge;
  dice_ = nodes.badgeCount;
  head_ = nodes.pointer;
  // Has to be read before addTickets, or there would be no old state to start from.
  before_ = LayerJigsaw::getTickets();
  showBadge();
  showTickets(before_);
  fillBefore_ = fillOf(before_);
  placeWinRowBar(bar_.get(), head_.get(), fillBefore_);
  // The won stars join the stored tickets now, whatever the animation does.
  LayerJigsaw::addTickets(ItemStarMeter::getStars());
  after_ = LayerJigsaw::getTickets();
  fillAfter_ = fillOf(after_);
  ENGINE_LOG_INFO("jigsaw row: %d tickets become %d", before_, after_);
  runAction(engine::Sequence::create(engine::DelayTime::create(kAnimationDelay),
                                     engine::CallFunc::create([this] { animate(); })));
  return true;
}

void LayerJigsawWin::showBadge() {
  const int dice = LayerJigsaw::getShownDice();
  if (badge_) badge_->setVisible(dice > 0);
  if (dice_) setFittedText(dice_.get(), std::to_string(dice));
}

void LayerJigsawWin::showTickets(int tickets) {
  if (tickets_) tickets_->setString(winRowCount(tickets % kPerExchange, kPerExchange));
}

// Going from 20 to 60 percent, step 10 of 20 gives 0.2 + 0.2 = 0.4 and shows 4. Going from 80 to
// 20, the target is 100, so step 20 shows 10 and not 2.
void LayerJigsawWin::showStep() {
  ++step_;
  // A wrap counts up to ten; otherwise up to the new share.
  const float to = fillAfter_ > fillBefore_ ? fillAfter_ : 100.0f;
  const float share = fillBefore_ / 100.0f + (to - fillBefore_) / 100.0f * static_cast<float>(step_) / kCountSteps;
  if (tickets_) tickets_->setString(winRowCount(static_cast<int>(share * kPerExchange), kPerExchange));
}

void LayerJigsawWin::animate() {
  const float from = fillBefore_;
  const float to = fillAfter_;
  // Equal shares, as when no stars were won, leave the row as init drew it.
  if (from == to) return;
  const float total = runWinRowBar(bar_.get(), head_.get(), from, to, kFillSeconds);
  step_ = 0;
  auto countStep = engine::Sequence::create(engine::DelayTime::create(kStepSeconds),
                                            engine::CallFunc::create([this] { showStep(); }));
  runAction(engine::Repeat::create(countStep, kCountSteps));
  // Puts the exact final count in place once the bar is done, since a wrapped count stops at ten.
  // The badge is read again because the new tickets may have completed a die.
  runAction(engine::Sequence::create(engine::DelayTime::create(total), engine::CallFunc::create([this] {
                                       showBadge();
                                       showTickets(after_);
                                     })));
}
