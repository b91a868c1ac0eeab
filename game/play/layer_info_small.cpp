/*
 * Lays out an icon for each item id in a fixed grid, with a count or, for timed items, a
 * countdown. init reads the amounts once, so an open popup doesn't follow later changes. The close
 * button goes through onButtonTouch, which closes the popup a single time.
 */
#include "game/play/layer_info_small.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_store.h"
#include "game/home/layer_lives.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2036;
constexpr int kSlotClose = 290;
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kIconName = "item";
constexpr const char* kTextChild = "Text";
constexpr int kIconStyle = 5;
constexpr float kIconScale = 0.6f;
// The grid: six columns 90 apart from x 80, rows 100 apart downwards from y 333.
constexpr int kColumns = 6;
constexpr float kColumnStep = 90;
constexpr float kFirstColumnX = 80;
constexpr float kRowStep = 100;
constexpr float kFirstRowY = 333;

constexpr GameItem kCoins = 14;
constexpr GameItem kUnlimitedLives = 16;
constexpr GameItem kCoinBonusTimer = 18;
constexpr GameItem kFirstTimer = 7;
constexpr GameItem kLastTimer = 10;

}  // namespace

LayerInfoSmall* LayerInfoSmall::create() { return engine::createAutoreleased<LayerInfoSmall>(); }

bool LayerInfoSmall::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  panel_ = popupPanel(root_.get());
  if (auto* close = dynamic_cast<engine::ui::Widget*>(childBySlot(panel_.get(), kSlotClose))) {
    close->setTag(0);
    close->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
  }
  if (!panel_) return true;
  for (GameItem id = 0; id <= kLastItem; ++id) {
    int amount = ItemStore::getCount(id);
    bool timed = true;
    // Ids 7 to 10 and 18 show the seconds left instead of a count, and id 16 gets its seconds from
    // the lives; for the rest timed is cleared and the number stays a count.
    if ((id >= kFirstTimer && id <= kLastTimer) || id == kCoinBonusTimer)
      amount = ItemStore::getUnlimitedSecondsLeft(id);
    else if (id == kUnlimitedLives)
      amount = LayerLives::getUnlimitedSecondsLeft();
    else
      timed = false;
    if (id == kCoins) amount = ItemStore::getCount(kCoins);
    engine::Node* icon = ItemStore::createItemIcon(id, amount, kIconStyle, false);
    // An id without an icon leaves its cell empty, since the cell is worked out from the id and
    // not from the icons placed so far.
    if (!icon) continue;
    icon->setScale(kIconScale);
    // For a timed item amount holds seconds, so the icon's text is replaced by the formatted
    // countdown.
    if (timed)
      if (auto* text = icon->getChildByName<engine::ui::Text>(kTextChild))
        text->setString(formatCountdownShort(amount));
    panel_->addChild(icon, 0, kIconName);
    // The remainder gives the column and the whole-number quotient the row: id 8 is column 2, row
    // 1, so x is 2 * 90 + 80 = 260 and y is 333 - 100 = 233. The cast comes after the division,
    // which keeps the row whole.
    icon->setPosition(static_cast<float>(id % kColumns) * kColumnStep + kFirstColumnX,
                      kFirstRowY - static_cast<float>(id / kColumns) * kRowStep);
  }
  return true;
}

void LayerInfoSmall::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // closing_ lets one release through, so a double tap doesn't restart the closing.
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  closePopup(this, timeline_.get());
}
