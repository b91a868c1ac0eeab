/*
 * Sets up a boss filler cell, passing null instead of a layout as its body node.
 */
#include "game/bubbles/kinds/boss_part_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

BossPartBubble* BossPartBubble::create() { return engine::createAutoreleased<BossPartBubble>(); }

bool BossPartBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::BossPart);
  setKindBodyNode(*this, nullptr);
  return true;
}
