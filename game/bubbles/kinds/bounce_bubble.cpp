/*
 * Makes bounce bubbles whose layout and turn depend on a cell code. init gives an empty body
 * first, and initWithCode then swaps in the one found in the look table.
 */
#include "game/bubbles/kinds/bounce_bubble.h"

#include "engine/core/node.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {

// Body layout and turn of each bounce cell code.
struct BounceLook {
  int code;
  int layoutSlot;
  float rotation;
};

// Codes that share a layout differ only in the turn: 22, 29 and 30 all use slot 209, at 0, 60 and
// -60 degrees.
constexpr BounceLook kBounceLooks[] = {
    {22, 209, 0},   {23, 208, 0}, {29, 209, 60}, {30, 209, -60}, {33, 208, 60},
    {34, 208, -60}, {41, 210, 0}, {42, 210, 60}, {43, 210, -60},
};

const BounceLook* bounceLook(int code) {
  for (const BounceLook& look : kBounceLooks)
    if (look.code == code) return &look;
  return nullptr;
}

}  // namespace

BounceBubble* BounceBubble::create(int cellCode) {
  BounceBubble* bubble = engine::createAutoreleased<BounceBubble>();
  if (bubble != nullptr) bubble->initWithCode(cellCode);
  return bubble;
}

bool BounceBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Bounce);
  setKindBodyNode(*this, nullptr);
  return true;
}

void BounceBubble::initWithCode(int cellCode) {
  bounceCode = cellCode;
  const BounceLook* look = bounceLook(cellCode);
  // An unknown code is still stored in bounceCode, but the bubble keeps the empty body from init.
  if (look == nullptr) return;
  // The old body has to leave the bubble before overlayNode is replaced, or it would stay behind
  // as a child.
  if (overlayNode) overlayNode->removeFromParent();
  setKindBodyNode(*this, createSlotLayout(look->layoutSlot));
  overlayNode->setRotation(look->rotation);
}
