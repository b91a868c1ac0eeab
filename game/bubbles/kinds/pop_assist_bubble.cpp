/*
 * Sets the kind, builds a body without a timeline range and marks the pop effect as still to play;
 * no refresh of its own is needed.
 */
#include "game/bubbles/kinds/pop_assist_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 135;
}  // namespace

PopAssistBubble* PopAssistBubble::create() { return engine::createAutoreleased<PopAssistBubble>(); }

bool PopAssistBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::PopAssist);
  buildKindBody(*this, kBodySlot);
  popEffect = true;
  return true;
}
