/*
 * Builds both dice shops from one class whose constructor arguments pick the layout, the
 * description row and the message base. init gives each pack's buy button a tag, and onButton
 * turns that tag into the message sent to the Java side, leaving the shop open; tag 0 closes it.
 */
#include "game/events/board/layer_asia_journey_shop.h"

#include <string>

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/java_bridge.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"

namespace {

constexpr int kSlotPanelHolder = 288;
constexpr int kSlotBox = 1117;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTitleText = 395;
constexpr int kSlotDescription = 1121;
constexpr int kSlotNote = 1176;
constexpr int kSlotPack = 1037;
constexpr int kSlotBuy = 608;
constexpr int kSlotPackLabelHolder = 1179;
constexpr int kSlotPackLabel = 613;
constexpr int kSlotClose = 290;
constexpr int kTitleRow = 0;
constexpr int kNoteRow = 6;
constexpr int kPackLabelRow = 45;

}  // namespace

bool AsiaJourneyShop::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openLayout(layoutSlot_);
  engine::Node* holder = childBySlot(root, kSlotPanelHolder);
  engine::Node* box = childBySlot(holder, kSlotBox);
  // Language 0 shows the title as a picture and other languages as text, so the two are not
  // visible together.
  const bool picture = getLanguage() == 0;
  if (engine::Node* title = childBySlot(box, kSlotTitlePicture)) title->setVisible(picture);
  if (engine::ui::Text* title = journeyText(box, kSlotTitleText)) {
    title->setVisible(!picture);
    setJourneyText(box, kSlotTitleText, kTitleRow);
  }
  setJourneyText(box, kSlotDescription, descriptionRow_, 2);
  setJourneyText(box, kSlotNote, kNoteRow);
  for (int i = 0; i < kPacks; ++i) {
    engine::Node* pack = box ? box->getChildByName(getNameById(kSlotPack) + std::to_string(i)) : nullptr;
    // Pack names end in 0 to 2 while their tags run from 1 to 3, because 0 is the close button's.
    bindButton(pack, kSlotBuy, i + 1);
    setJourneyText(childBySlot(pack, kSlotPackLabelHolder), kSlotPackLabel, kPackLabelRow);
  }
  bindButton(holder, kSlotClose, 0);
  return true;
}

void AsiaJourneyShop::onButton(int tag) {
  if (tag >= 1 && tag <= kPacks) {
    playSound("bd_she_profile", false);
    ENGINE_LOG_INFO("asia journey: dice pack %d asked for (message %d)", tag, messageBase_ + tag);
    // With base 89, tag 1 sends 90; with base 92, tag 3 sends 95.
    sendMessageToJava(messageBase_ + tag);
    return;
  }
  if (tag == 0) closeWith(nullptr);
}
