/*
 * Carries a popup from opening to removal. A derived class opens the layout first, because the
 * lookups for buttons, texts and titles search under the root it sets; each connected button then
 * reports its tag to onButton. Closing raises a flag that mutes the buttons while the close frames
 * still play.
 */
#include "game/events/timed/magic_pair_popup.h"

#include <string>
#include <utility>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"

namespace {

constexpr int kSlotBackdrop = 286;
constexpr float kTallScreenOffset = 80;
constexpr float kRemoveDelay = 0.33333334f;
constexpr const char* kCloseSound = "bd_bla_object";

// A child is tested before its own subtree, and that subtree before the next sibling, so among
// duplicate names the first in this order wins.
engine::Node* findByName(engine::Node* under, const std::string& name) {
  for (engine::Node* child : under->getChildren()) {
    if (child->getName() == name) return child;
    if (engine::Node* found = findByName(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::Node* findMagicPairNode(engine::Node* under, int slot) {
  const std::string name = getNameById(slot);
  // An empty name would otherwise match the first node that has no name.
  if (!under || name.empty()) return nullptr;
  return findByName(under, name);
}

namespace {}  // namespace

MagicPairPopup::~MagicPairPopup() = default;

bool MagicPairPopup::openLayout(int layoutSlot, int openLast, std::uint8_t dimAlpha, const char* sound) {
  if (sound) playSound(sound, false);
  const std::string file = getNameById(layoutSlot);
  root = engine::LayoutReader::createNode(file);
  if (!root) {
    ENGINE_LOG_ERROR("popup: no layout %s", file.c_str());
    return false;
  }
  addChild(root.get());
  root->setPositionY(isTallScreen() ? kTallScreenOffset : 0);
  // The dim layer takes the backdrop's size and becomes its child, so it moves with it. Without a
  // backdrop nothing is dimmed.
  if (dimAlpha > 0)
    if (engine::Node* backdrop = childBySlot(root.get(), kSlotBackdrop)) {
      const engine::Size& size = backdrop->getContentSize();
      backdrop->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, dimAlpha), size.width, size.height));
    }
  timeline = engine::LayoutReader::createTimeline(file);
  if (timeline) {
    timeline->runOn(root.get());
    timeline->play(0, openLast, false);
  }
  return true;
}

engine::ui::Widget* MagicPairPopup::bindButton(int slot, int tag) {
  return routeButton(findMagicPairNode(root.get(), slot), tag);
}

engine::ui::Widget* MagicPairPopup::routeButton(engine::Node* node, int tag) {
  auto* button = dynamic_cast<engine::ui::Widget*>(node);
  if (!button) return nullptr;
  // The listener reads the tag at the time of the tap; it is what tells the buttons apart in
  // onButton.
  button->setTag(tag);
  button->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
    // The press look is handled first, so it still runs while closing; only the action is dropped.
    if (!showButtonPress(sender, type) || closing) return;
    if (auto* node = dynamic_cast<engine::Node*>(sender)) onButton(node->getTag());
  });
  return button;
}

void MagicPairPopup::setText(int slot, int textId, int lines) {
  engine::Node* node = findMagicPairNode(root.get(), slot);
  auto* text = dynamic_cast<engine::ui::Text*>(node);
  // The slot may name a container instead of the text itself.
  if (!text && node) text = dynamic_cast<engine::ui::Text*>(node->getChildByName("Text"));
  if (!text) return;
  if (lines > 0)
    setLocalizedTextLines(text, textId, lines);
  else
    setLocalizedText(text, textId);
}

void MagicPairPopup::setTitle(int pictureSlot, int textSlot, int textId) {
  setText(textSlot, textId);
  // Both nodes are switched, so the picture and the text never show together.
  const bool first = getLanguage() == 0;
  if (engine::Node* title = findMagicPairNode(root.get(), textSlot)) title->setVisible(!first);
  if (engine::Node* picture = findMagicPairNode(root.get(), pictureSlot)) picture->setVisible(first);
}

void MagicPairPopup::close(int firstFrame, int lastFrame, std::function<void()> then) {
  // Set before anything plays, so a second tap cannot start another close and run `then` twice.
  closing = true;
  if (timeline) timeline->play(firstFrame, lastFrame, false);
  playSound(kCloseSound, false);
  // The wait is fixed, whatever the length of the frame range. `then` comes before the removal, so
  // the popup is still in place when it runs.
  runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay),
                                     engine::CallFunc::create([then = std::move(then)] {
                                       if (then) then();
                                     }),
                                     engine::RemoveSelf::create()));
}
