/*
 * Turns a release on the button into a notification, so this class needs no link to the view that
 * answers it. bindNode parks the layout, then sets the tag and listener that onTouch depends on.
 */
#include "game/home/item_villa_button.h"

#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"

namespace {

constexpr int kSlotLayout = 1013;
constexpr int kSlotButton = 897;
constexpr int kViewTag = 0;
const engine::Color3B kPressedTint(180, 180, 180);
const engine::Color3B kWhite(255, 255, 255);

}  // namespace

ItemVillaButton* ItemVillaButton::create() { return engine::createAutoreleased<ItemVillaButton>(); }

ItemVillaButton::~ItemVillaButton() {
  // The listener holds a bare this, so it must go before this node does.
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemVillaButton::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  timeline_ = runSlotLayoutTimeline(kSlotLayout, holder);
  if (timeline_) timeline_->gotoFrameAndPause(0);
  if (parent) parent->addChild(this);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_) {
    button_->setTag(kViewTag);
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  // The shift is relative, so a holder at y 500 goes to 340. Bind each holder once, as every call
  // subtracts again.
  if (holder && isTallScreen()) holder->setPositionY(holder->getPositionY() - kTallScreenDrop);
}

void ItemVillaButton::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  switch (type) {
    case engine::ui::TouchEventType::BEGAN:
      if (node) node->setColor(kPressedTint);
      break;
    // A canceled touch only takes the tint back, with no sound and no notification.
    case engine::ui::TouchEventType::CANCELED:
      if (node) node->setColor(kWhite);
      break;
    case engine::ui::TouchEventType::ENDED:
      if (node) node->setColor(kWhite);
      playSound("bd_she_profile", false);
      // The sound plays for any release, but a sender that is no node, or has another tag, posts
      // nothing.
      if (node && node->getTag() == kViewTag)
        engine::NotificationCenter::getInstance()->postNotification(kNotificationShowVillaView);
      break;
    default: break;
  }
}
