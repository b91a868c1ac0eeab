/*
 * Shows the contest's introduction and leads on to its board. init records the popup as shown,
 * fills the rules, captions and countdown, and binds two buttons to the same handler, which tells
 * them apart by tag. A one-second schedule refreshes the countdown from LayerTournament, which
 * owns the contest's timing; this class keeps no copy of it.
 */
#include "game/events/timed/layer_tournament_start.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/settings.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_tournament.h"
#include "game/events/timed/node_count_down.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2461;
constexpr int kSlotClose = 290;
constexpr int kSlotGo = 436;
constexpr int kSlotTitle = 300;
constexpr int kSlotCountDown = 1134;
// Paired by index with kRuleTexts; the loop in init takes three from each, so both lists must keep
// the same length and order.
constexpr int kSlotRules[] = {760, 761, 762};
constexpr int kRuleTexts[] = {533, 534, 535};
constexpr int kGoText = 532;
constexpr int kTitleText = 529;
constexpr int kOpenLastFrame = 20;
constexpr const char* kCountDownFile = "disassembler/russian/wast_competition.csb";

}  // namespace

LayerTournamentStart* LayerTournamentStart::create() { return engine::createAutoreleased<LayerTournamentStart>(); }

LayerTournamentStart::~LayerTournamentStart() { unschedule(&LayerTournamentStart::onSecondTick); }

bool LayerTournamentStart::init() {
  if (!engine::Layer::init()) return false;
  // Makes LayerTournament::shouldAutoShow return false until resetEvent writes 0 again for the
  // next contest.
  setIntSetting(kTournamentShowedKey, 1);
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = popupPanel(root);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  close_ = bindPopupButton(panel, kSlotClose, 0, handler);
  for (int i = 0; i < 3; ++i)
    if (auto* rule = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotRules[i])))
      setLocalizedTextLines(rule, kRuleTexts[i], 2);
  countDown_ = NodeCountDown::create();
  countDown_->bindNode(childBySlot(panel, kSlotCountDown), this, kCountDownFile);
  // Fills in the time at once; otherwise the countdown would wait for the first tick, a second
  // after opening.
  countDown_->showSeconds(LayerTournament::getSecondsLeft());
  go_ = bindPopupButton(panel, kSlotGo, 1, handler);
  setSlotCaption(panel, kSlotGo, kGoText);
  setSlotCaption(panel, kSlotTitle, kTitleText);
  schedule(&LayerTournamentStart::onSecondTick, 1.0f);
  return true;
}

void LayerTournamentStart::onSecondTick(float) {
  if (countDown_) countDown_->showSeconds(LayerTournament::getSecondsLeft());
}

void LayerTournamentStart::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // closing_ lets only the first accepted press through, so the board can't be opened twice while
  // this popup closes.
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  closePopup(this, timeline_.get());
  auto* button = dynamic_cast<engine::ui::Widget*>(sender);
  if (button && button->getTag() == 1) SceneHome::showEventLayer(LayerKindTournament);
}
