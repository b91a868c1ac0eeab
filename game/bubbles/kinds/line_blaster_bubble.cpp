#include "game/bubbles/kinds/line_blaster_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 248;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Loop};

// The body points right; pointing left it is turned over so that it stays upright.
bool drawnFlipped(int angle) { return angle == 120 || angle == 180 || angle == 240; }
}  // namespace

LineBlasterBubble* LineBlasterBubble::create() { return engine::createAutoreleased<LineBlasterBubble>(); }

bool LineBlasterBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::LineBlaster);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  return true;
}

void LineBlasterBubble::refresh() {
  Bubble::refresh();
  overlayNode->setRotation(static_cast<float>(angle));
  overlayNode->setScaleY(drawnFlipped(angle) ? -1.0f : 1.0f);
}
