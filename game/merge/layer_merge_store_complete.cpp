/*
 * The popup is purely a display: init() reads the static type once and derives the coin text and
 * the chest picture from it, so changing type later does not alter an open popup. The close and
 * confirm buttons share one handler that leads to close(), which plays the closing frames and then
 * removes the layer.
 */
#include "game/merge/layer_merge_store_complete.h"

#include "engine/actions/actions.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/merge/merge_layouts.h"
#include "game/shop/purchase_popups.h"

namespace {

constexpr int kSlotLayout = 3754;
constexpr int kSlotPanel = 288;
constexpr int kSlotMain = 289;
constexpr int kSlotClose = 290;
constexpr int kSlotConfirm = 436;
constexpr int kSlotTitle = 300;
constexpr int kSlotSmallChest = 3725;
constexpr int kSlotLargeChest = 3724;
constexpr int kSlotCoins = 26;
constexpr int kTitleText = 444;
constexpr int kConfirmText = 445;
constexpr int kSmallPackCoins = 20000;
constexpr int kLargePackCoins = 50000;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kCloseSound = "bd_bla_object";

}  // namespace

LayerMergeStoreComplete* LayerMergeStoreComplete::create() {
  return engine::createAutoreleased<LayerMergeStoreComplete>();
}

bool LayerMergeStoreComplete::init() {
  if (!engine::Layer::init()) return false;
  notePurchasePopupCall("LayerMergeStoreComplete::init type " + std::to_string(type));
  playSound(kOpenSound, false);
  // Only type 1 gives the small amount; other values, the default 0 included, show 50,000. The
  // chest is stricter: a type of 3 would show 50,000 coins with shownChest_ 0 and both pictures
  // hidden.
  coinsText_ = CsvText::formatThousands(type == 1 ? kSmallPackCoins : kLargePackCoins);
  shownChest_ = type == 1 || type == 2 ? type : 0;
  // addPopupLayout() hands the timeline back through a plain pointer, so a local receives it
  // before the member takes its reference.
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(this, kSlotLayout, kOpenLastFrame, &timeline);
  timeline_ = timeline;
  // A popup without a layout still counts as created; the coin text and chest number are already
  // set by then.
  if (!root) return true;
  engine::Node* main = findBySlots(root, {kSlotPanel, kSlotMain});
  for (int slot : {kSlotClose, kSlotConfirm})
    if (auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(main, slot))) {
      // Both buttons carry the same tag, since onTouch() closes whichever was pressed.
      button->setTag(0);
      button->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType t) { onTouch(sender, t); });
      if (slot == kSlotConfirm)
        if (engine::Node* text = button->getChildByName("Text")) setNodeText(text, getStringById(kConfirmText));
    }
  if (engine::Node* title = childBySlot(main, kSlotTitle))
    if (engine::Node* text = title->getChildByName("Text")) setNodeText(text, getStringById(kTitleText));
  if (engine::Node* chest = childBySlot(main, kSlotSmallChest)) chest->setVisible(type == 1);
  if (engine::Node* chest = childBySlot(main, kSlotLargeChest)) chest->setVisible(type == 2);
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(main, kSlotCoins)), coinsText_);
  return true;
}

void LayerMergeStoreComplete::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) close();
}

void LayerMergeStoreComplete::close() {
  // The buttons can still be touched until the layer is removed; without this check a second press
  // would restart the closing frames and queue another removal.
  if (closing_) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  // Waits a third of a second so that the closing frames are seen before the layer goes.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  playSound(kCloseSound, false);
}
