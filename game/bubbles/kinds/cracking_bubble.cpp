/*
 * Counts hits in stage and shows them on the body and on a crack overlay in a layer the caller
 * gives. That overlay is no child of the bubble, so update copies its position, refresh its
 * rotation, and the destructor takes it out of the layer. crack plays the change between stages;
 * refresh sets the resting pose.
 */
#include "game/bubbles/kinds/cracking_bubble.h"

#include "engine/layout/timeline.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/kind_body.h"

namespace {
constexpr int kBodySlot = 228;
constexpr KindTimelinePlay kBodyPlay{0, 0, KindTimelinePlay::Mode::Hold};
constexpr int kCrackSlot = 230;

// The body's pose of each stage, and the animations of a hit.
constexpr int kStageFrames[] = {0, 30, 60};
constexpr int kBreakingStage = 2;
constexpr int kCrackFrom = 0;
constexpr int kCrackTo = 30;
}  // namespace

CrackingBubble::~CrackingBubble() {
  if (crackNode) crackNode->removeFromParent();
}

CrackingBubble* CrackingBubble::create() { return engine::createAutoreleased<CrackingBubble>(); }

bool CrackingBubble::init() {
  if (!Bubble::init()) return false;
  kind = static_cast<std::int32_t>(BubbleTypes::Cracking);
  buildKindBody(*this, kBodySlot, kBodyPlay);
  angle = 0;
  return true;
}

void CrackingBubble::attachCrackTo(engine::Node* layer, float scale) {
  // A second call does nothing, even with another layer.
  if (crackNode || layer == nullptr) return;
  crackNode = createSlotLayout(kCrackSlot);
  if (!crackNode) return;
  layer->addChild(crackNode.get());
  crackNode->setScale(scale);
  // The position is used unconverted, so the layer has to share the coordinate space of the
  // bubble's parent.
  crackNode->setPosition(getPosition());
  crackNode->setRotation(static_cast<float>(angle));
  crackTimeline = runSlotLayoutTimeline(kCrackSlot, crackNode.get());
  if (crackTimeline) crackTimeline->gotoFrameAndPause(0);
}

void CrackingBubble::refresh() {
  Bubble::refresh();
  // Stages past 2 keep the last pose, frame 60, because crack goes on counting; a negative stage
  // leaves the pose alone.
  if (kindTimeline && stage >= 0)
    kindTimeline->gotoFrameAndPause(kStageFrames[stage < kBreakingStage ? stage : kBreakingStage]);
  if (crackTimeline) crackTimeline->gotoFrameAndPause(0);
  overlayNode->setRotation(static_cast<float>(angle));
  if (crackNode) crackNode->setRotation(static_cast<float>(angle));
}

void CrackingBubble::update(float dt) {
  Bubble::update(dt);
  // Adding the overlay node's offset makes the crack follow movement of the body inside the
  // bubble.
  if (crackNode) crackNode->setPosition(getPosition() + overlayNode->getPosition());
}

bool CrackingBubble::crack() {
  // From stage 0 the first hit plays frames 0 to 30, the second 30 to 60, and the third finds
  // stage 2 and gives true. A negative stage is only raised by one.
  const std::int32_t before = stage++;
  if (before < 0) return false;
  // Also keeps before + 1 inside the three stage frames.
  if (before >= kBreakingStage) return true;
  if (kindTimeline) kindTimeline->play(kStageFrames[before], kStageFrames[before + 1], false);
  if (crackTimeline) crackTimeline->play(kCrackFrom, kCrackTo, false);
  return false;
}
