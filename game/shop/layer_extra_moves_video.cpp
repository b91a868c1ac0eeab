/*
 * Runs the popup that trades a rewarded video for extra shots. init settles which of two offers is
 * shown, keeps that in fiveShots_ and marks the offer as used, so the canOffer checks have to be
 * asked before the popup is made. onButtonTouch then either requests the matching video and leaves
 * the popup open, or closes it and puts a confirmation on the same parent. close() is the way out
 * from outside, and closing_ is shared by both ways so that only the first one acts.
 */
#include "game/shop/layer_extra_moves_video.h"

#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/level/level_store.h"
#include "game/play/layer_give_up_confirm.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/popup_layout.h"
#include "game/shop/shop_popup.h"

namespace {

// The day of the year (0..365) the five-shot offer was last made; the year is
// not kept, so the same day number a year later counts as the same day.
constexpr const char* kFiveShotsDayKey = "add_five_v_d";

constexpr int kSlotLayout = 2629;
constexpr int kSlotClose = 290;
constexpr int kSlotOfferText = 509;
constexpr int kSlotPictures = 2269;
constexpr int kSlotThreeShots = 2136;
constexpr int kSlotFiveShots = 2638;
constexpr int kSlotNote = 2639;
constexpr int kSlotWatch = 436;
constexpr int kSlotTitle = 300;
constexpr int kTextNote = 113;
constexpr int kTextFiveShots = 114;
constexpr int kTextThreeShots = 115;
constexpr int kTextWatch = 116;
constexpr int kTextTitle = 112;
constexpr int kOfferLines = 2;
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kWatchSound = "bd_she_profile";
constexpr const char* kGiveUpName = "LayerConfirmQuitLevel";
constexpr const char* kQuitName = "LayerQuitLevel";

bool aboveGate() { return LevelStore::getCurrentLevel() >= LayerExtraMovesVideo::kMinLevel; }
// The default of -1 equals no day number, so the offer is due when nothing was stored yet. With
// day 41 stored it is refused on day 41 and due again on day 42.
bool fiveShotsDue() { return getIntSetting(kFiveShotsDayKey, -1) != getDayOfYear(); }

}  // namespace

LayerExtraMovesVideo* LayerExtraMovesVideo::create() { return engine::createAutoreleased<LayerExtraMovesVideo>(); }

bool LayerExtraMovesVideo::canOfferThisLevel() { return !hasShowAdd3 && NodeVideoWatcher::isReady && aboveGate(); }

bool LayerExtraMovesVideo::canOfferToday() { return fiveShotsDue() && NodeVideoWatcher::isReady && aboveGate(); }

bool LayerExtraMovesVideo::init() {
  if (!engine::Layer::init()) return false;
  root_ = openShopPopup(this, kSlotLayout, kOpenSound, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  bindPopupButton(panel, kSlotClose, kTagClose, handler);
  engine::Node* pictures = childBySlot(panel, kSlotPictures);
  engine::Node* threeShots = childBySlot(pictures, kSlotThreeShots);
  engine::Node* fiveShots = childBySlot(pictures, kSlotFiveShots);
  if (auto* note = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotNote)))
    setLocalizedTextLines(note, kTextNote, 1);
  bindPopupButton(panel, kSlotWatch, kTagWatch, handler);
  setSlotCaption(panel, kSlotWatch, kTextWatch);
  setSlotCaption(panel, kSlotTitle, kTextTitle);

  const bool ready = NodeVideoWatcher::isReady;
  // Everything that is not a due five-shot offer falls to the three-shot one. init does not look
  // at hasShowAdd3, so the caller has to ask canOfferThisLevel or canOfferToday first.
  fiveShots_ = fiveShotsDue() && ready && aboveGate();
  if (threeShots) threeShots->setVisible(!fiveShots_);
  if (fiveShots) fiveShots->setVisible(fiveShots_);
  if (auto* offer = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotOfferText)))
    setLocalizedTextLines(offer, fiveShots_ ? kTextFiveShots : kTextThreeShots, kOfferLines);
  // Showing an offer uses it up, whether or not the video is watched.
  if (fiveShots_)
    setIntSetting(kFiveShotsDayKey, getDayOfYear());
  else
    hasShowAdd3 = true;
  return true;
}

void LayerExtraMovesVideo::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  if (button->getTag() == kTagWatch) {
    playSound(kWatchSound, false);
    // closing_ stays false here, so a later close() still takes effect.
    NodeVideoWatcher::requestVideo(fiveShots_ ? VideoRequestFiveExtraMoves : VideoRequestThreeExtraMoves);
    return;
  }
  closing_ = true;
  closePopup(this, timeline_.get(), true);
  // The confirmation is added to the parent rather than to this layer, so it stays when the popup
  // is removed.
  engine::Node* parent = getParent();
  if (!parent) return;
  if (LayerGiveUpConfirm::hasProgressToLose()) {
    if (auto* confirm = LayerGiveUpConfirm::create()) parent->addChild(confirm, 0, kGiveUpName);
  } else if (auto* quit = LayerQuitLevelConfirm::create()) {
    parent->addChild(quit, 0, kQuitName);
  }
}

void LayerExtraMovesVideo::close() {
  // If the player has already closed the popup, its closing and the confirmation go on
  // undisturbed; this path opens no confirmation itself.
  if (closing_) return;
  closing_ = true;
  closePopup(this, timeline_.get(), false);
}
