// Shared pieces of the shop's popups: slot paths, the title by language, closing.
#include "game/shop/shop_popup.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "game/bubbles/bubble_nodes.h"
#include "engine/ui/text.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/play/popup_layout.h"
#include "game/home/home_popup_chooser.h"

namespace {

constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTitleText = 395;
constexpr const char* kCloseSound = "bd_bla_object";

}  // namespace

// The layout call hands back a plain pointer through a local, which is then stored in the caller's
// counted reference. The caller keeps that reference to play the closing frames later; it becomes
// null if no timeline was set.
engine::Node* openShopPopup(engine::Node* popup, int layoutSlot, const char* sound,
                            engine::RefPtr<engine::Timeline>& timelineOut) {
  playSound(sound, false);
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(popup, getNameById(layoutSlot), &timeline);
  timelineOut = timeline;
  return root;
}

// Goes one level down per entry: {608, 2552} finds slot 608 under root, then slot 2552 under that
// node. An empty list returns root itself, and a missing step gives null.
engine::Node* nodeAtSlots(engine::Node* root, const std::vector<int>& slots) {
  engine::Node* node = root;
  for (int slot : slots) {
    if (!node) return nullptr;
    node = childBySlot(node, slot);
  }
  return node;
}

// A node that is null or not a text is ignored. A positive lines value fits the text into that
// many lines; 0 or less uses the plain fitting.
void setCsvRowText(engine::Node* textNode, const char* csvFile, int row, int lines) {
  auto* text = dynamic_cast<engine::ui::Text*>(textNode);
  if (!text) return;
  const std::string value = CsvText::getString(csvFile, row);
  if (lines > 0)
    setFittedTextLines(text, value, lines);
  else
    setFittedText(text, value);
}

void showTitleByLanguage(engine::Node* holder, bool pictureRequired) {
  if (!holder) return;
  engine::Node* picture = childBySlot(holder, kSlotTitlePicture);
  // With pictureRequired set, a holder without the picture is left untouched, text included.
  // Without it, the text is still switched by language even when there is no picture.
  if (pictureRequired && !picture) return;
  const bool english = getLanguage() == 0;
  if (picture) picture->setVisible(english);
  if (engine::Node* text = childBySlot(holder, kSlotTitleText)) text->setVisible(!english);
}

// Returns at once, while the popup removes itself after the delay. It must therefore be non-null
// and stay in the scene until then; a null timeline only skips the frames.
void closeShopPopup(engine::Node* popup, engine::Timeline* timeline, int firstFrame, int lastFrame, bool postCheck) {
  if (timeline) timeline->play(firstFrame, lastFrame, false);
  playSound(kCloseSound, false);
  engine::FiniteTimeAction* wait = engine::DelayTime::create(kShopPopupRemoveDelay);
  if (postCheck) {
    // The popup chooser is notified before RemoveSelf, since removal ends the popup's actions and
    // a later step would not run.
    popup->runAction(engine::Sequence::create(wait, engine::CallFunc::create([] {
                                                engine::NotificationCenter::getInstance()->postNotification(
                                                    kNotificationCheckShowLayer);
                                              }),
                                              engine::RemoveSelf::create()));
  } else {
    popup->runAction(engine::Sequence::create(wait, engine::RemoveSelf::create()));
  }
}
