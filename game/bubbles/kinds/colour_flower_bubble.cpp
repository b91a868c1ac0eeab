/*
 * Runs a looping bud without a colour that opens into a normal bubble. Until then the colour is
 * None and refresh keeps the colour sprite hidden. revertToNormal needs the new colour in place
 * beforehand, because both its refresh and the tint of the burst read it.
 */
#include "game/bubbles/kinds/colour_flower_bubble.h"

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 140;
constexpr KindTimelinePlay kBodyPlay{5, 150, KindTimelinePlay::Mode::Loop};
constexpr int kColourSpriteSlot = 88;
constexpr int kOpenFrame = 151;
constexpr const char* kOpenEffect = "begin/data_cleanup.csb";
constexpr int kOpenEffectEndFrame = 20;
constexpr int kOpenEffectPictureSlot = 105;
constexpr float kColourFadeDelay = 0.25f;
constexpr float kColourFadeSeconds = 0.083333336f;
}  // namespace

ColourFlowerBubble* ColourFlowerBubble::create() { return engine::createAutoreleased<ColourFlowerBubble>(); }

bool ColourFlowerBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ColourFlower);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  colourSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kColourSpriteSlot));
  markDelay = -1.0f;
  ironChainCode = kNoDecoration;
  vineChainCode = kNoDecoration;
  colour = BubbleColors::None;
  return true;
}

void ColourFlowerBubble::refresh() {
  NormalBubble::refresh();
  if (colourSprite) colourSprite->setVisible(colour != BubbleColors::None);
}

void ColourFlowerBubble::revertToNormal() {
  refresh();
  // Frame 151 lies just past the loop of 5 to 150, so pausing there ends the bud's movement.
  if (kindTimeline) kindTimeline->gotoFrameAndPause(kOpenFrame);
  // The refresh has just made the sprite visible, so it is made transparent here; the fade below
  // starts after 0.25 seconds and ends at about 0.33.
  if (colourSprite) colourSprite->setOpacity(0);
  engine::Node* burst =
      LayerGameplay::playLayoutEffect(overlayNode.get(), kOpenEffect, engine::Vec2(0, 0), kOpenEffectEndFrame);
  // A colour without a tint gives no value, and the burst then keeps its own colours.
  const std::optional<BubbleTint> tint = bubbleColourTint(colour);
  if (engine::Node* picture = childBySlot(burst, kOpenEffectPictureSlot); picture != nullptr && tint)
    picture->setColor(engine::Color3B(tint->red, tint->green, tint->blue));
  if (colourSprite)
    colourSprite->runAction(engine::Sequence::create(engine::DelayTime::create(kColourFadeDelay),
                                                     engine::FadeIn::create(kColourFadeSeconds)));
}
