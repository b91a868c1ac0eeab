/*
 * Draws a body of two alternative halves, each with its own glow. init looks the nodes up once,
 * refresh picks the half by the variant, and refreshMarker switches the glows by the removal
 * delay.
 */
#include "game/bubbles/kinds/cone_blaster_bubble.h"

#include "game/bubbles/kinds/kind_body.h"
#include "game/core/name_table.h"

namespace {
constexpr int kBodySlot = 250;
constexpr KindTimelinePlay kBodyPlay{10, 170, KindTimelinePlay::Mode::Loop};
constexpr int kFirstHalfNameSlot = 252;
constexpr int kSecondHalfNameSlot = 253;
// Each half holds its glow as the child of slot 255 of its child of slot 254.
constexpr int kGlowHolderNameSlot = 254;
constexpr int kGlowNameSlot = 255;
// The removal marker's node name, as the base look adds it.
constexpr int kMarkerNameSlot = 35;
constexpr int kSecondHalfVariant = 1;

// Goes from half to holder to glow and gives null as soon as a step is missing, so a half without
// a glow is allowed.
engine::Node* findGlow(engine::Node* half) {
  if (half == nullptr) return nullptr;
  engine::Node* holder = half->getChildByName(getNameById(kGlowHolderNameSlot));
  return holder == nullptr ? nullptr : holder->getChildByName(getNameById(kGlowNameSlot));
}

void setShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}
}  // namespace

ConeBlasterBubble* ConeBlasterBubble::create() { return engine::createAutoreleased<ConeBlasterBubble>(); }

bool ConeBlasterBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::ConeBlaster);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  firstHalf = overlayNode->getChildByName(getNameById(kFirstHalfNameSlot));
  secondHalf = overlayNode->getChildByName(getNameById(kSecondHalfNameSlot));
  firstGlow = findGlow(firstHalf.get());
  secondGlow = findGlow(secondHalf.get());
  return true;
}

void ConeBlasterBubble::refresh() {
  Bubble::refresh();
  // Exactly one half is chosen; the initial variant 0 falls to the first, as 3 does.
  setShown(firstHalf.get(), variant != kSecondHalfVariant);
  setShown(secondHalf.get(), variant == kSecondHalfVariant);
}

void ConeBlasterBubble::refreshMarker() {
  Bubble::refreshMarker();
  // A delay of 0 already counts as marked; only a negative one means unmarked.
  const bool marked = markDelay >= 0.0f;
  if (marked) setShown(overlayNode->getChildByName(getNameById(kMarkerNameSlot)), false);
  setShown(firstGlow.get(), marked);
  // Both glows are switched without asking for the variant, since a hidden half hides its glow
  // with it.
  setShown(secondGlow.get(), marked);
}
