/*
 * Drives the settings button from two sides, touches and the mail-changed notification. The badge
 * has no state besides the timeline: refreshBadge asks the mailbox for the unread count each time,
 * so the notification's object can be ignored.
 */
#include "game/home/item_setting_button.h"

#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/home/layer_mailbox.h"
#include "game/home/layer_settings_panel.h"

namespace {

constexpr int kSlotTimeline = 906;
constexpr int kSlotButton = 27;

}  // namespace

ItemSettingButton* ItemSettingButton::create() { return engine::createAutoreleased<ItemSettingButton>(); }

ItemSettingButton::~ItemSettingButton() {
  // The notification centre calls back through this pointer, so the registration has to end before
  // the object does.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemSettingButton::bindNode(engine::Node* holder, engine::Node* parent) {
  if (holder) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotTimeline));
    if (timeline_) {
      timeline_->runOn(holder);
      timeline_->gotoFrameAndPause(0);
    }
  }
  // A plain pointer, used later as the parent of the popup; as this node's parent it also owns the
  // button object.
  scene_ = parent;
  if (parent) parent->addChild(this);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  // Mail may have arrived before the observer exists, so the first badge state is read directly.
  refreshBadge();
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemSettingButton::onMailChanged,
                                                         kNotificationMailChanged);
}

void ItemSettingButton::refreshBadge() {
  if (!timeline_) return;
  if (LayerMailbox::getUnreadMailCount() >= 1)
    timeline_->play(kBadgeFirstFrame, kBadgeLastFrame, true);
  else
    timeline_->gotoFrameAndPause(0);
}

void ItemSettingButton::onMailChanged(engine::Ref* /*object*/) { refreshBadge(); }

void ItemSettingButton::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || scene_ == nullptr) return;
  // The mode is static and is set before create, so it is already in place while the panel is
  // built.
  LayerSettingsPanel::type = LayerSettingsPanel::kHomeMode;
  if (LayerSettingsPanel* panel = LayerSettingsPanel::create()) scene_->addChild(panel, 0, LayerSettingsPanel::kName);
}
