/*
 * Builds the pot's body once in init and looks up the sprite and the six marks that refresh then
 * switches. A colour change goes through changeColour, which stores the colour before refresh
 * reads it. Writing the colour field directly shows nothing until the next refresh.
 */
#include "game/bubbles/kinds/paint_bubble.h"

#include <string>

#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/kind_colour_frames.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"

namespace {
constexpr int kBodySlot = 234;
constexpr KindTimelinePlay kBodyPlay{0, 100, KindTimelinePlay::Mode::Loop};
constexpr int kPaintSpriteSlot = 88;
constexpr int kColourMarkNameSlot = 237;
constexpr const char* kChangeSound = "bd_pai_tea";
OwnColourFrames kPaintFrames = {
    "begin/moscow/appe_cent.png",    "begin/moscow/appe_serialize.png", "begin/moscow/appe_continue.png",
    "begin/moscow/appe_minimum.png", "begin/moscow/appe_connected.png", "begin/moscow/appe_twelfth.png",
};
}  // namespace

PaintBubble* PaintBubble::create(BubbleColors colour) { return createWithOwnColour<PaintBubble>(colour); }

bool PaintBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Paint);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  paintSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kPaintSpriteSlot));
  const std::string markName = getNameById(kColourMarkNameSlot);
  // Without a name the search would be for bare "1" to "6", so the marks stay null and refresh
  // skips them.
  if (!markName.empty())
    for (int i = 0; i < kColourMarkCount; ++i)
      colourMarks[static_cast<std::size_t>(i)] = overlayNode->getChildByName(markName + std::to_string(i + 1));
  return true;
}

void PaintBubble::refresh() {
  Bubble::refresh();
  const int shown = ownColourIndex(colour);
  // Visits all marks, so the old one is hidden in the same pass that shows the new one.
  for (int i = 0; i < kColourMarkCount; ++i)
    if (engine::Node* mark = colourMarks[static_cast<std::size_t>(i)].get()) mark->setVisible(i == shown);
  setOwnColourFrame(paintSprite.get(), colour, kPaintFrames);
}

void PaintBubble::changeColour(BubbleColors newColour) {
  colour = newColour;
  refresh();
  playSound(kChangeSound, false);
}
