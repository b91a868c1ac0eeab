/*
 * Builds a scroll list of languages and applies the one the player taps. Setup gives each list
 * button it finds a tag made from its position, and one touch handler serves these buttons as well
 * as close and done, turning the tag back into a position and then a language column. A frame node
 * marks the choice by taking over the tapped button's position. The popup's own captions are set
 * again after each choice, since they stay on screen.
 */
#include "game/home/layer_language_select.h"

#include <array>
#include <string>

#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/ui/scroll_view.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotLayout = 2288;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotClose = 290;
constexpr int kSlotDone = 2293;
constexpr int kSlotTitle = 300;
constexpr int kSlotList = 323;
constexpr int kSlotFrame = 255;
constexpr int kSlotButtonStem = 826;
constexpr int kTextTitle = 30;
constexpr int kTextDone = 31;
constexpr int kTagClose = 0;
constexpr int kTagDone = 1;
constexpr const char* kTouchSound = "bd_she_profile";
constexpr const char* kNotificationLanguageChanged = "lang_changed";

// The language columns of list positions 1..29; position 0 is language 0.
constexpr std::array<int, LayerLanguageSelect::kPositions - 1> kListLanguages = {
    2, 1, 4, 3, 5, 6, 7, 8, 9, 10, 21, 13, 17, 22, 26, 20, 24, 25, 27, 14, 16, 12, 18, 11, 23, 19, 15, 28, 29};

}  // namespace

LayerLanguageSelect* LayerLanguageSelect::create() { return engine::createAutoreleased<LayerLanguageSelect>(); }

// Position p reads entry p - 1: position 1 gives language 2, position 11 gives 21. Position 0 and
// anything outside the list take the early return.
int LayerLanguageSelect::languageAtPosition(int position) {
  if (position < 1 || position >= kPositions) return 0;
  return kListLanguages[static_cast<std::size_t>(position - 1)];
}

bool LayerLanguageSelect::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  panel_ = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  bindPopupButton(panel_.get(), kSlotClose, kTagClose, handler);
  bindPopupButton(panel_.get(), kSlotDone, kTagDone, handler);

  auto* list =
      dynamic_cast<engine::ui::ScrollView*>(childBySlot(childBySlot(root_.get(), kSlotPanelHolder), kSlotList));
  if (list) list->setScrollBarWidth(0);
  frame_ = childBySlot(list, kSlotFrame);
  const std::string stem = getNameById(kSlotButtonStem);
  // Child names count from 1 and tags start after those of close and done: position 0 is the child
  // ending in "1" with tag 2, position 29 the one ending in "30" with tag 31.
  for (int p = 0; p < kPositions; ++p) {
    auto* button =
        list ? dynamic_cast<engine::ui::Widget*>(list->getChildByName(stem + std::to_string(p + 1))) : nullptr;
    if (button) {
      button->setTag(p + kFirstButtonTag);
      button->addTouchEventListener(handler);
    }
    // A missing button is stored as null too, so that an index in buttons_ is always the list
    // position.
    buttons_.emplace_back(button);
  }
  moveFrameTo(buttons_[static_cast<std::size_t>(getLanguageListPosition())].get());
  setTexts();
  return true;
}

void LayerLanguageSelect::setTexts() {
  setSlotCaption(panel_.get(), kSlotTitle, kTextTitle);
  setSlotCaption(panel_.get(), kSlotDone, kTextDone);
}

void LayerLanguageSelect::moveFrameTo(const engine::Node* button) {
  if (frame_ && button) frame_->setPosition(button->getPosition());
}

void LayerLanguageSelect::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  const auto* button = dynamic_cast<engine::Node*>(sender);
  if (button == nullptr) return;
  const int tag = button->getTag();
  if (tag == kTagClose || tag == kTagDone) {
    closing_ = true;
    closePopup(this, timeline_.get());
    return;
  }
  const int position = tag - kFirstButtonTag;
  if (position < 0 || position >= kPositions) return;
  playSound(kTouchSound, false);
  // The language changes before the notification and setTexts, so that whatever reads it there
  // gets the new one.
  setLanguage(languageAtPosition(position));
  moveFrameTo(button);
  engine::NotificationCenter::getInstance()->postNotification(kNotificationLanguageChanged);
  setTexts();
}
