/*
 * Connects a leave button to openLeaveLevelChoice and moves it in and out with two frame ranges of
 * one timeline. The button's own visible flag is the state that show and hide test, and neither
 * sets it directly. Until bindNode has found the button, refresh, show and hide do nothing.
 */
#include "game/home/item_quit_level_button.h"

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/layer_quit_level_confirm.h"

namespace {

constexpr int kSlotLayout = 923;
constexpr int kSlotContent = 288;
constexpr int kSlotButton = 408;
constexpr int kTextLeave = 16;
constexpr int kTextLines = 2;
constexpr int kShowFirstFrame = 0;
constexpr int kShowLastFrame = 30;
constexpr int kHideFirstFrame = 50;
constexpr int kHideLastFrame = 65;
constexpr const char* kQuitSound = "bd_she_profile";

}  // namespace

ItemQuitLevelButton* ItemQuitLevelButton::create() { return engine::createAutoreleased<ItemQuitLevelButton>(); }

void ItemQuitLevelButton::bindNode(engine::Node* holder, engine::Node* parent) {
  // Holder and parent are kept as plain pointers, so this object does not keep them alive.
  holder_ = holder;
  parent_ = parent;
  if (holder_) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotLayout));
    if (timeline_) timeline_->runOn(holder_);
    button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(childBySlot(holder_, kSlotContent), kSlotButton));
    if (button_)
      button_->addTouchEventListener(
          [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  }
  if (parent_) parent_->addChild(this);
  refresh();
}

void ItemQuitLevelButton::refresh() {
  if (!button_) return;
  if (auto* text = button_->getChildByName<engine::ui::Text>("Text"))
    setLocalizedTextLines(text, kTextLeave, kTextLines);
}

void ItemQuitLevelButton::show() {
  // A button already visible is left alone, so repeated calls do not restart its entrance.
  if (!button_ || button_->isVisible()) return;
  refresh();
  if (timeline_) timeline_->play(kShowFirstFrame, kShowLastFrame, false);
}

void ItemQuitLevelButton::hide() {
  // Likewise, a hidden button does not play its exit again.
  if (!button_ || !button_->isVisible()) return;
  if (timeline_) timeline_->play(kHideFirstFrame, kHideLastFrame, false);
}

void ItemQuitLevelButton::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || !parent_) return;
  // The choice is opened first because its return value tells which route was taken; the sound
  // belongs to the quit confirmation alone.
  if (openLeaveLevelChoice(parent_, board) == LeaveLevelRoute::QuitConfirm) playSound(kQuitSound, false);
}
