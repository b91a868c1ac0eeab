/*
 * Opens its layout with the opening frames, fills in one text from a csv table and closes at the
 * first accepted press of its button.
 */
#include "game/events/timed/layer_wish_wheel_keep_spinning.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2716;
constexpr int kSlotClose = 290;
constexpr int kSlotText = 439;
constexpr int kTextRow = 19;
constexpr int kTextLines = 4;
constexpr int kOpenLastFrame = 20;
constexpr const char* kCsvFile = "painter_sales.csv";

}  // namespace

LayerWishWheelKeepSpinning* LayerWishWheelKeepSpinning::create() {
  return engine::createAutoreleased<LayerWishWheelKeepSpinning>();
}

LayerWishWheelKeepSpinning::~LayerWishWheelKeepSpinning() = default;

bool LayerWishWheelKeepSpinning::init() {
  if (!engine::Layer::init()) return false;
  engine::Node* root = openPopup(this, kSlotLayout, timeline_);
  if (timeline_) timeline_->play(0, kOpenLastFrame, false);
  engine::Node* panel = popupPanel(root);
  close_ = bindPopupButton(panel, kSlotClose, 0,
                           [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  // The text is looked up at each opening, by row, so the wording lives in the csv file and
  // kTextRow must follow when rows move there. When the slot holds no Text node, the popup still
  // opens, without the message.
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotText)))
    setFittedTextLines(text, CsvText::getString(kCsvFile, kTextRow), kTextLines);
  return true;
}

void LayerWishWheelKeepSpinning::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  // Set before closePopup and not cleared again, so further presses while the popup goes away
  // cannot start a second close.
  closing_ = true;
  closePopup(this, timeline_.get());
}
