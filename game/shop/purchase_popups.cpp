/*
 * Shows the confirmation after the magical sale is bought and keeps a shared log of popup calls.
 * init opens the layout, fills its texts and binds the one button; a tap on that button closes the
 * popup through the timeline that init stored.
 */
#include "game/shop/purchase_popups.h"

#include "engine/core/ref.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"

// The list is created on first use and returned by reference, so a caller can clear it as well as
// read it. Entries pile up until someone does.
std::vector<std::string>& purchasePopupCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void notePurchasePopupCall(const std::string& call) { purchasePopupCalls().push_back(call); }

LayerMagicalSaleComplete* LayerMagicalSaleComplete::create() {
  return engine::createAutoreleased<LayerMagicalSaleComplete>();
}

bool LayerMagicalSaleComplete::init() {
  if (!engine::Layer::init()) return false;
  notePurchasePopupCall("LayerMagicalSaleComplete::init");
  constexpr int kSlotLayout = 3369;
  constexpr int kSlotConfirm = 436;
  constexpr int kSlotMessage = 395;
  constexpr int kRowConfirm = 3;
  constexpr int kRowMessage = 4;
  engine::Node* root = openPopup(this, kSlotLayout, timeline);
  engine::Node* panel = popupPanel(root);
  if (engine::ui::Widget* confirm =
          bindPopupButton(panel, kSlotConfirm, 0,
                          [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); }))
    setFittedText(confirm->getChildByName<engine::ui::Text>("Text"),
                  CsvText::getString("painter_sales.csv", kRowConfirm));
  setFittedText(dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotMessage)),
                CsvText::getString("painter_sales.csv", kRowMessage));
  return true;
}

void LayerMagicalSaleComplete::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress comes first so that the button still reacts to touches while closing. closing_
  // then lets only the first completed press through, as a second would start the close again.
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  closePopup(this, timeline.get());
}
