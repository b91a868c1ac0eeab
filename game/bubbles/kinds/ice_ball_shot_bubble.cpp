/*
 * Builds the shot's body from a single sprite frame instead of a layout, so it starts no timeline.
 */
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"

#include "engine/core/ref.h"
#include "engine/sprites/sprite.h"
#include "engine/system/log.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr const char* kBodyFrame = "begin/moscow/poss_manchester.png";
}  // namespace

IceBallShotBubble* IceBallShotBubble::create() { return engine::createAutoreleased<IceBallShotBubble>(); }

bool IceBallShotBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::IceBallShot);
  engine::Sprite* body = engine::Sprite::createWithSpriteFrameName(kBodyFrame);
  if (body == nullptr) ENGINE_LOG_WARN("ice-ball shot: no sprite frame %s", kBodyFrame);
  // A null body becomes an empty node here, so after the warning the bubble still builds, just
  // without a picture.
  setKindBodyNode(*this, body);
  return true;
}
