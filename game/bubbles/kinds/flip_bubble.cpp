/*
 * Shows a sign that follows direction: init finds the sign sprite in the body and starts on plus,
 * flipDirection negates the value and plays an effect, and refresh sets the matching picture.
 */
#include "game/bubbles/kinds/flip_bubble.h"

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 192;
constexpr int kSignSlot = 88;
constexpr std::int32_t kPlus = 1;
constexpr const char* kPlusFrame = "begin/moscow/poss_profile.png";
constexpr const char* kMinusFrame = "begin/moscow/poss_nonumber.png";
constexpr const char* kFromMinusEffect = "begin/sql_difference.csb";
constexpr const char* kFromPlusEffect = "begin/sql_symbol.csb";
constexpr int kFlipEffectEndFrame = 29;
}  // namespace

FlipBubble* FlipBubble::create() { return engine::createAutoreleased<FlipBubble>(); }

bool FlipBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Flip);
  buildKindBody(*this, kBodySlot);
  // Null when the body has no such child or it is not a sprite; refresh then skips the picture.
  signSprite = dynamic_cast<engine::Sprite*>(childBySlot(overlayNode.get(), kSignSlot));
  direction = kPlus;
  return true;
}

void FlipBubble::refresh() {
  Bubble::refresh();
  if (signSprite) signSprite->setSpriteFrame(direction == kPlus ? kPlusFrame : kMinusFrame);
}

void FlipBubble::flipDirection() {
  // The old sign is kept because it picks the effect: from 1, direction becomes -1,
  // kFromPlusEffect plays and refresh shows the minus frame.
  const std::int32_t old = direction;
  direction = -direction;
  LayerGameplay::playLayoutEffect(overlayNode.get(), old == -kPlus ? kFromMinusEffect : kFromPlusEffect,
                                  engine::Vec2(0, 0), kFlipEffectEndFrame);
  refresh();
}
