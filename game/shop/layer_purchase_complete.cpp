/*
 * Opens the purchase confirmation in the layout that belongs to the sale kind and closes it on the
 * button. The kind must be in type before init runs, because init picks the layout from it.
 */
#include "game/shop/layer_purchase_complete.h"

#include <array>

#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"
#include "game/shop/shop_popup.h"

namespace {

// The layouts of sale kinds 0..4.
constexpr std::array<int, 5> kLayoutOfKind{3307, 3309, 3311, 3313, 3315};
constexpr int kSlotButton = 436;
constexpr int kSlotTitleText = 395;
constexpr int kTextButton = 3;
constexpr int kTextTitle = 17;
constexpr int kTagOk = 0;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr const char* kOpenSound = "bd_ime_overhead";

}  // namespace

LayerPurchaseComplete* LayerPurchaseComplete::create() { return engine::createAutoreleased<LayerPurchaseComplete>(); }

bool LayerPurchaseComplete::init() {
  if (!engine::Layer::init()) return false;
  // The bounds follow the table's size, so a new kind needs only a new entry. Kind 2 opens layout
  // 3311; -1 and 5 are logged and init fails before a layout is opened. The negative test must
  // precede the cast to size_t, which would turn -1 into a huge index.
  if (type < 0 || type >= static_cast<int>(kLayoutOfKind.size())) {
    ENGINE_LOG_ERROR("purchase complete: no layout for sale kind %d", type);
    return false;
  }
  root_ = openShopPopup(this, kLayoutOfKind[static_cast<std::size_t>(type)], kOpenSound, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  bindPopupButton(panel, kSlotButton, kTagOk,
                  [this](engine::Ref* sender, engine::ui::TouchEventType touch) { onButtonTouch(sender, touch); });
  setSlotCaption(panel, kSlotButton, kTextButton);
  setSlotText(panel, kSlotTitleText, kTextTitle);
  showTitleByLanguage(panel, true);
  return true;
}

void LayerPurchaseComplete::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType touch) {
  // closing_ lets only the first accepted press start the closing.
  if (!showButtonPress(sender, touch) || closing_) return;
  closing_ = true;
  closeShopPopup(this, timeline_.get(), kCloseFirstFrame, kCloseLastFrame, false);
}
