// The too-few-stars popup: a way to the level-start popup, or just close.
#include "game/house/layer_build_not_enough.h"

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "game/core/button_press.h"
#include "game/core/sound.h"
#include "game/home/scene_home.h"
#include "game/play/popup_layout.h"

namespace {

// Builds a popup with a play and a close button, both of which lead through the same closing path.
// The first accepted press starts the closing frames and a timed sequence; the play button
// additionally opens the level-start popup just before this one removes itself.
constexpr int kSlotLayout = 3119;
constexpr int kSlotTitle = 300;
constexpr int kSlotPlay = 436;
constexpr int kSlotClose = 290;
constexpr int kSlotMessage = 509;
constexpr int kTextTitle = 295;
constexpr int kTextMessage = 296;
constexpr int kTextPlay = 297;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 1.0f / 3.0f;
constexpr const char* kCloseSound = "bd_bla_object";

}  // namespace

LayerBuildNotEnough* LayerBuildNotEnough::create() { return engine::createAutoreleased<LayerBuildNotEnough>(); }

// Detaches the handlers because they capture a raw this and must not be called once the popup is
// gone.
LayerBuildNotEnough::~LayerBuildNotEnough() {
  for (engine::ui::Widget* button : {closeButton_.get(), playButton_.get()})
    if (button) button->addTouchEventListener(nullptr);
}

bool LayerBuildNotEnough::init() {
  if (!engine::Layer::init()) return false;
  root_ = openPopup(this, kSlotLayout, timeline_);
  engine::Node* panel = popupPanel(root_.get());
  auto handler = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); };
  setSlotCaption(panel, kSlotTitle, kTextTitle);
  playButton_ = bindPopupButton(panel, kSlotPlay, kTagPlay, handler);
  setSlotCaption(panel, kSlotPlay, kTextPlay);
  closeButton_ = bindPopupButton(panel, kSlotClose, kTagClose, handler);
  setSlotText(panel, kSlotMessage, kTextMessage);
  return true;
}

void LayerBuildNotEnough::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  // showButtonPress is called first, so it still sees every touch while the popup closes; closing_
  // then keeps a second press from starting another sequence.
  if (!showButtonPress(sender, type) || closing_) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  if (!button) return;
  closing_ = true;
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  playSound(kCloseSound, false);
  // Read now and copied into the callback, which then needs neither the button nor the popup a
  // third of a second later.
  const bool play = button->getTag() == kTagPlay;
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::CallFunc::create([play]() {
                                       if (play && SceneHome::instance) SceneHome::instance->showLevelStartPopup();
                                     }),
                                     engine::RemoveSelf::create()));
}
