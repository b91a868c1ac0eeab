/*
 * Sets up the big bomb with a looping body and adds the cloud cover to each refresh.
 */
#include "game/bubbles/kinds/big_bomb_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/cloud_cover.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 127;
constexpr KindTimelinePlay kBodyPlay{0, 35, KindTimelinePlay::Mode::Loop};
}  // namespace

BigBombBubble* BigBombBubble::create() { return engine::createAutoreleased<BigBombBubble>(); }

bool BigBombBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::BigBomb);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}

void BigBombBubble::refresh() {
  Bubble::refresh();
  // The cover comes last because it works on the look that the base refresh has just set.
  applyCloudCover(*this);
}
