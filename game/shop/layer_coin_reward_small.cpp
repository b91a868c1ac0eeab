/*
 * Shows a small message popup whose two buttons do the same thing. init attaches the layout, binds
 * both buttons to one handler and fills in the localized texts. A completed press on either one
 * reaches onTouch, which sets the closing flag and hands the layer and its timeline to the shared
 * popup closing.
 */
#include "game/shop/layer_coin_reward_small.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 1495;
constexpr int kSlotClose = 290;
constexpr int kSlotConfirm = 436;
constexpr int kSlotMessage = 509;
constexpr int kSlotTitle = 300;
constexpr int kMessageTextId = 42;
constexpr int kMessageLines = 2;
constexpr int kConfirmTextId = 3;
constexpr int kTitleTextId = 41;
constexpr int kCloseTag = 0;
constexpr int kConfirmTag = 1;
constexpr const char* kOpenSound = "bd_ime_overhead";

}  // namespace

LayerCoinRewardSmall* LayerCoinRewardSmall::create() { return engine::createAutoreleased<LayerCoinRewardSmall>(); }

// The button handlers capture this. Clearing them keeps a button that outlives the layer through
// another reference from calling into a destroyed object.
LayerCoinRewardSmall::~LayerCoinRewardSmall() {
  if (closeButton_) closeButton_->addTouchEventListener(nullptr);
  if (confirmButton_) confirmButton_->addTouchEventListener(nullptr);
}

bool LayerCoinRewardSmall::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  // The two tags tell the buttons apart, but onTouch does not read them.
  closeButton_ = bindPopupButton(panel, kSlotClose, kCloseTag, handler);
  confirmButton_ = bindPopupButton(panel, kSlotConfirm, kConfirmTag, handler);
  // The cast gives null for a missing node or one that is not a text, and the message is then
  // skipped.
  if (auto* message = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotMessage)))
    setLocalizedTextLines(message, kMessageTextId, kMessageLines);
  if (confirmButton_)
    if (auto* caption = confirmButton_->getChildByName<engine::ui::Text>("Text"))
      setLocalizedText(caption, kConfirmTextId);
  setSlotCaption(panel, kSlotTitle, kTitleTextId);
  return true;
}

void LayerCoinRewardSmall::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // Either button closes the popup the same way; a second release while it closes does nothing.
  if (!showButtonPress(sender, type) || closing_) return;
  // Set before the close starts, so a further release is already ignored.
  closing_ = true;
  closePopup(this, timeline_.get());
}
