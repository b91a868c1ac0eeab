/*
 * Polls the item store once a second and turns the seconds left into a visible countdown or a
 * hidden holder. bindNode comes first: it looks up the widgets under the holder, draws once and
 * starts the tick. The tick and the first draw share refresh, which keeps no time of its own, so a
 * changed balance shows at the next tick.
 */
#include "game/home/item_unlimited_timer.h"

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/shop/layer_coin_reward_small.h"

namespace {

constexpr int kSlotLayout = 967;
constexpr int kSlotButton = 385;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotLabelHolder = 298;
constexpr int kLoopLastFrame = 110;
constexpr const char* kTextChild = "Text";
constexpr const char* kTouchSound = "bd_she_profile";

}  // namespace

ItemUnlimitedTimer* ItemUnlimitedTimer::create() { return engine::createAutoreleased<ItemUnlimitedTimer>(); }

ItemUnlimitedTimer::~ItemUnlimitedTimer() {
  unschedule(&ItemUnlimitedTimer::tick);
  // The listener captures a bare this, and the layout may keep the button alive longer than this
  // node.
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemUnlimitedTimer::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  if (holder) {
    timeline_ = engine::LayoutReader::createTimeline(getNameById(kSlotLayout));
    if (timeline_) {
      timeline_->runOn(holder);
      timeline_->play(0, kLoopLastFrame, true);
    }
  }
  if (parent) parent->addChild(this, 0, kName);
  // On a second bind the earlier button would still call in here, so it is detached before button_
  // is replaced.
  if (button_) button_->addTouchEventListener(nullptr);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  engine::Node* labelHolder = childBySlot(childBySlot(button_.get(), kSlotPanelHolder), kSlotLabelHolder);
  label_ = labelHolder ? labelHolder->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
  refresh();
  schedule(&ItemUnlimitedTimer::tick, 1.0f);
}

void ItemUnlimitedTimer::refresh() {
  const int seconds = ItemStore::getUnlimitedSecondsLeft(kPerkItem);
  // The holder is hidden, not this node, so the tick goes on and can show it again.
  if (holder_) holder_->setVisible(seconds >= 1);
  // At 0 the label keeps its last text, unseen under the hidden holder.
  if (seconds >= 1 && label_) setFittedText(label_.get(), formatCountdownShort(seconds));
}

void ItemUnlimitedTimer::tick(float) { refresh(); }

void ItemUnlimitedTimer::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kTouchSound, false);
  engine::Node* parent = getParent();
  if (LayerCoinRewardSmall* popup = LayerCoinRewardSmall::create(); popup && parent) parent->addChild(popup);
}
