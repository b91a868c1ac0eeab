/*
 * Offers a doubled reward for watching a video, in a popup on the home scene. shouldAutoShow
 * counts the asks and says when an offer is due, and openOn adds the popup under a fixed node name
 * that also prevents a second one. Once open, the timeline plays an intro and then loops its later
 * part. The watch button only requests the video and leaves the popup open, while the close button
 * stops the pending loop and plays the closing frames.
 */
#include "game/shop/layer_double_by_video.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/csv_text.h"
#include "game/core/name_table.h"
#include "game/core/node_video_watcher.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/level/level_store.h"
#include "game/play/popup_layout.h"
#include "game/shop/shop_popup.h"

namespace {

constexpr const char* kAsksKey = "watchx2";
constexpr int kAsksPerOffer = 13;
constexpr int kSlotLayout = 2759;
constexpr int kSlotName = 3045;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotClose = 290;
constexpr int kSlotText = 439;
constexpr int kSlotWatch = 2218;
constexpr int kSlotWatchText = 2768;
constexpr const char* kCsvFile = "painter_treasure_express.csv";
constexpr int kRowText = 17;
constexpr int kRowWatch = 18;
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kWatchSound = "bd_she_profile";
constexpr int kIntroLastFrame = 305;
constexpr float kIntroSeconds = 5.0833335f;
constexpr int kLoopFirstFrame = 65;
constexpr int kCloseFirstFrame = 400;
constexpr int kCloseLastFrame = 420;

}  // namespace

// Has a side effect: each call from the minimum level on stores a higher count, so call it once
// per real ask. A stored 12 gives 12 % 13 = 12 and returns true, and 13 is stored for the next
// ask. Below the minimum level the count does not move.
bool LayerDoubleByVideo::shouldAutoShow() {
  if (LevelStore::getCurrentLevel() < kMinLevel) return false;
  const int asks = getIntSetting(kAsksKey, 0);
  setIntSetting(kAsksKey, asks + 1);
  return asks % kAsksPerOffer == kAsksPerOffer - 1;
}

std::string LayerDoubleByVideo::nodeName() { return getNameById(kSlotName); }

LayerDoubleByVideo* LayerDoubleByVideo::openOn(engine::Node* homeScene) {
  // The node name is the mark of an open offer, so the child must be added under this same name.
  if (!homeScene || homeScene->getChildByName(nodeName())) return nullptr;
  LayerDoubleByVideo* offer = create();
  if (offer) homeScene->addChild(offer, 0, nodeName());
  return offer;
}

LayerDoubleByVideo* LayerDoubleByVideo::create() { return engine::createAutoreleased<LayerDoubleByVideo>(); }

bool LayerDoubleByVideo::init() {
  if (!engine::Layer::init()) return false;
  root_ = openShopPopup(this, kSlotLayout, kOpenSound, timeline_);
  if (timeline_) {
    timeline_->play(0, kIntroLastFrame, false);
    // The callback holds its own reference to the timeline and does not need this.
    engine::RefPtr<engine::Timeline> timeline = timeline_;
    // The delay is the intro's 305 frames at 60 per second, 5.083 s, so the loop over frames 65 to
    // 305 takes over just as the intro ends.
    runAction(engine::Sequence::create(engine::DelayTime::create(kIntroSeconds), engine::CallFunc::create([timeline] {
                                         timeline->play(kLoopFirstFrame, kIntroLastFrame, true);
                                       })));
  }
  engine::Node* holder = childBySlot(root_.get(), kSlotPanelHolder);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); };
  bindPopupButton(holder, kSlotClose, kTagClose, handler);
  setCsvRowText(childBySlot(holder, kSlotText), kCsvFile, kRowText);
  if (engine::ui::Widget* watch = bindPopupButton(holder, kSlotWatch, kTagWatch, handler))
    setCsvRowText(childBySlot(watch, kSlotWatchText), kCsvFile, kRowWatch);
  return true;
}

void LayerDoubleByVideo::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  // closing_ stays false here, so the button remains usable after a request. The popup goes when
  // LayerDoubleReward::onVideoWatched removes it by name.
  if (button->getTag() == kTagWatch) {
    playSound(kWatchSound, false);
    NodeVideoWatcher::requestVideo(VideoRequestDoubleReward);
    return;
  }
  closing_ = true;
  // The delayed loop goes with the rest of the popup's actions.
  stopAllActions();
  // The pending loop has to be stopped before this: a press 5 s after opening would otherwise have
  // the loop start 0.08 s later, in the middle of the closing frames.
  closeShopPopup(this, timeline_.get(), kCloseFirstFrame, kCloseLastFrame, true);
}
