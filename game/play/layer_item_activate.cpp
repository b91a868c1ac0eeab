/*
 * Shows the lives and sells a refill of them. init finds the labels and buttons and calls refresh,
 * which a one-second schedule then repeats, so the countdown, the lives and the owned or price
 * group follow the stores while the popup is open. A press goes through onButtonTouch to close or
 * refill; done_ is set by close, and later presses are ignored from then on. After a refill a
 * message popup takes this one's place on the same parent.
 */
#include "game/play/layer_item_activate.h"

#include <string>

#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/layer_message_popup.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/play/popup_layout.h"

namespace {

// Name-table slots of the layout and its widgets.
constexpr int kSlotLayout = 2043;
constexpr int kSlotPriceGroup = 1634;
constexpr int kSlotOwnedGroup = 2049;
// Used under two parents: inside the price group it is the price label, directly in the panel the
// lives label.
constexpr int kSlotCount = 181;
constexpr int kSlotOwnedCount = 414;
constexpr int kSlotTitleHolder = 300;
constexpr int kSlotCountdown = 904;
constexpr int kSlotTitle = 1476;
constexpr int kSlotClose = 290;
constexpr int kSlotRefill = 2057;
constexpr const char* kTextChild = "Text";

constexpr int kTagClose = 0;
constexpr int kTagRefill = 1;
constexpr int kTextTitle = 1;
constexpr int kTextHeading = 5;
constexpr int kTextRefillButton = 6;
constexpr int kTextRefilled = 8;
constexpr int kTextRefills = 15;
// The shown form of kRefillPrice, which is what refill checks and charges; the two have to be
// changed together.
constexpr const char* kPriceText = "5000";
constexpr const char* kMessageLayout = "PurpleColors_list_forward.csb";
constexpr int kMessageZOrder = 20;
constexpr int kMessageButtonText = 3;

constexpr const char* kOpenSound = "bd_ime_overhead";

engine::ui::Text* textBySlot(engine::Node* node, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(node, slot));
}

}  // namespace

LayerItemActivate* LayerItemActivate::create() { return engine::createAutoreleased<LayerItemActivate>(); }

bool LayerItemActivate::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  engine::Node* panel = popupPanel(root_.get());
  priceGroup_ = childBySlot(panel, kSlotPriceGroup);
  priceLabel_ = textBySlot(priceGroup_.get(), kSlotCount);
  ownedGroup_ = childBySlot(panel, kSlotOwnedGroup);
  ownedLabel_ = textBySlot(ownedGroup_.get(), kSlotOwnedCount);
  if (engine::Node* heading = childBySlot(panel, kSlotTitleHolder))
    if (auto* text = heading->getChildByName<engine::ui::Text>(kTextChild)) setLocalizedText(text, kTextHeading);
  countdownLabel_ = textBySlot(panel, kSlotCountdown);
  titleLabel_ = textBySlot(panel, kSlotTitle);
  livesLabel_ = textBySlot(panel, kSlotCount);
  auto onTouch = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  closeButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotClose));
  refillButton_ = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotRefill));
  if (closeButton_) {
    closeButton_->setTag(kTagClose);
    closeButton_->addTouchEventListener(onTouch);
  }
  if (refillButton_) {
    refillButton_->setTag(kTagRefill);
    refillButton_->addTouchEventListener(onTouch);
    if (auto* text = refillButton_->getChildByName<engine::ui::Text>(kTextChild))
      setLocalizedText(text, kTextRefillButton);
  }
  // Fills the labels at once; the schedule below would leave the layout's own texts standing for
  // the first second.
  refresh();
  schedule([this](float elapsed) { tick(elapsed); }, 1.0f, "lives_refill_tick");
  return true;
}

void LayerItemActivate::refresh() {
  if (titleLabel_) setLocalizedText(titleLabel_.get(), kTextTitle);
  // Has to run before the lives are read: it credits the lives earned by now and returns the
  // seconds to the next one, so the label below already includes them.
  const int secondsToNext = LayerLives::refillLives();
  // A negative result means there is no time to show, and the label keeps its last text.
  if (countdownLabel_ && secondsToNext >= 0) countdownLabel_->setString(formatCountdownShort(secondsToNext));
  if (livesLabel_) livesLabel_->setString(std::to_string(LayerLives::getLivesCount()));
  const int owned = ItemStore::getCount(kRefillItem);
  if (ownedLabel_) setFittedText(ownedLabel_.get(), std::to_string(owned) + " " + getStringById(kTextRefills));
  if (priceLabel_) priceLabel_->setString(kPriceText);
  // The two conditions are opposites, so exactly one group shows. Since tick comes here as well, a
  // refill item gained while the popup is open switches the group within about a second.
  if (ownedGroup_) ownedGroup_->setVisible(owned > 0);
  if (priceGroup_) priceGroup_->setVisible(owned <= 0);
}

void LayerItemActivate::tick(float) { refresh(); }

void LayerItemActivate::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // A press that ends in the coin store leaves done_ false, so the refill button can be used again
  // afterwards.
  if (!showButtonPress(sender, type) || done_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  if (node->getTag() == kTagClose)
    close();
  else if (node->getTag() == kTagRefill)
    refill();
}

void LayerItemActivate::close(bool withSound) {
  done_ = true;
  closePopup(this, timeline_.get(), withSound);
}

void LayerItemActivate::refill() {
  // Full lives need no refill: nothing is charged and the popup just closes.
  if (LayerLives::getLivesCount() >= LayerLives::kMaxLives) {
    close();
    return;
  }
  // Decided once, before the transaction, so the coin check and the charge inside rest on the same
  // answer.
  const bool owned = ItemStore::getCount(kRefillItem) >= 1;
  if (!owned && ItemCoins::getCoins() < kRefillPrice) {
    engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
    return;
  }
  // The price and the five lives it buys are stored together.
  engine::KeyValueStore::getInstance()->transaction([owned] {
    if (!owned) ItemCoins::addCoins(-kRefillPrice);
    ItemStore::addItem(kRefillItem, -1);
    LayerLives::setLivesCount(LayerLives::kMaxLives);
  });
  // Closes without the closing sound, unlike the close button and the full-lives case, which use
  // the default.
  close(false);
  if (engine::Node* parent = getParent()) {
    LayerMessagePopup* message = LayerMessagePopup::create();
    // Added to the parent because this popup is on its way out and would take a child with it. The
    // message gets its layout and texts from the init call after it is attached.
    parent->addChild(message, kMessageZOrder);
    message->init(kMessageLayout, kTextRefilled, 0, kMessageButtonText, 1);
  }
}
