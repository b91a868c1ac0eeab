/*
 * Asks the player to rate the game and passes a yes on to the Java side. shouldAutoShow decides
 * whether the popup may open by itself, from the current level, the stored count of rate presses
 * and the hasShow flag that init sets. Any of the three buttons closes the popup, but only the
 * rate button raises the count and sends the message.
 */
#include "game/home/layer_rate_us.h"

#include <algorithm>
#include <iterator>

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/java_bridge.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/home_popup_chooser.h"
#include "game/level/level_store.h"
#include "game/play/popup_layout.h"

bool LayerRateUs::hasShow = false;

namespace {

constexpr int kSlotLayout = 2498;
constexpr int kSlotClose = 290;
constexpr int kSlotTitle = 300;
constexpr int kSlotMessage = 1080;
constexpr int kSlotQuestion = 2505;
constexpr int kSlotRate = 2507;
constexpr int kSlotLater = 2508;
constexpr int kTextTitle = 90;
constexpr int kTextMessage = 91;
constexpr int kTextQuestion = 92;
constexpr int kTextButtons = 93;
constexpr int kMessageLines = 2;
constexpr int kTagClose = 0;
constexpr int kTagLater = 1;
constexpr int kTagRate = 2;
constexpr int kMostRates = 2;
constexpr int kRatingLevels[] = {7, 20, 38, 49, 62, 79, 95, 123, 150};

constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kCloseSound = "bd_bla_object";

}  // namespace

LayerRateUs* LayerRateUs::create() { return engine::createAutoreleased<LayerRateUs>(); }

// All three conditions must hold: level 20 with one earlier rate press and hasShow still false
// gives true, while level 21 gives false whatever the rest.
bool LayerRateUs::shouldAutoShow() {
  const int level = LevelStore::getCurrentLevel();
  return std::find(std::begin(kRatingLevels), std::end(kRatingLevels), level) != std::end(kRatingLevels) &&
         getIntSetting(kRateCountKey, 0) < kMostRates && !hasShow;
}

bool LayerRateUs::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  engine::Timeline* timeline = nullptr;
  root_ = addPopupLayout(this, getNameById(kSlotLayout), &timeline);
  // The layout call hands back a plain pointer; storing it in the member keeps the timeline for
  // the closing animation in onTouch.
  timeline_ = timeline;
  engine::Node* panel = popupPanel(root_.get());
  setSlotCaption(panel, kSlotTitle, kTextTitle);
  if (auto* message = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotMessage)))
    setLocalizedTextLines(message, kTextMessage, kMessageLines);
  setSlotText(panel, kSlotQuestion, kTextQuestion);
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  bindPopupButton(panel, kSlotClose, kTagClose, handler);
  bindPopupButton(panel, kSlotRate, kTagRate, handler);
  bindPopupButton(panel, kSlotLater, kTagLater, handler);
  setSlotCaption(panel, kSlotRate, kTextButtons);
  setSlotCaption(panel, kSlotLater, kTextButtons);
  // Set however the popup was opened, so opening it by hand also stops the automatic one. The flag
  // is not stored, so it starts as false in each run.
  hasShow = true;
  return true;
}

void LayerRateUs::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  // One answer per popup: a second release before the removal does nothing.
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  // The removal is delayed so that the closing frames can be seen; removing the popup at once
  // would cut them off.
  removeHomePopupAfter(this, kRemoveDelay);
  playSound(kCloseSound, false);
  if (button->getTag() == kTagRate) {
    // Close and later leave the count alone, so the popup can still come up at a rating level in a
    // later run. After two rate presses it no longer opens by itself.
    setIntSetting(kRateCountKey, getIntSetting(kRateCountKey, 0) + 1);
    sendMessageToJava(kRateMessage);
  }
}
