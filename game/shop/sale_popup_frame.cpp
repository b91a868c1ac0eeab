/*
 * Gives sale popups a common title and a common way to close. The title is either a picture or a
 * text, depending on the language, and closing runs as an action on the popup itself, so the popup
 * must stay in the scene until the delay is over.
 */
#include "game/shop/sale_popup_frame.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/csv_text.h"
#include "game/core/localized_text.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/home_popup_chooser.h"

namespace {

constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTitleText = 395;
constexpr float kRemoveDelay = 0.33333334f;

}  // namespace

void showSaleTitle(engine::Node* content, const std::string& csvFile, int row) {
  // Language 0 uses the picture. The text is filled in either case and merely hidden there, and a
  // layout may lack one of the two nodes.
  const bool first = getLanguage() == 0;
  if (engine::Node* picture = childBySlot(content, kSlotTitlePicture)) picture->setVisible(first);
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(content, kSlotTitleText))) {
    title->setVisible(!first);
    setFittedText(title, CsvText::getString(csvFile, row));
  }
}

// popup must not be null, whereas a null timeline only skips the closing frames. The notification
// has to precede RemoveSelf, because removing the popup ends the sequence.
void closeSalePopup(engine::Node* popup, engine::Timeline* timeline, int firstFrame, int lastFrame) {
  if (timeline) timeline->play(firstFrame, lastFrame, false);
  playSound("bd_bla_object", false);
  popup->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([] {
                                              engine::NotificationCenter::getInstance()->postNotification(
                                                  kNotificationCheckShowLayer);
                                            }),
                                            engine::RemoveSelf::create()));
}
