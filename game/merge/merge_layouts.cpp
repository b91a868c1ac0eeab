/*
 * Turns name-table slots into nodes and wires what popups have in common. The create functions
 * return a node the caller still has to add, while addPopupLayout adds the layout itself and
 * returns null when there is none. fillHelpPanel expects the root that addPopupLayout returned and
 * sets the title through setPopupTitle. Nothing is kept here between calls.
 */
#include "game/merge/merge_layouts.h"

#include <cstdint>

#include "engine/core/layer.h"
#include "engine/core/node.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/text_setters.h"

engine::Node* createLoopingSlotLayout(int slot, int lastFrame) {
  engine::Node* node = createSlotLayout(slot);
  if (!node) return engine::Node::create();
  if (engine::Timeline* timeline = runSlotLayoutTimeline(slot, node)) timeline->play(0, lastFrame, true);
  return node;
}

engine::Node* createHeldSlotLayout(int slot, int frame, engine::Timeline** timeline) {
  engine::Node* node = createSlotLayout(slot);
  // Cleared before the early return, so the caller's pointer is null whenever no timeline runs.
  if (timeline) *timeline = nullptr;
  if (!node) return engine::Node::create();
  if (engine::Timeline* t = runSlotLayoutTimeline(slot, node)) {
    t->gotoFrameAndPause(frame);
    if (timeline) *timeline = t;
  }
  return node;
}

engine::Node* findBySlots(engine::Node* parent, std::initializer_list<int> slots) {
  engine::Node* node = parent;
  for (int slot : slots) {
    // Checked before each step, so a gap in the path ends the search with null; an empty slot list
    // returns parent itself.
    if (!node) return nullptr;
    node = childBySlot(node, slot);
  }
  return node;
}

void addDimBackground(engine::Node* layout) {
  constexpr int kSlotBackground = 286;
  constexpr std::uint8_t kDimAlpha = 200;
  engine::Node* background = childBySlot(layout, kSlotBackground);
  if (!background) return;
  const engine::Size& size = background->getContentSize();
  background->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
}

void setPopupTitle(engine::Node* panel, int textId) {
  constexpr int kSlotTitleText = 395;
  constexpr int kSlotTitlePicture = 300;
  // Text and picture are switched from this one value in opposite directions, so the two titles
  // never show together.
  const bool firstLanguage = getLanguage() == 0;
  if (auto* title = dynamic_cast<engine::ui::Text*>(childBySlot(panel, kSlotTitleText))) {
    setLocalizedText(title, textId);
    title->setVisible(!firstLanguage);
  }
  if (engine::Node* picture = childBySlot(panel, kSlotTitlePicture)) picture->setVisible(firstLanguage);
}

engine::Node* addPopupLayout(engine::Node* layer, int slot, int openLastFrame, engine::Timeline** timeline) {
  constexpr float kTallOffset = 80;
  if (timeline) *timeline = nullptr;
  engine::Node* root = createSlotLayout(slot);
  if (!root) return nullptr;
  layer->addChild(root);
  // The offset is added to the layout's own position, so a layout placed at y 10 ends at 90.
  if (isTallScreen()) root->setPositionY(root->getPositionY() + kTallOffset);
  engine::Timeline* t = runSlotLayoutTimeline(slot, root);
  if (t) t->play(0, openLastFrame, false);
  if (timeline) *timeline = t;
  addDimBackground(root);
  return root;
}

void fillHelpPanel(engine::Node* root, int titleText, std::initializer_list<std::array<int, 3>> texts,
                   const std::function<void(engine::Ref*, engine::ui::TouchEventType)>& onClose) {
  constexpr int kSlotPanel = 288;
  constexpr int kSlotClose = 290;
  engine::Node* panel = childBySlot(root, kSlotPanel);
  setPopupTitle(panel, titleText);
  for (const auto& [slot, id, lines] : texts)
    if (auto* text = dynamic_cast<engine::ui::Text*>(childBySlot(panel, slot))) setLocalizedTextLines(text, id, lines);
  if (auto* close = dynamic_cast<engine::ui::Widget*>(childBySlot(panel, kSlotClose))) {
    // MergeHelpPopup::onTouch closes only for a sender with tag 0, so the two values must change
    // together.
    close->setTag(0);
    close->addTouchEventListener(onClose);
  }
}
