/*
 * Shows a looping token whose picture follows its colour field. init finds the sprite inside the
 * body, and refresh puts the picture of the current colour on it.
 */
#include "game/bubbles/kinds/colour_token_bubble.h"

#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/kind_colour_frames.h"

namespace {
constexpr int kBodySlot = 240;
constexpr KindTimelinePlay kBodyPlay{0, 196, KindTimelinePlay::Mode::Loop};
constexpr int kTokenHolderSlot = 96;
constexpr int kTokenSpriteSlot = 88;
OwnColourFrames kTokenFrames = {
    "begin/moscow/poss_translate.png", "begin/moscow/poss_ocean.png", "begin/moscow/poss_painter.png",
    "begin/moscow/poss_shine.png",     "begin/moscow/poss_minus.png", "begin/moscow/poss_metadata.png",
};
}  // namespace

ColourTokenBubble* ColourTokenBubble::create(BubbleColors colour) {
  return createWithOwnColour<ColourTokenBubble>(colour);
}

bool ColourTokenBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ColourToken);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // The inner lookup gives the holder that the outer one searches; the cast leaves tokenSprite
  // null when the child found is not a sprite.
  tokenSprite =
      dynamic_cast<engine::Sprite*>(childBySlot(childBySlot(overlayNode.get(), kTokenHolderSlot), kTokenSpriteSlot));
  return true;
}

void ColourTokenBubble::refresh() {
  Bubble::refresh();
  // Read from the field at each refresh, so a later change of colour needs another refresh to
  // show.
  setOwnColourFrame(tokenSprite.get(), colour, kTokenFrames);
}
