/*
 * Shows a count of claimable album rewards on a button inside a given layout and adds the album
 * layer to the parent on a press. bindNode must run first: it finds the button and badge,
 * registers the touch and change callbacks and draws the first count. From then on each notice
 * leads to refresh, which asks LayerMergeSet for the number again instead of adjusting the old
 * one.
 */
#include "game/merge/item_set_icon.h"

#include <string>

#include "engine/core/notification_center.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/merge/layer_merge_set.h"

namespace {

constexpr int kSlotTimeline = 3599;
constexpr int kSlotButton = 385;
constexpr int kSlotBadge = 3601;
constexpr const char* kChanged = "merge_chest_count_change";
constexpr const char* kAlbumName = "LayerMergeSet";
constexpr const char* kPressSound = "bd_she_profile";

}  // namespace

ItemSetIcon* ItemSetIcon::create() { return engine::createAutoreleased<ItemSetIcon>(); }

// Both callbacks point at this object and the held button may outlive it, so they are unhooked
// here; a later touch or notice would otherwise reach a destroyed icon.
ItemSetIcon::~ItemSetIcon() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemSetIcon::bindNode(engine::Node* iconNode, engine::Node* parent) {
  iconNode_ = iconNode;
  parent_ = parent;
  if (iconNode_) timeline_ = runSlotLayoutTimeline(kSlotTimeline, iconNode_);
  if (parent_) parent_->addChild(this, 0, "ItemSetIcon");
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(iconNode_, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  badge_ = childBySlot(button_.get(), kSlotBadge);
  badgeText_ = badge_ ? badge_->getChildByName("Text") : nullptr;
  engine::NotificationCenter::getInstance()->addObserver(this, &ItemSetIcon::onCollectionChanged, kChanged);
  refresh();
}

void ItemSetIcon::refresh() {
  shown_ = LayerMergeSet::countClaimableRewards();
  if (auto* text = dynamic_cast<engine::ui::Text*>(badgeText_.get()))
    setFittedText(text, std::to_string(shown_));
  else
    setNodeText(badgeText_.get(), std::to_string(shown_));
  // At zero the whole badge is hidden, though its text has already been set to "0".
  if (badge_) badge_->setVisible(shown_ > 0);
}

void ItemSetIcon::onCollectionChanged(engine::Ref*) { refresh(); }

void ItemSetIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) open();
}

void ItemSetIcon::open() {
  playSound(kPressSound, false);
  if (parent_) parent_->addChild(LayerMergeSet::create(), 0, kAlbumName);
}
