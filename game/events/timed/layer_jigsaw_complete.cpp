/*
 * Builds the popup for a delivered dice pack and grants the pack while building it. init looks up
 * buyIndex with LayerJigsaw::packOf, puts the pack's icons into the layout's numbered holders and
 * then calls grantPack with the same id. So buyIndex must be set before create, and making a
 * second popup for one delivery would grant the pack again. The close button has no part in the
 * grant.
 */
#include "game/events/timed/layer_jigsaw_complete.h"

#include <string>

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/home/item_store.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2007;
constexpr int kSlotTitle = 395;
constexpr int kSlotClose = 436;
constexpr int kSlotDice = 1074;
constexpr int kSlotReward = 1300;
constexpr int kRewardSlots = 5;
constexpr int kTitleRow = 4;
constexpr int kCloseTextId = 48;
constexpr float kRewardScale = 0.8f;
constexpr const char* kCsvFile = "painter_flower_sale.csv";

}  // namespace

LayerJigsawComplete* LayerJigsawComplete::create() { return engine::createAutoreleased<LayerJigsawComplete>(); }

LayerJigsawComplete::~LayerJigsawComplete() {
  // The listener captures this, and the widget is held by reference and may outlive the popup, so
  // the callback is cleared first.
  if (close_) close_->addTouchEventListener(nullptr);
}

engine::Node* LayerJigsawComplete::rewardSlot(int k) const {
  return panel_ ? panel_->getChildByName(getNameById(kSlotReward) + std::to_string(k)) : nullptr;
}

bool LayerJigsawComplete::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  panel_ = popupPanel(root);
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(panel_.get(), kSlotTitle)))
    setFittedText(title, CsvText::getString(kCsvFile, kTitleRow));
  close_ = bindPopupButton(panel_.get(), kSlotClose, 0,
                           [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  setSlotCaption(panel_.get(), kSlotClose, kCloseTextId);
  dice_ = dynamic_cast<engine::ui::Text*>(childBySlot(panel_.get(), kSlotDice));

  const JigsawDicePack* pack = LayerJigsaw::packOf(buyIndex);
  // With an unknown id the popup still opens, but without icons or a dice label, and granted_
  // stays false.
  if (!pack) {
    ENGINE_LOG_WARN("jigsaw: delivery popup without a known pack (%d)", buyIndex);
    return true;
  }
  int slot = pack->firstSlot;
  for (const JigsawReward& grant : pack->grants) {
    engine::Node* holder = rewardSlot(slot++);
    // slot is already one past the holder just fetched, hence the test with > and not >=. With
    // firstSlot 3, two grants fill holders 3 and 4, and slot ends at 5 and still passes. A third
    // would get no icon, though the grant below does not depend on the icons.
    if (!holder || slot > kRewardSlots) continue;
    holder->setScale(kRewardScale);
    if (engine::Node* icon = ItemStore::createRewardIcon(grant.item, grant.count, 0, true, true))
      holder->addChild(icon);
  }
  if (dice_) dice_->setString(pack->diceLabel);
  // The pack is granted here, once: the delivery took its pending count for this popup.
  granted_ = LayerJigsaw::grantPack(buyIndex);
  return true;
}

void LayerJigsawComplete::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  closing_ = true;
  closePopup(this, timeline_.get());
}
