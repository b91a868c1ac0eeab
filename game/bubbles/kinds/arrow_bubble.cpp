#include "game/bubbles/kinds/arrow_bubble.h"

#include "engine/actions/actions.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 158;
constexpr int kPointerNameSlot = 159;
constexpr float kSwingSeconds = 0.2f;
}  // namespace

ArrowBubble* ArrowBubble::create() { return engine::createAutoreleased<ArrowBubble>(); }

bool ArrowBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Arrow);
  buildKindBody(*this, kBodySlot);
  arrowSprite = childBySlot(overlayNode.get(), kPointerNameSlot);
  angle = 0;
  return true;
}

void ArrowBubble::refresh() {
  Bubble::refresh();
  if (arrowSprite) arrowSprite->setRotation(static_cast<float>(angle));
}

void ArrowBubble::rotateToDirection() {
  // The bubble itself waits out the swing and then sets the angle the pointer swung
  // to: it stays alive while its own action runs, a second call before the first
  // has ended leaves the angle where the pointer shows it, and a body without a
  // pointer still swaps its angle on time.
  const std::int32_t target = -angle;
  if (arrowSprite) arrowSprite->runAction(engine::RotateTo::create(kSwingSeconds, static_cast<float>(target)));
  runAction(engine::Sequence::create(engine::DelayTime::create(kSwingSeconds),
                                     engine::CallFunc::create([this, target] { angle = target; })));
}
