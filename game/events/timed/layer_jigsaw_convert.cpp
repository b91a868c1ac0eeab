/*
 * Shows the conversion message and, at the claim, flies coins that the roll has already stored.
 * The coins arrive through holdCoins after the popup is made; onTouch sends them to the counter,
 * lets go of them and starts the close. Nothing is paid here, so a popup removed without a claim
 * loses just the flight.
 */
#include "game/events/timed/layer_jigsaw_convert.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/game_flags.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/layer_jigsaw.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1998;
constexpr int kSlotPanel = 288;
constexpr int kSlotTitle = 395;
constexpr int kSlotDesc = 439;
constexpr int kSlotClaim = 290;
constexpr int kTitleRow = 6;
constexpr int kClaimRow = 10;
constexpr int kDescRow = 20;
constexpr const char* kCsvFile = "painter_flower_sale.csv";

engine::ui::Text* textOf(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

}  // namespace

LayerJigsawConvert* LayerJigsawConvert::create() { return engine::createAutoreleased<LayerJigsawConvert>(); }

LayerJigsawConvert::~LayerJigsawConvert() {
  // Clears the callback because it captures this and the button can live on after the popup.
  if (claim_) claim_->addTouchEventListener(nullptr);
}

bool LayerJigsawConvert::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = childBySlot(root, kSlotPanel);
  if (engine::ui::Text* title = textOf(panel, kSlotTitle))
    setFittedText(title, CsvText::getString(kCsvFile, kTitleRow));
  if (engine::ui::Text* desc = textOf(panel, kSlotDesc))
    setFittedTextLines(desc, CsvText::getString(kCsvFile, kDescRow), 2);
  claim_ = bindPopupButton(panel, kSlotClaim, 0,
                           [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  if (claim_)
    if (auto* text = dynamic_cast<engine::ui::Text*>(claim_->getChildByName("Text")))
      setFittedText(text, CsvText::getString(kCsvFile, kClaimRow));
  return true;
}

// Takes sole ownership; a second call would release the coins handed over before.
void LayerJigsawConvert::holdCoins(std::unique_ptr<HeldCoins> coins) { coins_ = std::move(coins); }

void LayerJigsawConvert::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button || button->getTag() != 0) return;
  // Set before the flight, so a second tap during the closing frames cannot fly the coins again.
  closing_ = true;
  // The coins fly on the running scene, so they are seen landing after the popup is gone.
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The flight needs the held object, so it must start before the reset below. The start height is
  // 720 on a tall screen and 640 otherwise. With no coins held, the claim just closes the popup.
  if (coins_) coins_->fly(scene, engine::Vec2(360, isTallScreen() ? 720 : 640), coinCounterTarget(scene));
  // Let go here and not in the destructor, which runs only once the closing frames are over.
  coins_.reset();
  closeJigsawPopup(this, timeline_.get());
}
