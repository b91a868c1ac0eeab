/*
 * Builds the crystal's body from its layout slot after the base init succeeds, with the layout's
 * timeline paused on frame 0 instead of playing.
 */
#include "game/bubbles/kinds/crystal_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 238;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
}  // namespace

CrystalBubble* CrystalBubble::create() { return engine::createAutoreleased<CrystalBubble>(); }

bool CrystalBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Crystal);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
