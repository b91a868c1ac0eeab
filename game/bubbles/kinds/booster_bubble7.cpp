/*
 * Sets up the booster of kind 7: after a successful base init it sets the kind and builds a
 * looping body from slot 165.
 */
#include "game/bubbles/kinds/booster_bubble7.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 165;
constexpr KindTimelinePlay kBodyPlay{0, 35, KindTimelinePlay::Mode::Loop};
}  // namespace

BoosterBubble7* BoosterBubble7::create() { return engine::createAutoreleased<BoosterBubble7>(); }

bool BoosterBubble7::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Booster7);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}
