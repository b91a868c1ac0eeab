/*
 * Runs the event screen that ticket races share, from opening the layout to leaving it for the
 * game. openScreen finds the nodes and sends the four buttons to the deriving class's onButton,
 * which can use pressedTag to learn which one was pressed. From there the screen ends through
 * closeScreen or playOpening. Both set closing, the flag that makes pressedTag ignore further
 * presses and keeps the delayed idle loop from starting over the final animation.
 */
#include "game/events/timed/ticket_race_screen.h"

#include <string>
#include <utility>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/notification_center.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/timed/magic_pair_popup.h"
#include "game/home/home_popup_chooser.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotClose = 290;
constexpr int kSlotPlay = 1828;
constexpr int kSlotHelp = 1093;
constexpr int kSlotShop = 1795;
constexpr int kSlotShortNote = 1827;
constexpr int kSlotTitleText = 395;
constexpr int kSlotTitlePicture = 300;
constexpr int kSlotTickets = 1831;
constexpr int kSlotCost = 1832;
constexpr int kSlotCountdown = 1841;
constexpr int kSlotSkeletonHolder = 1833;
constexpr int kSlotSkeletonName = 1834;

constexpr int kLoopFirstFrame = 20;
constexpr int kLoopLastFrame = 140;
constexpr int kPlayFirstFrame = 140;
constexpr int kPlayLastFrame = 300;
constexpr int kLeaveFirstFrame = 80;
constexpr int kLeaveLastFrame = 100;
constexpr int kCloseFirstFrame = 340;
constexpr int kCloseLastFrame = 360;
// The wait before the idle loop starts, and also the time given to the closing frames and to the
// leaving frames, both of which span 20 frames.
constexpr float kThird = 0.33333334f;
constexpr float kOpenDelay = 2.0f;
constexpr float kLeaveDelay = 1.0f;

}  // namespace

bool TicketRaceScreen::openScreen(const Look& look) {
  root = openPopup(this, look.layoutSlot, timeline);
  if (!root) return false;
  // The buttons sit in the panel; the other nodes are found at any depth.
  engine::Node* panel = findMagicPairNode(root.get(), kSlotClose);
  // The close button's parent serves as the panel in which all four buttons are looked up; the
  // root takes its place when there is no close button or it has no parent.
  panel = panel ? panel->getParent() : root.get();
  // One handler serves all the buttons, which is why each is bound with its own tag. It captures
  // this, so it must not be called after the screen is gone.
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButton(sender, type); };
  closeButton = bindPopupButton(panel, kSlotClose, kTagClose, handler);
  playButton = bindPopupButton(panel, kSlotPlay, kTagPlay, handler);
  bindPopupButton(panel, kSlotHelp, kTagHelp, handler);
  bindPopupButton(panel, kSlotShop, kTagShop, handler);
  setSlotCaption(panel, kSlotPlay, look.playText);
  shortNote = findMagicPairNode(root.get(), kSlotShortNote);
  if (auto* note = dynamic_cast<engine::ui::Text*>(shortNote)) {
    if (look.shortLines > 0)
      setLocalizedTextLines(note, look.shortText, look.shortLines);
    else
      setLocalizedText(note, look.shortText);
  }
  // Language 0 shows the title as a picture and the others show it as text, so one of the two is
  // hidden at any time.
  const bool firstLanguage = getLanguage() == 0;
  if (auto* title = dynamic_cast<engine::ui::Text*>(findMagicPairNode(root.get(), kSlotTitleText))) {
    setLocalizedText(title, look.titleText);
    title->setVisible(!firstLanguage);
  }
  if (engine::Node* picture = findMagicPairNode(root.get(), kSlotTitlePicture)) picture->setVisible(firstLanguage);
  if (engine::Node* tickets = findMagicPairNode(root.get(), kSlotTickets))
    ticketLabel = dynamic_cast<engine::ui::Text*>(tickets->getChildByName("Text"));
  costLabel = dynamic_cast<engine::ui::Text*>(findMagicPairNode(root.get(), kSlotCost));
  countdownLabel = dynamic_cast<engine::ui::Text*>(findMagicPairNode(root.get(), kSlotCountdown));
  if (engine::Node* holder = findMagicPairNode(root.get(), kSlotSkeletonHolder))
    if (engine::SkeletonAnimation* animation = createBubbleSkeleton(look.skeletonFile, look.skeletonAtlas)) {
      // The skeleton is added under the name from the name table, so other code can find it by
      // that name; the skeleton member stays null when the holder or the animation is missing.
      holder->addChild(animation, 0, getNameById(kSlotSkeletonName));
      animation->setPosition(look.skeletonPosition);
      animation->setAnimation(0, "idle", true);
      skeleton = animation;
    }
  return true;
}

// closing is tested when the delay ends, not when it is set up: a press within the first third of
// a second would otherwise have its closing or opening frames replaced by the loop.
void TicketRaceScreen::loopAfterOpening() {
  runAfter(this, kThird, [this] {
    if (timeline && !closing) timeline->play(kLoopFirstFrame, kLoopLastFrame, true);
  });
}

void TicketRaceScreen::closeScreen() {
  // Set before anything else, because the screen stays in place for another third of a second and
  // must not act on a second press in that time.
  closing = true;
  if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound("bd_bla_object", false);
  // The notification is posted while the screen is still attached; RemoveSelf comes last because
  // it takes away the node this sequence runs on.
  runAction(engine::Sequence::create(engine::DelayTime::create(kThird), engine::CallFunc::create([] {
                                       engine::NotificationCenter::getInstance()->postNotification(
                                           kNotificationCheckShowLayer);
                                     }),
                                     engine::RemoveSelf::create()));
}

void TicketRaceScreen::playOpening(std::function<void()> leave) {
  // The screen is not closing yet, but the flag has the same effect here: it blocks presses and
  // the idle loop for the whole opening.
  closing = true;
  if (timeline) timeline->play(kPlayFirstFrame, kPlayLastFrame, false);
  if (closeButton) closeButton->setEnabled(false);
  if (playButton) playButton->setEnabled(false);
  playSound("bd_scr_how", false);
  // The first wait runs on the play button when there is one, otherwise on the screen; the later
  // waits run on the screen.
  engine::Node* on = playButton ? static_cast<engine::Node*>(playButton) : this;
  // Each step starts the next one only when its own wait is over, so the delays add up: leave runs
  // about 3.33 s after the call. The callback is handed from one lambda to the next so that it
  // outlives this method.
  runAfter(on, kOpenDelay, [this, leave = std::move(leave)] {
    if (auto* animation = dynamic_cast<engine::SkeletonAnimation*>(skeleton)) animation->setAnimation(0, "open", false);
    playSound("bd_cot_wsdl", false);
    runAfter(this, kLeaveDelay, [this, leave] {
      if (timeline) timeline->play(kLeaveFirstFrame, kLeaveLastFrame, false);
      runAfter(this, kThird, leave);
    });
  });
}

int TicketRaceScreen::pressedTag(engine::Ref* sender, engine::ui::TouchEventType type) const {
  // showButtonPress comes first in the condition, so it handles the touch even while the screen is
  // closing; only the resulting tag is held back.
  if (!showButtonPress(sender, type) || closing) return kNoPress;
  auto* button = dynamic_cast<engine::Node*>(sender);
  return button ? button->getTag() : kNoPress;
}

void TicketRaceScreen::showCost(int costText, int cost) {
  if (costLabel) setFittedText(costLabel, getStringById(costText) + " " + std::to_string(cost));
}
