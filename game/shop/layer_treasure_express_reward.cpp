/*
 * Adds the tickets won in a level to the stock and shows the way from the old stock to the new
 * one. All of it happens in init: the old stock is drawn, the tickets are added, and barRun works
 * out whether the bar moves straight on or fills and starts again. The text, the knob and the bar
 * then run side by side as separate actions with the same start delay. The bar's action ends by
 * drawing the new stock through showStock, which puts all the parts in agreement.
 */
#include "game/shop/layer_treasure_express_reward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/bar_to.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/shop/layer_treasure_express_sale.h"
#include "game/shop/treasure_express_ticket.h"

namespace {

constexpr int kSlotLayout = 2371;
constexpr int kSlotPanel = 289;
constexpr int kSlotTitle = 737;
constexpr int kSlotProgress = 739;
constexpr int kSlotBar = 741;
constexpr int kSlotBadge = 743;
constexpr int kSlotBadgeLabel = 181;
constexpr int kSlotKnobHolder = 746;
constexpr int kSlotKnob = 183;
constexpr int kLastFrame = 275;
constexpr float kStartDelay = 0.7833f;
constexpr int kTicks = 20;
constexpr float kTickSeconds = 1.0f / 21.0f;
constexpr float kForwardSeconds = 1.0f;
constexpr int kTicketsPerSpin = LayerTreasureExpressSale::kSpinTickets;

// The share of the spin in progress, from 0 to just under 100: a stock that is an exact number of
// spins gives 0, not 100.
float percentOf(int stock) { return static_cast<float>(stock % kTicketsPerSpin) * 100.0f / kTicketsPerSpin; }

std::string spinShare(int shown) { return std::to_string(shown) + "/" + std::to_string(kTicketsPerSpin); }

// The whole part of the bar's share of a spin, with a hair of slack against rounding.
int wholeTickets(double share) { return static_cast<int>(std::floor(share * kTicketsPerSpin + 1e-6)); }

}  // namespace

// Splits one second of movement. With n up to 9 and a higher percent at the end, the bar goes
// straight there. Otherwise it fills, restarts at 0 and goes on to k, each part timed by its
// length so the speed stays even: from 80 to 30 the way is 20 + 30 = 50, so 0.4 s and 0.6 s. Ten
// or more tickets wrap even when k is above w, and one lap is shown however many spins were won.
// The divisor stays above 0 because w is below 100.
LayerTreasureExpressReward::BarRun LayerTreasureExpressReward::barRun(int n, float w, float k) {
  if (n <= 9 && w < k) return {false, kForwardSeconds, 0};
  const float whole = 100 - w + k;
  return {true, (100 - w) / whole, k / whole};
}

bool LayerTreasureExpressReward::init() {
  if (!engine::Layer::init()) return false;
  const std::string file = getNameById(kSlotLayout);
  engine::Node* root = engine::LayoutReader::createNode(file);
  if (root) {
    addChild(root);
    if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(file)) {
      timeline->runOn(root);
      timeline->play(0, kLastFrame, false);
    }
  } else {
    ENGINE_LOG_ERROR("treasure express: no layout %s", file.c_str());
  }
  engine::Node* panel = childBySlot(root, kSlotPanel);
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotTitle)))
    setFittedText(title, CsvText::getString(kTreasureExpressTexts, 0));
  // A part that is missing or of another type becomes null here, and its later uses check for
  // that.
  progress_ = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotProgress));
  bar_ = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(panel, kSlotBar));
  badge_ = childBySlot(panel, kSlotBadge);
  badgeLabel_ = dynamic_cast<engine::ui::Text*>(childBySlot(badge_.get(), kSlotBadgeLabel));
  knob_ = childBySlot(childBySlot(panel, kSlotKnobHolder), kSlotKnob);

  // The level's tickets go into the stock now; the row only shows the way there.
  const int before = std::max(0, LayerTreasureExpressSale::ticket());
  const float w = percentOf(before);
  showStock(before);
  const int n = TreasureExpressTicket::levelTickets;
  LayerTreasureExpressSale::addTickets(n);
  const int after = LayerTreasureExpressSale::ticket();
  const float k = percentOf(after);
  const BarRun run = barRun(n, w, k);
  ENGINE_LOG_INFO("treasure express: %d tickets won, stock %d -> %d", n, before, after);

  if (progress_) {
    // The text's tag is the tick counter, so it has to start at 0 for each run.
    progress_->setTag(0);
    const double from = w / 100.0;
    // When the bar wraps, the text climbs only to a full spin: from 80 percent the span is 0.2,
    // and tick 20 gives 0.8 + 0.2 = 1. The remainder after the wrap appears when showStock runs at
    // the end.
    const double span = (run.wraps ? 100 - w : k - w) / 100.0;
    engine::RefPtr<engine::ui::Text> text = progress_;
    // Twenty ticks of 1/21 s take about 0.95 s, just under the bar's full second. They must finish
    // first, or a late tick would overwrite the final text set by showStock.
    progress_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kStartDelay),
        engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(kTickSeconds),
                                                        engine::CallFunc::create([text, from, span] {
                                                          const int tick = text->getTag() + 1;
                                                          text->setTag(tick);
                                                          text->setString(
                                                              spinShare(wholeTickets(from + span * tick / kTicks)));
                                                        })),
                               kTicks)));
  }
  const float knobTo = k / 100 * kKnobTravel;
  // Only x changes; y is read once and passed to each move. In a wrap, Place puts the knob back at
  // 0 at once, since a plain MoveTo would slide it backwards from the end.
  if (knob_) {
    const float y = knob_->getPositionY();
    if (!run.wraps)
      knob_->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                                engine::MoveTo::create(run.toFull, {knobTo, y})));
    else
      knob_->runAction(engine::Sequence::create(
          engine::DelayTime::create(kStartDelay), engine::MoveTo::create(run.toFull, {kKnobTravel, y}),
          engine::Place::create({0, y}), engine::MoveTo::create(run.fromEmpty, {knobTo, y})));
  }
  if (bar_) {
    // The final drawing is attached to the bar's action because that lasts the whole second.
    // Without a bar there is nothing to carry it, so the new stock is drawn at once.
    auto settle = engine::CallFunc::create([this, after] { showStock(after); });
    if (!run.wraps)
      bar_->runAction(
          engine::Sequence::create(engine::DelayTime::create(kStartDelay), BarTo::create(run.toFull, k), settle));
    else
      bar_->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay), BarTo::create(run.toFull, 100),
                                               engine::CallFunc::create([bar = bar_] { bar->setPercent(0); }),
                                               BarTo::create(run.fromEmpty, k), settle));
  } else {
    showStock(after);
  }
  return true;
}

// Whole spins go to the badge and the rest to the row: a stock of two spins and 3 tickets shows 2
// on the badge and 3 in the text. Below one spin the badge is hidden. The knob uses the same scale
// as knobTo in init, so it does not jump when this runs after the movement.
void LayerTreasureExpressReward::showStock(int stock) {
  if (badge_) badge_->setVisible(stock >= kTicketsPerSpin);
  if (badgeLabel_) badgeLabel_->setString(std::to_string(stock / kTicketsPerSpin));
  if (progress_) progress_->setString(spinShare(stock % kTicketsPerSpin));
  const float w = percentOf(stock);
  if (bar_) bar_->setPercent(w);
  if (knob_) knob_->setPositionX(w / 100 * kKnobTravel);
}
