#include "game/events/board/asia_journey_popup.h"

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/asia_journey_board_names.h"
#include "game/play/popup_layout.h"

namespace {

constexpr float kRemoveDelay = 0.33333334f;

}  // namespace

AsiaJourneyPopup::~AsiaJourneyPopup() {
  for (auto& b : buttons_)
    if (b) b->addTouchEventListener(nullptr);
}

engine::Node* AsiaJourneyPopup::openLayout(int layoutSlot) {
  root_ = openPopup(this, layoutSlot, timeline_);
  return root_.get();
}

engine::ui::Widget* AsiaJourneyPopup::bindButton(engine::Node* parent, int slot, int tag) {
  engine::ui::Widget* button =
      bindPopupButton(parent, slot, tag, [this](engine::Ref* sender, engine::ui::TouchEventType type) {
        if (!showButtonPress(sender, type) || closing_) return;
        if (auto* node = dynamic_cast<engine::Node*>(sender)) onButton(node->getTag());
      });
  if (button) buttons_.push_back(button);
  return button;
}

engine::ui::Widget* AsiaJourneyPopup::buttonWithTag(int tag) const {
  for (const auto& b : buttons_)
    if (b && b->getTag() == tag) return b.get();
  return nullptr;
}

void AsiaJourneyPopup::closeWith(std::function<void()> callback, int firstFrame, int lastFrame) {
  if (closing_) return;
  closing_ = true;
  playSound("bd_bla_object", false);
  if (timeline_) timeline_->play(firstFrame, lastFrame, false);
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([this, callback] {
                                       if (callback) callback();
                                     }),
                                     engine::RemoveSelf::create()));
}

engine::ui::Text* journeyText(engine::Node* parent, int slot) {
  return dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot));
}

void setJourneyText(engine::Node* parent, int slot, int row, int lines) {
  engine::ui::Text* text = journeyText(parent, slot);
  if (!text) return;
  const std::string value = CsvText::getString(asia_journey::kJourneyCsv, row);
  if (lines > 1) setFittedTextLines(text, value, lines);
  else setFittedText(text, value);
}
