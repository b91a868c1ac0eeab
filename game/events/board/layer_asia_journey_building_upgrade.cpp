/*
 * Shows the tickets gained from a level's stars as a moving bar, counter and marker. init() draws
 * the old state, stores the new tickets at once and, if the bar's position changed, starts run()
 * after a short delay. run() only animates between the two percentages, and its last step reads
 * the stored values again, so the display ends on the real count whatever the steps showed.
 */
#include "game/events/board/layer_asia_journey_building_upgrade.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/bar_to.h"
#include "game/core/csv_text.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/asia_journey_icon.h"
#include "game/events/board/game_asia_journey.h"
#include "game/home/item_star_meter.h"

namespace {

constexpr int kSlotLayout = 1366;
constexpr int kSlotPanel = 289;
constexpr int kSlotTitle = 737;
constexpr int kSlotCounter = 739;
constexpr int kSlotBar = 741;
constexpr int kSlotBadge = 743;
constexpr int kSlotBadgeText = 181;
constexpr int kSlotMarkerHolder = 746;
constexpr int kSlotMarker = 183;
constexpr int kOpenLastFrame = 275;
constexpr float kStepSeconds = 0.04761905f;
constexpr int kPerBar = GameAsiaJourney::kTicketsPerBar;

// Tickets beyond full bars are dropped: with a bar of 12, 15 tickets give 3/12, or 25 percent. The
// result stays below 100.
float percentOf(int tickets) { return static_cast<float>(tickets % kPerBar) / kPerBar * 100.0f; }

std::string countText(int shown) { return std::to_string(shown) + "/" + std::to_string(kPerBar); }

}  // namespace

// Moves evenly from h to p, or to a full bar when p is not above h. From 25 to 75 percent, step 10
// of 20 gives 0.5 * 12 = 6. From 75 to 25 it climbs to 12, and run()'s settle step then shows the
// true remainder.
int LayerAsiaJourneyBuildingUpgrade::countAt(float h, float p, int k) {
  const float to = p > h ? p : 100.0f;
  return static_cast<int>((h / 100.0f + (to - h) / 100.0f * static_cast<float>(k) / kCountSteps) * kPerBar);
}

bool LayerAsiaJourneyBuildingUpgrade::init() {
  if (!engine::Layer::init()) return false;
  if (engine::Node* layout = createSlotLayout(kSlotLayout)) {
    addChild(layout);
    timeline_ = runSlotLayoutTimeline(kSlotLayout, layout);
    if (timeline_) timeline_->play(0, kOpenLastFrame, false);
    engine::Node* panel = childBySlot(layout, kSlotPanel);
    if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotTitle)))
      setFittedText(title, CsvText::getString(asia_journey::kJourneyCsv, 0));
    counter_ = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotCounter));
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(panel, kSlotBar));
    badge_ = childBySlot(panel, kSlotBadge);
    badgeLabel_ = dynamic_cast<engine::ui::Text*>(childBySlot(badge_.get(), kSlotBadgeText));
    marker_ = childBySlot(childBySlot(panel, kSlotMarkerHolder), kSlotMarker);
  }
  // The old state has to be read and drawn before addTickets() below, or there would be no
  // starting point to animate from.
  before_ = GameAsiaJourney::getTickets();
  const float h = percentOf(before_);
  showStored();
  if (counter_) counter_->setString(countText(before_ % kPerBar));
  if (bar_) bar_->setPercent(h);
  if (marker_) marker_->setPositionX(h / 100.0f * kBarLength);
  // The stars join the tickets at once; the bar only shows it.
  GameAsiaJourney::addTickets(ItemStarMeter::getStars());
  const float p = percentOf(GameAsiaJourney::getTickets());
  ENGINE_LOG_INFO("asia journey row: %d tickets become %d", before_, GameAsiaJourney::getTickets());
  // Equal percentages, as with no stars, leave nothing to animate.
  if (h != p)
    runAction(engine::Sequence::create(engine::DelayTime::create(kDelay),
                                       engine::CallFunc::create([this, h, p] { run(h, p); })));
  return true;
}

void LayerAsiaJourneyBuildingUpgrade::showStored() {
  const int rolls = AsiaJourneyIcon::rollsWaiting();
  if (badge_) badge_->setVisible(rolls > 0);
  if (badgeLabel_) badgeLabel_->setString(std::to_string(rolls));
}

void LayerAsiaJourneyBuildingUpgrade::run(float h, float p) {
  // Shared, because the callback is created once and run for each repeat; the number has to
  // survive from one step to the next.
  auto step = std::make_shared<int>(0);
  runAction(engine::Repeat::create(
      engine::Sequence::create(engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this, h, p, step] {
                                 ++*step;
                                 if (counter_) counter_->setString(countText(countAt(h, p, *step)));
                               })),
      kCountSteps));
  auto settle = engine::CallFunc::create([this] {
    showStored();
    if (counter_) counter_->setString(countText(GameAsiaJourney::getTickets() % kPerBar));
  });
  const float y = marker_ ? marker_->getPositionY() : 0;
  if (h < p) {
    if (marker_) marker_->runAction(engine::MoveTo::create(1.0f, {p / 100.0f * kBarLength, y}));
    if (bar_) bar_->runAction(engine::Sequence::create(BarTo::create(1.0f, p), settle));
    return;
  }
  // The bar wraps: it fills, jumps to empty and goes on to p. Time is split by distance to keep
  // one speed: from 50 to 25 percent the span is 75, giving 0.67 s and 0.33 s. h is below 100, so
  // the span is above zero.
  const float span = 100.0f - h + p;
  const float first = (100.0f - h) / span;
  const float second = p / span;
  if (marker_)
    marker_->runAction(engine::Sequence::create(engine::MoveTo::create(first, {kBarLength, y}),
                                                engine::Place::create({0, y}),
                                                engine::MoveTo::create(second, {p / 100.0f * kBarLength, y})));
  if (bar_)
    bar_->runAction(
        engine::Sequence::create(BarTo::create(first, 100.0f), BarTo::create(0, 0), BarTo::create(second, p), settle));
}
