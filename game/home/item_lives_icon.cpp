/*
 * Redraws the lives counter from LayerLives and ItemStore without keeping a count of its own, so a
 * change made elsewhere shows at the next tick. bindNode looks the widgets up once, then refresh
 * runs at once and again every second. That refresh is more than a redraw: it lets the refill add
 * earned lives and may store a new refill start. The touch handler asks LayerLives again and does
 * not rely on what the labels last showed.
 */
#include "game/home/item_lives_icon.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/play/layer_item_activate.h"

namespace {

// Name-table slots of the counter's layout and its widgets.
constexpr int kSlotLayout = 900;
constexpr int kSlotButton = 897;
constexpr int kSlotPerkBadge = 902;
constexpr int kSlotPerkPicture = 903;
constexpr int kSlotTime = 904;
constexpr int kSlotCount = 181;

constexpr int kTextFull = 9;
constexpr GameItem kRefillPerk = 34;
// An 8 turned by kInfinityTurn lies on its side and reads as the infinity sign.
constexpr const char* kInfinity = "8";
constexpr float kInfinityTurn = 90;
constexpr const char* kTickKey = "lives_icon_tick";

engine::ui::Text* textBySlot(engine::Node* node, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(node, slot));
}

}  // namespace

ItemLivesIcon* ItemLivesIcon::create() { return engine::createAutoreleased<ItemLivesIcon>(); }

ItemLivesIcon::~ItemLivesIcon() {
  // The listener captures this object by plain pointer, and the button can outlive the counter.
  if (button_) button_->addTouchEventListener(nullptr);
}

void ItemLivesIcon::bindNode(engine::Node* holder, engine::Node* parent) {
  timeline_ = runSlotLayoutTimeline(kSlotLayout, holder);
  if (timeline_) timeline_->gotoFrameAndPause(0);
  if (parent) parent->addChild(this);
  // On a second bind the old button would otherwise go on calling into this counter.
  if (button_) button_->addTouchEventListener(nullptr);
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  perkBadge_ = childBySlot(childBySlot(holder, kSlotPerkBadge), kSlotPerkPicture);
  timeLabel_ = textBySlot(holder, kSlotTime);
  countLabel_ = textBySlot(holder, kSlotCount);
  refresh();
  schedule([this](float elapsed) { onSecondTick(elapsed); }, 1.0f, kTickKey);
}

void ItemLivesIcon::refresh() {
  if (LayerLives::hasUnlimitedLives()) {
    if (timeLabel_) timeLabel_->setString(formatCountdownShort(LayerLives::getUnlimitedSecondsLeft()));
    if (countLabel_) {
      countLabel_->setString(kInfinity);
      countLabel_->setRotation(kInfinityTurn);
    }
  } else {
    // The refill runs before the count is read, so a life earned just now is in the number drawn
    // below.
    const int secondsToNext = LayerLives::refillLives();
    const int lives = LayerLives::getLivesCount();
    if (countLabel_) {
      countLabel_->setString(std::to_string(lives));
      // The label may still be turned from unlimited lives that have since run out.
      countLabel_->setRotation(0);
    }
    if (lives >= LayerLives::kMaxLives) {
      if (timeLabel_) setLocalizedText(timeLabel_.get(), kTextFull);
    } else if (secondsToNext < 0) {
      // Below five lives something must count towards the next one.
      setIntSetting(kLivesRefillStartKey, getNowSecs());
      if (timeLabel_) timeLabel_->setString(formatCountdownShort(0));
    } else if (timeLabel_) {
      timeLabel_->setString(formatCountdownShort(secondsToNext));
    }
  }
  if (perkBadge_) perkBadge_->setVisible(ItemStore::getCount(kRefillPerk) >= 1);
}

void ItemLivesIcon::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  engine::Node* parent = getParent();
  if (!showButtonPress(sender, type) || !parent) return;
  // Unlimited lives allow play even with a stored count of 0.
  const bool canPlay = LayerLives::hasUnlimitedLives() || LayerLives::getLivesCount() >= 1;
  const char* name = canPlay ? kLivesPopupName : kLivesRefillName;
  // One popup of each kind at a time.
  if (parent->getChildByName(name)) return;
  // The conditional operator needs one common type, hence both casts.
  engine::Node* popup = canPlay ? static_cast<engine::Node*>(LayerLives::create())
                                : static_cast<engine::Node*>(LayerItemActivate::create());
  if (popup) parent->addChild(popup, 0, name);
}

void ItemLivesIcon::onSecondTick(float) { refresh(); }
