/*
 * Builds the placeholder's body from its layout slot with no timeline play, and starts the cell
 * with no beam across it.
 */
#include "game/bubbles/kinds/empty_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 86;
}  // namespace

EmptyBubble* EmptyBubble::create() { return engine::createAutoreleased<EmptyBubble>(); }

bool EmptyBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Empty);
  buildKindBody(*this, kBodySlot);
  beamMark = kNoDecoration;
  return true;
}
