/*
 * Draws the monthly pass icon from the pass's own counters and keeps none itself. Binding checks
 * the month, looks up the widgets, subscribes to the update notification and draws once; after
 * that each notification redraws the icon. Below the first counted level the button is disabled,
 * but the icon still subscribes and refreshes. The destructor cuts the callbacks that hold a raw
 * this.
 */
#include "game/events/timed/monthly_pass_icon.h"

#include <string>

#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/ui/loading_bar.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_monthly_pass.h"
#include "game/home/scene_home.h"
#include "game/level/level_store.h"

namespace {

constexpr int kSlotTimeline = 2480;
constexpr int kSlotName = 3019;
constexpr int kSlotButton = 385;
constexpr int kSlotBadge = 743;
constexpr int kSlotProgress = 950;
constexpr int kSlotBar = 4;
constexpr int kSlotVipHolder = 96;
constexpr int kSlotVipSign = 2628;
constexpr int kTextOver = 142;
constexpr int kLoopFirstFrame = 1;
constexpr int kLoopLastFrame = 221;
constexpr int kMonthLevels = 200;
constexpr float kDisabledButtonY = -10;
constexpr const char* kText = "Text";

}  // namespace

MonthlyPassIcon* MonthlyPassIcon::create() { return engine::createAutoreleased<MonthlyPassIcon>(); }

MonthlyPassIcon::~MonthlyPassIcon() {
  // The button sits in the holder's layout and can outlive the icon, so a listener left on it
  // would call into a destroyed object.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (button_) button_->addTouchEventListener(nullptr);
}

void MonthlyPassIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  const bool open = LevelStore::getCurrentLevel() >= LayerMonthlyPass::kFirstCountedLevel;
  // Comes before any count is read, so the refresh at the end shows the numbers of the month just
  // checked.
  if (open) LayerMonthlyPass::checkMonth();
  if (holder_) {
    holder_->setVisible(true);
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotTimeline));
    if (timeline_) {
      timeline_->runOn(holder_.get());
      // Rests on frame 0. The start frame of 0 is also how refresh tells later that the highlight
      // is not running.
      timeline_->play(0, 0, false);
    }
  }
  if (parent) parent->addChild(this, 0, getNameById(kSlotName));
  // Every widget is looked up once; a layout without one skips what it would show.
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder_.get(), kSlotButton));
  if (button_) button_->addTouchEventListener([this](engine::Ref* s, engine::ui::TouchEventType t) { onTouch(s, t); });
  badge_ = childBySlot(button_.get(), kSlotBadge);
  badgeLabel_ = badge_ ? badge_->getChildByName<engine::ui::Text>(kText) : nullptr;
  engine::Node* progress = childBySlot(button_.get(), kSlotProgress);
  bar_ = childBySlot(progress, kSlotBar);
  progressLabel_ = progress ? progress->getChildByName<engine::ui::Text>(kText) : nullptr;
  vipSign_ = childBySlot(childBySlot(button_.get(), kSlotVipHolder), kSlotVipSign);
  engine::NotificationCenter::getInstance()->addObserver(this, kNotificationUpdateMonthlyIcon,
                                                         [this](engine::Ref*) { refresh(); });
  if (!open) {
    if (button_) {
      button_->setEnabled(false);
      button_->setPositionY(kDisabledButtonY);
    }
    if (holder_) holder_->setColor(engine::Color3B(200, 200, 200));
    if (progress) progress->setVisible(false);
  }
  refresh();
}

void MonthlyPassIcon::refresh() {
  // The remainder is the progress in the step: 7 gives a bar of 70 percent and the text "7/10".
  // The factor 10 and the "/10" both suit a step of ten levels, so they must change along with
  // kStepLevels.
  const int r = LayerMonthlyPass::getFinishedLevels() % LayerMonthlyPass::kStepLevels;
  if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(bar_.get())) bar->setPercent(static_cast<float>(r * 10));
  const int claimable = LayerMonthlyPass::getClaimableCount();
  // Written even at 0; the badge around it is hidden then.
  if (badgeLabel_) badgeLabel_->setString(std::to_string(claimable));
  const int month = LayerMonthlyPass::stampedMonth();
  // With month 3 the limit is 200 * 3 + 200 = 800: level 800 still shows the progress, level 801
  // shows the text kTextOver.
  if (progressLabel_) {
    // The level pass's season rule read with the month number, kept as the pass has it.
    const bool over = kMonthLevels * month + kMonthLevels < LevelStore::getCurrentLevel();
    setFittedText(progressLabel_.get(), over ? getStringById(kTextOver) : std::to_string(r) + "/10");
  }
  if (vipSign_) vipSign_->setVisible(LayerMonthlyPass::isVip());
  if (timeline_) {
    // The highlight starts once while anything is claimable and keeps looping
    // over later refreshes; it rests on frame 0 only when nothing is left.
    const bool looping = timeline_->isPlaying() && timeline_->getStartFrame() == kLoopFirstFrame;
    if (claimable >= 1 && !looping)
      timeline_->play(kLoopFirstFrame, kLoopLastFrame, true);
    else if (claimable < 1)
      timeline_->play(0, 0, false);
  }
  if (badge_) badge_->setVisible(claimable >= 1);
}

void MonthlyPassIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound("bd_she_profile", false);
  SceneHome::showEventLayer(LayerKindMonthlyPass);
}
