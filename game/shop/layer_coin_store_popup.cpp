// The coin store popup: the player's coins, six coin packs with their prices,
// and the close button. A buy only sends the pack's message: the coins come
// when the Java side reports the purchase and a scene delivers it.
#include <cstdio>
#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_coins.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_coin_store.h"

namespace {

// Name-table slots of the layout and its widgets.
constexpr int kSlotLayout = 2847;
constexpr int kSlotTitleHolder = 300;
constexpr int kSlotCoinHolder = 897;
constexpr int kSlotPacks = 2852;
constexpr int kSlotPackRow = 1037;
constexpr int kSlotBuyButton = 608;
constexpr int kSlotPackCoins = 421;
constexpr int kSlotPackCoinsLabel = 181;
constexpr int kSlotPackBadge = 2859;
constexpr int kSlotClose = 290;
constexpr const char* kTextChild = "Text";

constexpr int kTextTitle = 14;
constexpr int kTagClose = 0;
// The store stands higher on a tall screen than other popups do.
constexpr float kTallScreenLift = 160;
constexpr int kOpenLastFrame = 35;
constexpr const char* kBuySound = "bd_she_profile";

std::string priceText(float price) {
  char text[32];
  std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price));
  return text;
}

}  // namespace

bool LayerCoinStore::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  if (root_) root_->setPositionY(isTallScreen() ? kTallScreenLift : 0);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = popupPanel(root_.get());
  setSlotCaption(panel, kSlotTitleHolder, kTextTitle);
  if (engine::Node* holder = childBySlot(panel, kSlotCoinHolder))
    coinLabel_ = holder->getChildByName<engine::ui::Text>(kTextChild);
  refreshCoinLabel();

  auto touch = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  engine::Node* packs = childBySlot(panel, kSlotPacks);
  const std::string rowName = getNameById(kSlotPackRow);
  for (int pack = 1; pack <= kPacks && packs && !rowName.empty(); ++pack) {
    engine::Node* row = packs->getChildByName(rowName + std::to_string(pack));
    if (!row) continue;
    const auto index = static_cast<std::size_t>(pack - 1);
    if (engine::ui::Widget* buy = bindPopupButton(row, kSlotBuyButton, pack, touch))
      if (auto* price = buy->getChildByName<engine::ui::Text>(kTextChild))
        price->setString(priceText(g_afStorePrice[index]));
    setNodeText(childBySlot(childBySlot(row, kSlotPackCoins), kSlotPackCoinsLabel),
                CsvText::formatThousands(coinsCount[index]));
    if (engine::Node* badge = childBySlot(row, kSlotPackBadge)) badge->setVisible(false);
  }
  closeButton_ = bindPopupButton(panel, kSlotClose, kTagClose, touch);
  return true;
}

void LayerCoinStore::refreshCoinLabel() {
  if (coinLabel_) coinLabel_->setString(CsvText::formatThousandsText(std::to_string(ItemCoins::getCoins())));
}

void LayerCoinStore::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!showButtonPress(sender, type) || !button || closing_) return;
  const int tag = button->getTag();
  if (tag >= 1 && tag <= kPacks) {
    // Every press buys: the store never holds back a second purchase.
    playSound(kBuySound, false);
    sendMessageToJava(kBuyMessageBase + tag);
    return;
  }
  if (tag != kTagClose) return;
  closing_ = true;
  closePopup(this, timeline_.get());
}
