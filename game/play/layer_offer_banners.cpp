/*
 * Each banner plays its layout's frames once and queues its own removal with a timed action, so an
 * opener only has to create it and add it. The info popup also listens to the buttons of its
 * panel, which can close it earlier.
 */
#include "game/play/layer_offer_banners.h"

#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/button.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/play/popup_layout.h"

namespace {

constexpr int kSlotFiveMovesLayout = 396;
constexpr int kSlotFiveMovesText = 289;
constexpr int kTextFiveMoves = 201;
constexpr int kFiveMovesLastFrame = 150;
constexpr int kSlotInfoLayout = 391;
constexpr int kSlotInfoPanel = 288;
constexpr int kSlotInfoText = 395;
constexpr int kTextInfo = 49;
constexpr int kInfoLastFrame = 180;

void removeAfter(engine::Node* node, float seconds) {
  node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

// The layout with its frames played from 0 to last once; null (logged) when missing.
engine::Node* addBanner(engine::Node* layer, int slot, int last, engine::Timeline** timelineOut) {
  // Stays null when no timeline comes back, hence the check before play. A caller with no use for
  // the timeline passes null as timelineOut.
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addPopupLayout(layer, getNameById(slot), &timeline);
  if (timeline) timeline->play(0, last, false);
  if (timelineOut) *timelineOut = timeline;
  return root;
}

}  // namespace

LayerFiveMovesLeft* LayerFiveMovesLeft::create() { return engine::createAutoreleased<LayerFiveMovesLeft>(); }

bool LayerFiveMovesLeft::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_lif_component", false);
  engine::Node* root = addBanner(this, kSlotFiveMovesLayout, kFiveMovesLastFrame, nullptr);
  setSlotCaption(root, kSlotFiveMovesText, kTextFiveMoves);
  // At 60 frames a second the 150 frames last 2.5 seconds, the same as kShowSeconds, so the two
  // belong together.
  removeAfter(this, kShowSeconds);
  return true;
}

LayerBubbleInfoPopup* LayerBubbleInfoPopup::create() { return engine::createAutoreleased<LayerBubbleInfoPopup>(); }

bool LayerBubbleInfoPopup::init() {
  if (!engine::Layer::init()) return false;
  playSound("bd_ime_overhead", false);
  engine::Timeline* timeline = nullptr;
  engine::Node* root = addBanner(this, kSlotInfoLayout, kInfoLastFrame, &timeline);
  timeline_ = timeline;
  engine::Node* panel = childBySlot(root, kSlotInfoPanel);
  setSlotText(panel, kSlotInfoText, kTextInfo);
  // Buttons are found by type among the panel's direct children, not by slot, so each of them
  // closes the popup. One nested deeper would get no listener.
  if (panel)
    for (engine::Node* child : panel->getChildren())
      if (auto* button = dynamic_cast<engine::ui::Button*>(child))
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onButtonTouch(sender, type); });
  removeAfter(this, kShowSeconds);
  return true;
}

void LayerBubbleInfoPopup::onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress comes first so that the press look still follows the finger while the popup
  // closes. closing_ keeps a second release from closing it again.
  if (!showButtonPress(sender, type) || closing_) return;
  closing_ = true;
  closePopup(this, timeline_.get());
}
