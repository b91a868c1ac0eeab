/*
 * Shows the current task's progress, warns when its time is up and opens the task screen on a
 * touch. bindNode looks up the layout's nodes, registers for task changes and ends with refresh,
 * which reads the task from GameAsiaJourney and redraws the icon. refresh picks one of three
 * states: expired, complete with a pop due, or at rest. Both tips get the same text and motion,
 * and their visibility decides which one is seen; usePanelTip switches from the board tip to the
 * panel tip.
 */
#include "game/events/board/asia_journey_task_icon.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_clock.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/events/board/game_asia_journey.h"
#include "game/events/board/layer_asia_journey_task.h"

namespace {

constexpr int kSlotTimeline = 1349;
constexpr int kSlotButtonHolder = 96;
constexpr int kSlotButton = 385;
constexpr int kSlotPanel = 1051;
constexpr int kSlotLabel = 1355;
constexpr int kSlotBar = 4;
constexpr int kSlotCount = 1010;
constexpr int kSlotExpired = 1359;
constexpr int kSlotWarning = 1353;
constexpr int kSlotBoardTip = 1097;
constexpr int kSlotPanelTip = 1361;
constexpr int kSlotTipTextHolder = 949;
constexpr int kSlotTipText = 1363;
constexpr int kLabelRow = 8;
constexpr int kOpenRow = 13;
constexpr int kExpiredRow = 22;

engine::ui::Text* tipText(engine::Node* tip) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(childBySlot(tip, kSlotTipTextHolder), kSlotTipText));
}

// A tip's pop: it flips in (scale -1), holds, and goes.
void popTip(engine::Node* tip, float wait, float hold) {
  if (!tip) return;
  // Ends a pop still under way, so two sequences don't drive one scale. After an expired refresh
  // the pop takes 0.7 + 0.2 + 2.0 + 0.2 = 3.1 s.
  tip->stopAllActions();
  tip->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::ScaleTo::create(0.2f, -1),
                                          engine::DelayTime::create(hold), engine::ScaleTo::create(0.2f, 0)));
}

}  // namespace

AsiaJourneyTaskIcon::~AsiaJourneyTaskIcon() {
  // The notification center and the button both hold calls into this object, so both must let go
  // before it is gone.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (button_) button_->addTouchEventListener(nullptr);
}

void AsiaJourneyTaskIcon::bindNode(engine::Node* node, engine::Node* parent) {
  node_ = node;
  parent_ = parent;
  timeline_ = runSlotLayoutTimeline(kSlotTimeline, node);
  if (timeline_) timeline_->gotoFrameAndPause(0);
  if (parent) parent->addChild(this, 0, "AsiaJourneyTaskIcon");
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(childBySlot(node, kSlotButtonHolder), kSlotButton));
  if (button_) {
    button_->setTag(0);
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  engine::Node* panel = childBySlot(button_.get(), kSlotPanel);
  if (auto* label = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotLabel)))
    setFittedText(label, CsvText::getString(asia_journey::kJourneyCsv, kLabelRow));
  bar_ = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(panel, kSlotBar));
  count_ = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotCount));
  expired_ = childBySlot(panel, kSlotExpired);
  warning_ = childBySlot(button_.get(), kSlotWarning);
  boardTip_ = childBySlot(node, kSlotBoardTip);
  panelTip_ = childBySlot(node, kSlotPanelTip);
  if (panelTip_) panelTip_->setVisible(false);
  engine::NotificationCenter::getInstance()->addObserver(this, &AsiaJourneyTaskIcon::onTaskChanged,
                                                         kNotificationAsiaTaskChanged);
  // Must come before refresh, so that a new binding starts without the pause left by an earlier
  // pop.
  lastPop_ = 0;
  refresh();
}

void AsiaJourneyTaskIcon::usePanelTip() {
  panelTipShown_ = true;
  if (boardTip_) boardTip_->setVisible(false);
  if (panelTip_) panelTip_->setVisible(true);
}

void AsiaJourneyTaskIcon::refresh() {
  const int need = GameAsiaJourney::getTaskNeed();
  const int progress = GameAsiaJourney::getTaskCurrentCount();
  if (count_) count_->setString(std::to_string(progress) + "/" + std::to_string(need));
  // The cast keeps the fraction: 3 of 12 gives 0.25 and so 25, where integer division would give
  // 0.
  if (bar_) bar_->setPercent(static_cast<float>(progress) / static_cast<float>(need) * 100.0f);
  const bool expired = GameAsiaJourney::getTaskSecondsLeft() < 1;
  if (expired_) expired_->setVisible(expired);
  if (warning_) {
    warning_->setVisible(expired);
    // Stops the endless blink of an earlier expired refresh; otherwise a new one would be added on
    // top of it.
    warning_->stopAllActions();
  }
  for (engine::Node* tip : {boardTip_.get(), panelTip_.get()})
    if (tip) tip->setScale(0);
  const int row = expired ? kExpiredRow : kOpenRow;
  for (engine::Node* tip : {boardTip_.get(), panelTip_.get()})
    if (engine::ui::Text* text = tipText(tip)) setFittedText(text, CsvText::getString(asia_journey::kJourneyCsv, row));
  // White is set as well as red, so the count loses its red once a task has time left again.
  const engine::Color3B look = expired ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255);
  if (warning_) warning_->setColor(look);
  if (count_) count_->setColor(look);
  // Expired is handled before complete and leaves lastPop_ alone, so its tips pop at every refresh
  // without the pause.
  if (expired) {
    if (timeline_) timeline_->play(0, 100, true);
    // One blink out and back takes 1.67 s, as long as the 100 looped frames at 60 a second.
    if (warning_)
      warning_->runAction(engine::RepeatForever::create(
          engine::Sequence::create(engine::FadeTo::create(0.8333333f, 0), engine::FadeTo::create(0.8333333f, 200))));
    popTip(boardTip_.get(), 0.7f, 2.0f);
    popTip(panelTip_.get(), 0.7f, 2.0f);
    return;
  }
  const int now = getNowSecs();
  // Only a complete task gets past this, at most once in kPopPause seconds; refreshes in between
  // put the timeline back to frame 0.
  if (progress < need || now - lastPop_ < kPopPause) {
    if (timeline_) timeline_->gotoFrameAndPause(0);
    return;
  }
  if (timeline_) timeline_->play(0, 100, true);
  lastPop_ = now;
  popTip(boardTip_.get(), 0, 5.0f);
  popTip(panelTip_.get(), 0, 5.0f);
}

void AsiaJourneyTaskIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  // The task screen goes one level above parent_, so nothing opens while parent_ is not itself
  // attached.
  engine::Node* over = parent_ ? parent_->getParent() : nullptr;
  if (!over) return;
  if (LayerAsiaJourneyTask* task = LayerAsiaJourneyTask::create()) over->addChild(task, 0, "LayerAsiaJourneyTask");
}
