/*
 * Shows the time left of the merge run on a map icon and opens the merge scene from it. bindNode
 * finds the widgets, then a one-second tick and the language notice both lead to refresh, which
 * reads the remaining seconds anew and sets tint, button and text from them. No time is stored
 * here, so a late or missed tick can't make the display drift.
 */
#include "game/merge/item_merge_icon.h"

#include <string>

#include "engine/core/notification_center.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr int kSlotTimeline = 3736;
constexpr int kLoopLastFrame = 110;
constexpr int kSlotButton = 385;
constexpr int kSlotCountdownHolder = 298;
constexpr int kDaysText = 438;
constexpr int kDaySeconds = 86400;
const engine::Color3B kNotRunningTint(200, 200, 200);
constexpr const char* kLanguageChanged = "update_language";
constexpr const char* kPressSound = "bd_she_profile";
constexpr const char* kTickKey = "merge_icon_tick";

}  // namespace

ItemMergeIcon* ItemMergeIcon::create() { return engine::createAutoreleased<ItemMergeIcon>(); }

ItemMergeIcon::~ItemMergeIcon() {
  // The tick, the notice and the touch listener all call back into this object, so each is
  // detached before it goes.
  unschedule(kTickKey);
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemMergeIcon::bindNode(engine::Node* layoutNode, engine::Node* parent) {
  layoutNode_ = layoutNode;
  if (layoutNode) {
    timeline_ = runSlotLayoutTimeline(kSlotTimeline, layoutNode);
    if (timeline_) timeline_->play(0, kLoopLastFrame, true);
  }
  if (parent) parent->addChild(this, 0, "ItemMergeIcon");
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(layoutNode, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  engine::Node* holder = childBySlot(button_.get(), kSlotCountdownHolder);
  countdown_ = holder ? holder->getChildByName<engine::ui::Text>("Text") : nullptr;
  // Called once directly, so that the icon is right before the first tick a second later.
  refresh();
  schedule([this](float dt) { onTick(dt); }, 1.0f, kTickKey);
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemMergeIcon::onLanguageChanged, kLanguageChanged);
}

void ItemMergeIcon::refresh() {
  const int left = SceneMerge::getSecondsLeft();
  // The countdown's parent is hidden rather than the text alone, so whatever else it holds
  // disappears too.
  if (countdown_ && countdown_->getParent()) countdown_->getParent()->setVisible(left > 0);
  if (left <= 0) {
    if (layoutNode_) layoutNode_->setColor(kNotRunningTint);
    if (button_) button_->setEnabled(false);
    if (countdown_) setFittedText(countdown_.get(), formatCountdown(left));
    return;
  }
  if (layoutNode_) layoutNode_->setColor(engine::Color3B(255, 255, 255));
  if (button_) button_->setEnabled(true);
  if (!countdown_) return;
  // Up to and including 86400 seconds the exact countdown is shown. Above that the whole days plus
  // one are shown: 90000 / 86400 is 1, giving 2, and 200000 gives 3.
  if (left <= kDaySeconds)
    setFittedText(countdown_.get(), formatCountdown(left));
  else
    setFittedText(countdown_.get(), std::to_string(left / kDaySeconds + 1) + " " + getStringById(kDaysText));
}

void ItemMergeIcon::onTick(float) { refresh(); }

// The word for days comes from the localized texts, so the label has to be built again after a
// change of language.
void ItemMergeIcon::onLanguageChanged(engine::Ref*) { refresh(); }

void ItemMergeIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kPressSound, false);
  engine::Node* parent = getParent();
  // The scene is added under this name, so finding it means it is already open and the press adds
  // no second one.
  if (!parent || parent->getChildByName("SceneMerge")) return;
  parent->addChild(SceneMerge::create(), 0, "SceneMerge");
}
