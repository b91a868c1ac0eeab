// The shared frame of the in-level popups: layout, backdrop, opening and closing.
#include "game/play/popup_layout.h"

#include <cstdint>
#include <utility>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/core/layer.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotBackdrop = 286;
constexpr int kSlotPanelHolder = 288;
constexpr int kSlotPanel = 289;
constexpr float kTallScreenOffset = 80;
constexpr std::uint8_t kDimAlpha = 200;
constexpr int kOpenLastFrame = 20;
constexpr int kCloseFirstFrame = 80;
constexpr int kCloseLastFrame = 100;
constexpr float kRemoveDelay = 0.33333334f;
constexpr const char* kOpenSound = "bd_ime_overhead";
constexpr const char* kCloseSound = "bd_bla_object";

}  // namespace

engine::Node* popupPanel(engine::Node* root) { return childBySlot(childBySlot(root, kSlotPanelHolder), kSlotPanel); }

// On a missing layout the popup gets no child, and timelineOut is not written.
engine::Node* addPopupLayout(engine::Node* popup, const std::string& file, engine::Timeline** timelineOut) {
  engine::Node* root = engine::LayoutReader::createNode(file);
  if (!root) {
    ENGINE_LOG_ERROR("popup: no layout %s", file.c_str());
    return nullptr;
  }
  popup->addChild(root);
  root->setPositionY(isTallScreen() ? kTallScreenOffset : 0);
  if (engine::Node* backdrop = childBySlot(root, kSlotBackdrop)) {
    const engine::Size& size = backdrop->getContentSize();
    // The dimming is a child of the backdrop and takes its content size, so it moves with the
    // backdrop. Alpha 200 of 255 is about 78 percent black.
    backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
  }
  if (engine::Timeline* timeline = engine::LayoutReader::createTimeline(file)) {
    timeline->runOn(root);
    timeline->play(0, kOpenLastFrame, false);
    // Written only when a timeline was made, so the caller must set its pointer beforehand, as
    // openPopup does with null.
    if (timelineOut) *timelineOut = timeline;
  }
  return root;
}

engine::Node* openPopup(engine::Node* popup, int layoutSlot, engine::RefPtr<engine::Timeline>& timeline) {
  playSound(kOpenSound, false);
  engine::Timeline* opened = nullptr;
  engine::Node* root = addPopupLayout(popup, getNameById(layoutSlot), &opened);
  // Assigned on failure too, so a timeline kept from an earlier opening is replaced by null. The
  // reference keeps the new one available for closePopup.
  timeline = opened;
  return root;
}

// The removal runs on its own delay, not on the timeline's end, so a popup with a null timeline
// still goes. The popup itself must not be null. After the removal the scene graph no longer holds
// it, so a caller that needs it longer must keep its own reference.
void closePopup(engine::Node* popup, engine::Timeline* timeline, bool withSound) {
  if (timeline) timeline->play(kCloseFirstFrame, kCloseLastFrame, false);
  popup->runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create()));
  if (withSound) playSound(kCloseSound, false);
}

engine::ui::Widget* bindPopupButton(engine::Node* parent, int slot, int tag,
                                    engine::ui::Widget::TouchCallback handler) {
  // A node in the slot that is not a widget counts as missing: null comes back and the handler is
  // dropped unused.
  auto* button = dynamic_cast<engine::ui::Widget*>(childBySlot(parent, slot));
  if (!button) return nullptr;
  button->setTag(tag);
  button->addTouchEventListener(std::move(handler));
  return button;
}

// For a slot whose node only holds the text, as a child named "Text"; setSlotText is for a slot
// that is itself the text. A missing node or child leaves everything unchanged.
void setSlotCaption(engine::Node* parent, int slot, int textId) {
  if (engine::Node* holder = childBySlot(parent, slot))
    if (auto* text = holder->getChildByName<engine::ui::Text>("Text")) setLocalizedText(text, textId);
}

void setSlotText(engine::Node* parent, int slot, int textId) {
  // A node of another type fails the cast and keeps its content.
  if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(parent, slot))) setLocalizedText(text, textId);
}
