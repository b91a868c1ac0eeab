/*
 * Keeps a count and shows it as a picture, with a layout effect played over each change.
 * decrementCount lowers the count, fills in the effect and then refreshes the body.
 * setNumberSprite serves the body's number and both numbers inside the effect.
 */
#include "game/bubbles/kinds/countdown_bubble.h"

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 199;
constexpr int kNumberSlot = 200;
// Equals the number of pictures below; a higher start would have no picture until the count came
// down to 5.
constexpr std::int32_t kStartCount = 5;

// The turning-number effect: the old number under the child of slot 201, the new
// one under the child of slot 203 beside its glow (slot 207).
constexpr const char* kTurnEffect = "begin/sql_minkowski.csb";
constexpr int kTurnEffectEndFrame = 29;
constexpr int kOldNumberHolderSlot = 201;
constexpr int kNewNumberHolderSlot = 203;
constexpr int kNewNumberGlowSlot = 207;

constexpr const char* kNumberFrames[] = {
    "begin/moscow/actual/take_traffic.png", "begin/moscow/actual/take_take.png",
    "begin/moscow/actual/take_monitor.png", "begin/moscow/actual/take_close.png",
    "begin/moscow/actual/take_trigger.png",
};
constexpr int kNumberFrameCount = static_cast<int>(sizeof kNumberFrames / sizeof kNumberFrames[0]);

void setShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}
}  // namespace

CountdownBubble* CountdownBubble::create() { return engine::createAutoreleased<CountdownBubble>(); }

bool CountdownBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Countdown);
  buildKindBody(*this, kBodySlot);
  numberSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kNumberSlot));
  count = kStartCount;
  return true;
}

void CountdownBubble::refresh() {
  Bubble::refresh();
  setNumberSprite(numberSprite.get(), count);
}

void CountdownBubble::setNumberSprite(engine::Sprite* sprite, int n) {
  // The table starts with the picture of 1, so n = 5 reads index 4. For 0 the sprite keeps the
  // frame it has.
  if (sprite != nullptr && n >= 1 && n <= kNumberFrameCount) sprite->setSpriteFrame(kNumberFrames[n - 1]);
}

bool CountdownBubble::decrementCount() {
  if (count < 1) return false;
  --count;
  engine::Node* effect =
      LayerGameplay::playLayoutEffect(overlayNode.get(), kTurnEffect, engine::Vec2(0, 0), kTurnEffectEndFrame);
  engine::Node* oldHolder = childBySlot(effect, kOldNumberHolderSlot);
  engine::Node* newHolder = childBySlot(effect, kNewNumberHolderSlot);
  auto* oldNumber = dynamic_cast<engine::Sprite*>(childBySlot(oldHolder, kNumberSlot));
  auto* newNumber = dynamic_cast<engine::Sprite*>(childBySlot(newHolder, kNumberSlot));
  // At 0 there is no number to turn to, so the new number and its glow are hidden and the old
  // number is left alone.
  setShown(childBySlot(newHolder, kNewNumberGlowSlot), count > 0);
  setShown(newNumber, count > 0);
  // The count is already lowered, so count + 1 is the old number: going from 5 to 4, the old
  // sprite gets 5 and the new one 4.
  setNumberSprite(oldNumber, count + 1);
  setNumberSprite(newNumber, count);
  refresh();
  return true;
}
