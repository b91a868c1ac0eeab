/*
 * Builds a message box from a layout file in two steps: the init without arguments sets up the
 * layer, and the init with arguments loads the layout, finds its nodes through the name table,
 * fills in the texts and connects the buttons. Both buttons share one touch handler, which leads
 * to close(). Closing reuses the timeline kept from building, then lets an action remove the
 * layer.
 */
#include "game/core/layer_message_popup.h"

#include <cstdint>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"

namespace {

// Name-table slots of the popup's nodes.
constexpr int kSlotBackground = 286;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr int kSlotCloseButton = 290;
constexpr int kSlotTitleHolder = 300;
constexpr int kSlotButton = 436;
constexpr int kSlotMessage = 509;
constexpr const char* kTextChild = "Text";

constexpr int kOpenFirstFrame = 0;
constexpr int kOpenLastFrame = 35;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
// The 20 closing frames last this long at 60 frames a second; changing either the frames or the
// delay means checking the other, or the popup goes too early or lingers.
constexpr float kRemoveDelay = 0.33333334f;
constexpr std::uint8_t kDimAlpha = 200;

constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kCloseSound = "bd_bla_object";

// A null parent gives null, so lookups can be chained and a missing holder simply leaves
// everything below it unset.
engine::Node* child(engine::Node* parent, int slot) {
  return parent ? parent->getChildByName(getNameById(slot)) : nullptr;
}

engine::ui::Text* textChild(engine::Node* parent) {
  return parent ? parent->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
}

}  // namespace

LayerMessagePopup* LayerMessagePopup::create() { return engine::createAutoreleased<LayerMessagePopup>(); }

bool LayerMessagePopup::init() {
  if (!engine::Layer::init()) return false;
  playSound(kOpenSound, false);
  return true;
}

void LayerMessagePopup::init(const std::string& layoutFile, int titleId, int textId, int buttonTextId, int lines) {
  root_ = engine::LayoutReader::createNode(layoutFile);
  if (!root_) {
    ENGINE_LOG_ERROR("message popup: no layout %s", layoutFile.c_str());
    // Without a root nothing else is built: the text, root and timeline getters keep returning
    // null, so callers must check them.
    return;
  }
  addChild(root_);
  root_->setPositionY(isTallScreen() ? kTallScreenOffset : 0);

  timeline_ = engine::LayoutReader::createTimeline(layoutFile);
  if (timeline_) {
    timeline_->runOn(root_);
    timeline_->play(kOpenFirstFrame, kOpenLastFrame, false);
  }

  if (engine::Node* background = child(root_, kSlotBackground)) {
    const engine::Size& size = background->getContentSize();
    // The dimming layer takes its size from the background node: black at alpha 200 of 255, about
    // 78% opaque.
    background->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
  }

  engine::Node* panel = child(child(root_, kSlotPanelHolder), kSlotPanel);
  auto onTouch = [this](engine::Ref* sender, engine::ui::TouchEventType type) { onCloseTouch(sender, type); };
  // dynamic_cast gives null for a missing node as well as for one that is not a widget, so a
  // layout may leave this button out.
  if (auto* closeButton = dynamic_cast<engine::ui::Widget*>(child(panel, kSlotCloseButton)))
    closeButton->addTouchEventListener(onTouch);
  if (auto* button = dynamic_cast<engine::ui::Widget*>(child(panel, kSlotButton))) {
    button->addTouchEventListener(onTouch);
    buttonText_ = textChild(button);
  }
  titleText_ = textChild(child(panel, kSlotTitleHolder));
  // The message node is itself the text widget, while the title and button texts are children
  // named "Text" of their holders.
  messageText_ = dynamic_cast<engine::ui::Text*>(child(panel, kSlotMessage));

  if (titleText_) setLocalizedText(titleText_, titleId);
  if (messageText_) {
    if (lines < 2)
      setLocalizedText(messageText_, textId);
    else
      setLocalizedTextLines(messageText_, textId, lines);
  }
  if (buttonText_) setLocalizedText(buttonText_, buttonTextId);
}

void LayerMessagePopup::onCloseTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (showButtonPress(sender, type)) close();
}

void LayerMessagePopup::close() {
  playSound(kCloseSound, false);
  if (timeline_) timeline_->play(kCloseFirstFrame, kCloseLastFrame, false);
  // Removal runs on the layer's own action, not on the timeline's end, so a popup without a
  // timeline still goes away after the delay.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
}
