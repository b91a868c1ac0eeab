/*
 * Chooses the popup that asks a player who leaves a level, and builds the two plain confirmations.
 * Both go through initConfirm and one button handler, which passes the tag of the released button
 * to onChosen; they differ in their texts and in what each answer does. Cancelling the leave-level
 * popup can bring the continue offer back on the same parent, which is what its board pointer is
 * kept for.
 */
#include "game/play/layer_quit_level_confirm.h"

#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/scene_home.h"
#include "game/play/layer_continue_offer.h"
#include "game/play/layer_give_up_confirm.h"
#include "game/play/popup_layout.h"
#include "game/play/scene_game.h"
#include "game/shop/layer_extra_moves_video.h"

namespace {

constexpr int kSlotLayout = 1470;
constexpr int kSlotClose = 290;
constexpr int kSlotMessage = 1476;
constexpr int kSlotCancel = 1477;
constexpr int kSlotConfirm = 1478;
constexpr int kSlotTitle = 300;
constexpr int kSlotContinueOffer = 305;
constexpr int kSlotExtraMovesVideo = 2957;
constexpr const char* kGiveUpName = "LayerConfirmQuitLevel";
constexpr const char* kQuitName = "LayerQuitLevel";
constexpr int kTextCancel = 87;
constexpr int kTextConfirm = 88;
constexpr int kMessageLines = 2;
constexpr int kTagCancel = 0;
constexpr int kTagConfirm = 1;

constexpr int kQuitTitle = 85;
constexpr int kQuitMessage = 86;
constexpr int kExitTitle = 97;
constexpr int kExitMessage = 98;

constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kConfirmSound = "bd_she_profile";
constexpr const char* kCancelSound = "bd_bla_object";

}  // namespace

bool LayerQuitLevelConfirm::hasPlayed = false;

LeaveLevelRoute openLeaveLevelChoice(engine::Node* parent, BoardInterface* board) {
  // One of the two video offers is enough, and it wins over lost progress. The returned value
  // names the route chosen, not whether a popup could be created.
  if (LayerExtraMovesVideo::canOfferThisLevel() || LayerExtraMovesVideo::canOfferToday()) {
    if (auto* video = LayerExtraMovesVideo::create()) parent->addChild(video, 0, getNameById(kSlotExtraMovesVideo));
    return LeaveLevelRoute::ExtraMovesVideo;
  }
  if (LayerGiveUpConfirm::hasProgressToLose()) {
    if (auto* confirm = LayerGiveUpConfirm::create()) {
      confirm->board = board;
      parent->addChild(confirm, 0, kGiveUpName);
    }
    return LeaveLevelRoute::GiveUpConfirm;
  }
  if (auto* quit = LayerQuitLevelConfirm::create()) {
    // Set before the popup is added, so it has its board by the time a button can be released.
    quit->board = board;
    parent->addChild(quit, 0, kQuitName);
  }
  return LeaveLevelRoute::QuitConfirm;
}

void reopenContinueOffer(engine::Node* confirmation, BoardInterface* board) {
  engine::Node* parent = confirmation->getParent();
  // The offer goes on the confirmation's parent, so the confirmation must still be attached when
  // this is called; otherwise nothing opens.
  if (!LayerContinueOffer::showReopen || !parent) return;
  if (LayerContinueOffer* offer = LayerContinueOffer::create()) {
    offer->board = board;
    parent->addChild(offer, 0, getNameById(kSlotContinueOffer));
  }
}

bool LayerConfirmBase::initConfirm(int titleId, int messageId) {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  timeline_ = timeline;
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  // Close and cancel share tag 0, so onChosen cannot tell them apart and both count as a refusal.
  bindPopupButton(panel, kSlotClose, kTagCancel, handler);
  bindPopupButton(panel, kSlotCancel, kTagCancel, handler);
  bindPopupButton(panel, kSlotConfirm, kTagConfirm, handler);
  // The line setter needs a text widget; a missing slot or a node of another type leaves the
  // message as the layout has it.
  if (auto* message = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotMessage)))
    setLocalizedTextLines(message, messageId, kMessageLines);
  setSlotCaption(panel, kSlotCancel, kTextCancel);
  setSlotCaption(panel, kSlotConfirm, kTextConfirm);
  setSlotCaption(panel, kSlotTitle, titleId);
  return true;
}

void LayerConfirmBase::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // The press look is updated even after a choice, since showButtonPress is evaluated first. A
  // sender that is no node returns before chosen_ is set, so it does not use up the popup's one
  // choice.
  if (!showButtonPress(sender, type) || chosen_) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node) return;
  // One choice per popup: a second release before the removal does nothing.
  chosen_ = true;
  onChosen(node->getTag());
}

LayerQuitLevelConfirm* LayerQuitLevelConfirm::create() { return engine::createAutoreleased<LayerQuitLevelConfirm>(); }

bool LayerQuitLevelConfirm::init() { return initConfirm(kQuitTitle, kQuitMessage); }

void LayerQuitLevelConfirm::onChosen(int tag) {
  // Closing starts before the answer is looked at, so it covers confirm and cancel alike.
  closePopup(this, timeline_.get(), false);
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  if (tag == kTagConfirm) {
    // With a shot already fired the lose flow is asked for. Without one the player just goes home,
    // and fromType is set before the post so that it is in place for whoever builds the home
    // scene.
    if (hasPlayed) {
      playSound(kConfirmSound, false);
      centre->postNotification(kNotificationShowLose);
    } else {
      SceneHome::fromType = EnterFromLeftLevel;
      centre->postNotification(kNotificationGoToLevel);
    }
    return;
  }
  playSound(kCancelSound, false);
  reopenContinueOffer(this, board);
}

LayerExitGameConfirm* LayerExitGameConfirm::create() { return engine::createAutoreleased<LayerExitGameConfirm>(); }

bool LayerExitGameConfirm::init() { return initConfirm(kExitTitle, kExitMessage); }

void LayerExitGameConfirm::onChosen(int tag) {
  // Confirm ends the whole app, so the popup is not closed first; only a refusal needs closePopup.
  if (tag == kTagConfirm) {
    playSound(kConfirmSound, false);
    engine::Director::getInstance()->end();
    return;
  }
  closePopup(this, timeline_.get());
}
