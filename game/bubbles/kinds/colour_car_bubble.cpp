/*
 * Dresses a normal bubble in a car body and repaints it on demand. init finds the colour sprite
 * and the car inside the body, and assignColour starts the drive, stores the colour and refreshes
 * twice.
 */
#include "game/bubbles/kinds/colour_car_bubble.h"

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/sprites/sprite.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 152;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kColourSpriteSlot = 88;
constexpr int kCarSlot = 157;
constexpr int kDriveFrom = 10;
constexpr int kDriveTo = 40;
constexpr float kSecondRefreshDelay = 1.0f / 3.0f;
}  // namespace

ColourCarBubble* ColourCarBubble::create() { return engine::createAutoreleased<ColourCarBubble>(); }

bool ColourCarBubble::init() {
  // Goes past the normal bubble's own init, so the inherited fields are set by hand below.
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ColourCar);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  colourSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kColourSpriteSlot));
  carNode = childBySlot(overlayNode.get(), kCarSlot);
  markDelay = -1.0f;
  ironChainCode = kNoDecoration;
  colour = BubbleColors::Red;
  return true;
}

void ColourCarBubble::refresh() { NormalBubble::refresh(); }

void ColourCarBubble::assignColour(BubbleColors newColour) {
  if (kindTimeline) kindTimeline->play(kDriveFrom, kDriveTo, false);
  colour = newColour;
  // The delayed refresh is an action of the car node, so a body without that child gets only the
  // immediate one below.
  if (carNode)
    carNode->runAction(engine::Sequence::create(engine::DelayTime::create(kSecondRefreshDelay),
                                                engine::CallFunc::create([this] { refresh(); })));
  refresh();
}
