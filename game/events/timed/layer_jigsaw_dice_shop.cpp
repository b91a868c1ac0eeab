/*
 * Offers the dice packs and sends the Java side a message for the one tapped; no dice are granted
 * here. init binds the close button and the buy buttons to one handler, and onTouch tells them
 * apart by tag: 0 closes, 1 to 3 buy. The shop keeps no record of what was asked for, and the one
 * state it tracks is whether it is closing.
 */
#include "game/events/timed/layer_jigsaw_dice_shop.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1973;
constexpr int kSlotBox = 1117;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTitleText = 395;
constexpr int kSlotPack = 1037;
constexpr int kSlotPackLabelHolder = 1179;
constexpr int kSlotPackLabel = 613;
constexpr int kSlotBuy = 608;
constexpr int kSlotClose = 290;
constexpr int kTitleRow = 6;
constexpr int kPackLabelRow = 13;
constexpr const char* kCsvFile = "painter_flower_sale.csv";
constexpr const char* kBuySound = "bd_she_profile";

engine::ui::Text* textOf(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

}  // namespace

LayerJigsawDiceShop* LayerJigsawDiceShop::create() { return engine::createAutoreleased<LayerJigsawDiceShop>(); }

LayerJigsawDiceShop::~LayerJigsawDiceShop() {
  // The same callback, capturing this, sits on the close button and the three buy buttons, so it
  // is cleared from each one that was bound.
  if (close_) close_->addTouchEventListener(nullptr);
  for (auto& buy : buy_)
    if (buy) buy->addTouchEventListener(nullptr);
}

bool LayerJigsawDiceShop::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = childBySlot(root, 288);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  close_ = bindPopupButton(panel, kSlotClose, 0, handler);
  engine::Node* box = childBySlot(panel, kSlotBox);
  // Language 0 has its title as a picture; the others hide the picture and show the text node. The
  // text is filled in either case.
  const bool picture = getLanguage() == 0;
  if (engine::Node* title = childBySlot(box, kSlotTitlePicture)) title->setVisible(picture);
  if (engine::ui::Text* title = textOf(box, kSlotTitleText)) {
    title->setVisible(!picture);
    setFittedText(title, CsvText::getString(kCsvFile, kTitleRow));
  }
  for (int p = 0; p < kPacks; ++p) {
    // The pack nodes are named by the slot's name followed by 0, 1 or 2. Without the box there is
    // no pack to look up.
    engine::Node* pack = box ? box->getChildByName(getNameById(kSlotPack) + std::to_string(p)) : nullptr;
    if (engine::ui::Text* label = textOf(childBySlot(pack, kSlotPackLabelHolder), kSlotPackLabel))
      setFittedText(label, CsvText::getString(kCsvFile, kPackLabelRow));
    // The tag is the index plus one because 0 belongs to the close button. Pack 0 gets tag 1 and
    // sends message 87; pack 2 gets tag 3 and sends 89.
    buy_[static_cast<std::size_t>(p)] = bindPopupButton(pack, kSlotBuy, p + 1, handler);
  }
  return true;
}

void LayerJigsawDiceShop::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  const int tag = button->getTag();
  // A buy leaves closing_ alone, so the buttons keep working afterwards.
  if (tag >= 1 && tag <= kPacks) {
    playSound(kBuySound, false);
    ENGINE_LOG_INFO("jigsaw: dice pack %d asked for (message %d)", tag, kMessageBase + tag);
    sendMessageToJava(kMessageBase + tag);
    return;
  }
  if (tag != 0) return;
  closing_ = true;
  // Uses the default closing frames, 80 to 100.
  closeJigsawPopup(this, timeline_.get());
}
