/*
 * Keeps the removal marker of a marked part out of sight. Both refresh methods let the base class
 * work first, because the base look adds the marker and hiding it earlier would miss a new one.
 */
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"

#include "engine/core/ref.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"
#include "game/bubbles/kinds/kind_colour_frames.h"

namespace {
// The removal marker's node name, as the base look adds it.
constexpr int kMarkerNameSlot = 35;
}  // namespace

MirrorBossPartBubble* MirrorBossPartBubble::create(BubbleColors colour) {
  return createWithOwnColour<MirrorBossPartBubble>(colour);
}

bool MirrorBossPartBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::MirrorBossPart);
  setKindBodyNode(*this, nullptr);
  return true;
}

void MirrorBossPartBubble::refresh() {
  Bubble::refresh();
  hideMarkerWhileMarked();
}

void MirrorBossPartBubble::refreshMarker() {
  Bubble::refreshMarker();
  hideMarkerWhileMarked();
}

void MirrorBossPartBubble::hideMarkerWhileMarked() {
  // An unmarked part has a negative delay, and its marker is left as the base class set it.
  if (markDelay < 0.0f) return;
  if (engine::Node* marker = childBySlot(overlayNode.get(), kMarkerNameSlot)) marker->setVisible(false);
}
