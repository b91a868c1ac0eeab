/*
 * Keeps one colour and shows it as a fish picture inside the body. The picture is chosen in
 * refresh alone, so a colour written straight into the field stays unseen until the next refresh.
 */
#include "game/bubbles/kinds/colour_fish_bubble.h"

#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/kind_colour_frames.h"
#include "game/core/sound.h"

namespace {
constexpr int kBodySlot = 217;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kFishSpriteSlot = 88;
constexpr const char* kChangeSound = "bd_act_compete";
OwnColourFrames kFishFrames = {
    "begin/moscow/appe_garden.png", "begin/moscow/appe_app.png",    "begin/moscow/appe_fly.png",
    "begin/moscow/appe_click.png",  "begin/moscow/appe_yellow.png", "begin/moscow/appe_space.png",
};
}  // namespace

ColourFishBubble* ColourFishBubble::create(BubbleColors colour) {
  return createWithOwnColour<ColourFishBubble>(colour);
}

bool ColourFishBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ColourFish);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  // Looked up once, after the body has been built; the cast gives null when the child is not a
  // sprite.
  fishSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kFishSpriteSlot));
  return true;
}

void ColourFishBubble::refresh() {
  Bubble::refresh();
  setOwnColourFrame(fishSprite.get(), colour, kFishFrames);
}

void ColourFishBubble::changeColour(BubbleColors newColour) {
  colour = newColour;
  // Has to follow the assignment, since refresh picks the picture from the colour field.
  refresh();
  playSound(kChangeSound, false);
}
