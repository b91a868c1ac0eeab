/*
 * Builds a body held on frame 0 and marks the bubble's own pop as still to play, after the base
 * init succeeds.
 */
#include "game/bubbles/kinds/jar_drain_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 176;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
}  // namespace

JarDrainBubble* JarDrainBubble::create() { return engine::createAutoreleased<JarDrainBubble>(); }

bool JarDrainBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::JarDrain);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  popEffect = true;
  return true;
}
