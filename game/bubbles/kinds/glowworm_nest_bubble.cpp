/*
 * Builds the nest's body from its layout slot after the base init and starts the layout's timeline
 * looping over frames 0 to 850 at once.
 */
#include "game/bubbles/kinds/glowworm_nest_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 269;
constexpr KindTimelinePlay kBodyPlay{0, 850, KindTimelinePlay::Mode::Loop};
}  // namespace

GlowwormNestBubble* GlowwormNestBubble::create() { return engine::createAutoreleased<GlowwormNestBubble>(); }

bool GlowwormNestBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::GlowwormNest);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
