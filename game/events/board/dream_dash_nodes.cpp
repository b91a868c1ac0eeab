/*
 * Finds nodes by name-table slot and gives them their text, dimming or press behaviour. A look-up
 * that finds nothing yields null, which dreamTextOf and wireDreamButton accept, so a layout
 * lacking a node merely goes without that text or button. setDreamText chains findDreamNode and
 * dreamTextOf, while wireDreamButton sends its touches through dreamButtonPress.
 */
#include "game/events/board/dream_dash_nodes.h"

#include "engine/core/layer.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/core/button_press.h"
#include "game/core/name_table.h"
#include "game/core/text_setters.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotDimming = 286;
constexpr std::uint8_t kDimAlpha = 200;

}  // namespace

// On failure the caller's timeline keeps its old value. A layout can also load without a timeline,
// so the two results need separate checks.
engine::Node* addDreamLayout(engine::Node* owner, int slot, int z, engine::RefPtr<engine::Timeline>& timeline,
                             const char* what) {
  const std::string file = getNameById(slot);
  engine::Node* root = engine::LayoutReader::createNode(file);
  if (!root) {
    ENGINE_LOG_ERROR("dream dash %s: no layout %s", what, file.c_str());
    return nullptr;
  }
  owner->addChild(root, z);
  timeline = engine::LayoutReader::createTimeline(file);
  if (timeline) timeline->runOn(root);
  return root;
}

engine::Node* findDreamNode(engine::Node* under, int slot) {
  const std::string name = getNameById(slot);
  return name.empty() || !under ? nullptr : findNamedNode(under, name);
}

engine::ui::Text* dreamTextOf(engine::Node* node) {
  auto* text = dynamic_cast<engine::ui::Text*>(node);
  if (!text && node) text = dynamic_cast<engine::ui::Text*>(node->getChildByName("Text"));
  return text;
}

void addDreamDimming(engine::Node* root) {
  engine::Node* dimming = findDreamNode(root, kSlotDimming);
  if (!dimming) return;
  // The size is read once here, so the dimming node must already have its final size.
  const engine::Size& size = dimming->getContentSize();
  dimming->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
}

bool dreamButtonPress(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (type == engine::ui::TouchEventType::MOVED) type = engine::ui::TouchEventType::CANCELED;
  return showButtonPress(sender, type);
}

engine::ui::Widget* wireDreamButton(engine::Node* node, int tag, const std::function<void(int)>& act) {
  auto* button = dynamic_cast<engine::ui::Widget*>(node);
  if (!button) return nullptr;
  button->setTag(tag);
  // act and tag are copied into the listener: a later setTag doesn't change what act receives, and
  // whatever act refers to must live as long as the listener.
  button->addTouchEventListener([act, tag](engine::Ref* sender, engine::ui::TouchEventType type) {
    if (dreamButtonPress(sender, type)) act(tag);
  });
  return button;
}

void setDreamText(engine::Node* under, int slot, int textId, int lines) {
  engine::ui::Text* text = dreamTextOf(findDreamNode(under, slot));
  if (!text) return;
  if (lines > 1)
    setLocalizedTextLines(text, textId, lines);
  else
    setLocalizedText(text, textId);
}
