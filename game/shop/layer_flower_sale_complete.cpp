/*
 * Shows what a delivered offer contained, taking the offer from buyIndex and its contents from
 * LayerFlowerSale. The choices are read while the popup is built, so buyIndex must be set and the
 * choices still be in place when it is made. The confirm button only closes it.
 */
#include "game/shop/layer_flower_sale_complete.h"

#include <string>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/text_setters.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/layer_flower_sale.h"

namespace {

constexpr int kSlotLayout = 1660;
constexpr int kSlotConfirm = 436;
constexpr int kSlotMessage = 395;
constexpr int kSlotCoins = 1668;
constexpr int kTextConfirm = 48;
constexpr int kRowMessage = 4;
constexpr int kIconLabelRaise = 5;
constexpr float kIconScale = 0.9f;
constexpr float kWideIconScale = 0.8f;

}  // namespace

LayerFlowerSaleComplete* LayerFlowerSaleComplete::create() {
  return engine::createAutoreleased<LayerFlowerSaleComplete>();
}

bool LayerFlowerSaleComplete::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* panel = popupPanel(openPopup(this, kSlotLayout, timeline));
  bindPopupButton(panel, kSlotConfirm, 0,
                  [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  setSlotCaption(panel, kSlotConfirm, kTextConfirm);
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotMessage)),
                CsvText::getString("painter_flower_sale.csv", kRowMessage));
  const int offer = buyIndex;
  // An index outside the offers still gives a popup that can be confirmed, showing 0 coins and no
  // items.
  const bool known = offer >= 0 && offer < LayerFlowerSale::kOffers;
  setNodeText(childBySlot(panel, kSlotCoins),
              CsvText::formatThousands(known ? LayerFlowerSale::rewardCoins[static_cast<std::size_t>(offer)] : 0));
  for (std::size_t k = 0; k < holders.size(); ++k)
    holders[k] = panel ? panel->getChildByName("Node_" + std::to_string(k)) : nullptr;
  if (!known) return true;
  const bool wide = offer == 2;
  // k counts choice slots, while reward slot 0 is the coins, hence the k + 1 passed to
  // getSlotReward.
  for (int k = 0; k < LayerFlowerSale::slotCount(offer); ++k) {
    // A slot without a choice got nothing and shows nothing.
    const ItemStore::Item item = LayerFlowerSale::getSlotReward(offer, k + 1);
    if (item.id == ItemStore::kNoItem) continue;
    // The five holders serve two arrangements: Node_0 and Node_1 for offers 0 and 1, Node_2 to
    // Node_4 for offer 2. With offer 2, k = 1 lands in Node_3.
    engine::Node* holder = holders[static_cast<std::size_t>(wide ? k + 2 : k)];
    if (!holder) continue;
    if (engine::Node* icon = ItemStore::createRewardIconSpinning(item, kIconLabelRaise, true)) {
      icon->setScale(wide ? kWideIconScale : kIconScale);
      holder->addChild(icon);
    }
  }
  return true;
}

void LayerFlowerSaleComplete::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  // Set before the closing starts, so a second press cannot start it again.
  closing_ = true;
  closePopup(this, timeline.get());
}
