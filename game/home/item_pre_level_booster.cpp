/*
 * Shows one booster slot as a function of the lock, the unlimited timer, the owned count and the
 * selection flag, and recomputes the whole picture in refresh after a touch. The flag lives
 * outside this node, so a selection does not end with the slot's widgets. Selecting takes nothing
 * from the stock; that happens separately in useOne. The item must be set before bindNode, which
 * picks the icon by it and draws at once.
 */
#include "game/home/item_pre_level_booster.h"

#include <string>

#include "engine/actions/action_transform.h"
#include "engine/core/notification_center.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/key_value_store.h"
#include "engine/ui/text.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/play/layer_level_start.h"

namespace {

// Name-table slots of the booster slot's layout and widgets.
constexpr int kSlotLayout = 994;
constexpr int kSlotButton = 385;
constexpr int kSlotPlainFrame = 293;
constexpr int kSlotSelectedFrame = 997;
constexpr int kSlotPricePanel = 421;
constexpr int kSlotCountBadge = 422;
constexpr int kSlotSelectedSign = 1000;
constexpr int kSlotUnlimitedPanel = 1001;
constexpr int kSlotIconStem = 1002;
constexpr int kIcons = 4;
constexpr const char* kTextChild = "Text";

constexpr std::uint8_t kLockedOpacity = 128;
constexpr std::uint8_t kFullOpacity = 255;
constexpr float kPressScale = 1.05f;
constexpr float kPressSeconds = 0.05f;
constexpr const char* kTouchSound = "bd_she_profile";

engine::Node* child(engine::Node* node, int slot) { return node ? node->getChildByName(getNameById(slot)) : nullptr; }
engine::ui::Text* text(engine::Node* node) {
  return node ? node->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
}
void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

ItemPreLevelBooster* ItemPreLevelBooster::create() { return engine::createAutoreleased<ItemPreLevelBooster>(); }

ItemPreLevelBooster::~ItemPreLevelBooster() {
  if (button_) button_->addTouchEventListener(nullptr);
}

// Maps items 3..6 to flags 0..3, so item 5 uses flag 2. Other items, such as the default kNoItem,
// give null, and callers have to test for it.
bool* ItemPreLevelBooster::selectFlag() const {
  if (item < kFirstBooster || item > kLastBooster) return nullptr;
  return &LayerLevelStart::isSelect[static_cast<std::size_t>(item - kFirstBooster)];
}

void ItemPreLevelBooster::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  timeline_ = runLayoutTimeline(holder, getNameById(kSlotLayout), 0);
  if (parent) parent->addChild(this);
  // A slot bound again must not leave the former button calling into this object.
  if (button_) button_->addTouchEventListener(nullptr);
  button_ = dynamic_cast<engine::ui::Widget*>(child(holder, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  plainFrame_ = child(holder, kSlotPlainFrame);
  selectedFrame_ = child(holder, kSlotSelectedFrame);
  pricePanel_ = child(holder, kSlotPricePanel);
  priceLabel_ = text(pricePanel_.get());
  countBadge_ = child(holder, kSlotCountBadge);
  countLabel_ = text(countBadge_.get());
  selectedSign_ = child(holder, kSlotSelectedSign);
  unlimitedPanel_ = child(holder, kSlotUnlimitedPanel);
  unlimitedLabel_ = text(unlimitedPanel_.get());
  icon_ = nullptr;
  // Icon n belongs to item n + 2: for item 4 the second icon is shown. Each icon found is hidden
  // first, so the layout's own visibility or an earlier bind does not leave a second one showing.
  for (int n = 1; n <= kIcons; ++n) {
    engine::Node* icon = holder ? holder->getChildByName(getNameById(kSlotIconStem) + std::to_string(n)) : nullptr;
    setShown(icon, false);
    if (icon && n + 2 == item) {
      icon->setVisible(true);
      icon_ = icon;
    }
  }
  refresh();
}

void ItemPreLevelBooster::refresh() {
  bool* selected = selectFlag();
  const bool unlocked = ItemStore::isItemUnlocked(item);
  const bool unlimited = unlocked && ItemStore::isUnlimitedActive(item);
  const int count = ItemStore::getCount(item);
  // This redraw also writes shared state: a running unlimited timer selects the booster without a
  // touch.
  if (unlimited && selected) *selected = true;
  const bool isSelected = selected && *selected;
  // onTouch tests neither the lock nor the timer and relies on the button being disabled here. A
  // touch during the timer would otherwise toggle the selection forced on above.
  if (button_) button_->setEnabled(unlocked && !unlimited);
  const std::uint8_t opacity = unlocked ? kFullOpacity : kLockedOpacity;
  if (plainFrame_) plainFrame_->setOpacity(opacity);
  if (icon_) icon_->setOpacity(opacity);

  // A locked booster keeps the plain frame even if its flag is set.
  const bool showSelectedFrame = unlocked && (unlimited || isSelected);
  setShown(plainFrame_.get(), !showSelectedFrame);
  setShown(selectedFrame_.get(), showSelectedFrame);
  // These conditions exclude each other, so at most one of the four overlays shows. Unlocked and
  // not selected, a count of 0 shows the price and a count of 2 the badge; once selected, the sign
  // replaces either. A running timer leaves just the unlimited panel, and a locked slot shows
  // none.
  setShown(pricePanel_.get(), unlocked && !unlimited && !isSelected && count < 1);
  setShown(countBadge_.get(), unlocked && !unlimited && !isSelected && count >= 1);
  setShown(selectedSign_.get(), unlocked && !unlimited && isSelected);
  setShown(unlimitedPanel_.get(), unlimited);
  if (priceLabel_) priceLabel_->setString(std::to_string(ItemStore::getBoosterPrice(item)));
  if (countLabel_) countLabel_->setString(std::to_string(count));
  if (unlimitedLabel_ && unlimited)
    unlimitedLabel_->setString(formatCountdownShort(ItemStore::getUnlimitedSecondsLeft(item)));
}

void ItemPreLevelBooster::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  // The press scales the button's parent, so whatever else sits under that node grows with the
  // button.
  engine::Node* scaled = node ? node->getParent() : nullptr;
  if (type == engine::ui::TouchEventType::BEGAN) {
    if (scaled) scaled->runAction(engine::ScaleTo::create(kPressSeconds, kPressScale));
    return;
  }
  if (type != engine::ui::TouchEventType::ENDED) return;
  playSound(kTouchSound, false);
  if (scaled) scaled->runAction(engine::ScaleTo::create(kPressSeconds, 1.0f));
  bool* selected = selectFlag();
  if (!selected) return;
  // An owned booster toggles freely. With none owned, a selected one can still be switched off,
  // and just the step from off to on costs coins. The purchase raises the count to 1, so later
  // touches toggle without paying again.
  if (ItemStore::getCount(item) >= 1) {
    *selected = !*selected;
  } else if (*selected) {
    *selected = false;
  } else {
    const int price = ItemStore::getBoosterPrice(item);
    // Coins equal to the price are enough. With fewer, the flag stays off and the coin store is
    // asked for instead.
    if (ItemCoins::getCoins() < price) {
      engine::NotificationCenter::getInstance()->postNotification(kNotificationShowCoinsStore);
    } else {
      *selected = true;
      // The price and the bought booster are stored together.
      engine::KeyValueStore::getInstance()->transaction([&] {
        ItemCoins::addCoins(-price);
        ItemStore::addItem(item, 1);
      });
    }
  }
  refresh();
}

// The timer is asked first, so owned boosters are not used up while it runs. Without a timer, a
// count of 3 becomes 2 and a count of 0 returns false with nothing changed. The selection flag is
// neither read nor cleared here.
bool ItemPreLevelBooster::useOne(GameItem item) {
  if (ItemStore::isUnlimitedActive(item)) return true;
  if (ItemStore::getCount(item) < 1) return false;
  ItemStore::addItem(item, -1);
  return true;
}
