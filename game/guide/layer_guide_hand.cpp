/*
 * Loads a hand and a hint panel from one layout and lets a caller place them separately. init
 * leaves the layer hidden with the hand parked; show makes it visible and sets the text, and
 * setHandPosition moves the hand, so a lesson needs both calls. A missing layout does not fail
 * init: the parts stay null and the later calls skip them.
 */
#include "game/guide/layer_guide_hand.h"

#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotHandLayout = 499;
constexpr int kSlotTextPanel = 289;
constexpr int kSlotHand = 502;
constexpr const char* kTextName = "Text";
// The lift of the layout on a tall screen.
constexpr float kTallScreenLift = 80;

}  // namespace

LayerGuideHand* LayerGuideHand::create() { return engine::createAutoreleased<LayerGuideHand>(); }

bool LayerGuideHand::init() {
  if (!engine::Layer::init()) return false;
  root = createSlotLayout(kSlotHandLayout);
  if (root) {
    addChild(root.get());
    root->setPositionY(isTallScreen() ? kTallScreenLift : 0);
    rootTimeline = runSlotLayoutTimeline(kSlotHandLayout, root.get());
    if (rootTimeline) rootTimeline->gotoFrameAndPlay(0, 0, false);
    textPanel = childBySlot(root.get(), kSlotTextPanel);
    if (textPanel) text = dynamic_cast<engine::ui::Text*>(textPanel->getChildByName(kTextName));
    hand = childBySlot(root.get(), kSlotHand);
  }
  if (hand) hand->setPosition(kParkedHand);
  setVisible(false);
  return true;
}

void LayerGuideHand::show(const std::string& hint, int lines, float textY) {
  setVisible(true);
  if (text) setFittedTextLines(text.get(), hint, lines);
  if (textPanel) textPanel->setPositionY(textY);
}

void LayerGuideHand::setHandPosition(const engine::Vec2& point) {
  if (!hand) return;
  // Undoes the root's lift: on a tall screen a point at y 500 becomes 420, and the root's 80
  // brings it back to 500.
  hand->setPosition(isTallScreen() ? engine::Vec2{point.x, point.y - kTallScreenLift} : point);
}
