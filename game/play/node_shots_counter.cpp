// The shots ring: the slot positions it hands to the board, its two count
// labels and their pulses.
#include "game/play/node_shots_counter.h"

#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/ui/text.h"
#include "game/board/layer_gameplay.h"
#include "game/core/name_table.h"
#include "game/level/level_store.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotRingTimeline = 415;
constexpr int kSlotCountLabel = 416;
constexpr int kSlotWarningLabel = 417;
constexpr int kSlotSlotPrefix = 418;
constexpr int kSlotCount = 3;
constexpr int kRingLastFrame = 480;
constexpr const char* kNodeName = "NodeBubbleBottomRing";

// One pulse of the normal label: up, down, up, settle.
struct Pulse {
  float a, b, c;
};
// The label goes to a, b, a and then stays at c, so c is also its resting size: 1.0 with 10 or
// more shots, 1.2 with 6 to 9.
constexpr Pulse kManyShotsPulse{0.9f, 1.05f, 1.0f};
constexpr Pulse kSomeShotsPulse{1.1f, 1.25f, 1.2f};
constexpr int kManyShots = 9;

void setLabelText(engine::Node* label, int count) {
  // The cast gives null both for a missing label and for a node that is not a text, and either is
  // skipped.
  if (auto* text = dynamic_cast<engine::ui::Text*>(label)) text->setString(std::to_string(count));
}

}  // namespace

NodeShotsCounter* NodeShotsCounter::create() {
  NodeShotsCounter* counter = engine::createAutoreleased<NodeShotsCounter>();
  // The count is readable before the ring is attached; attachToCannon reads the level's value
  // again.
  if (counter != nullptr) counter->shotsLeft = LevelStore::bottomBubbleCounts;
  return counter;
}

void NodeShotsCounter::attachToCannon(engine::Node* ringNode, engine::Node* parent) {
  ring = ringNode;
  if (parent != nullptr) parent->addChild(this, 0, kNodeName);
  // The list is shared and static, so a second attachment would otherwise append to the earlier
  // ring's positions. With a null ring it stays empty.
  LayerGameplay::bottomBubblePoses.clear();
  if (ring != nullptr) {
    ringTimeline = engine::LayoutReader::createTimeline(getNameById(kSlotRingTimeline));
    if (ringTimeline != nullptr) {
      ringTimeline->runOn(ring.get());
      ringTimeline->play(0, kRingLastFrame, true);
    }
    countLabel = findNamedNode(ring.get(), getNameById(kSlotCountLabel));
    warningLabel = findNamedNode(ring.get(), getNameById(kSlotWarningLabel));
    for (int i = 1; i <= kSlotCount; ++i) {
      engine::Node* slot = findNamedNode(ring.get(), getNameById(kSlotSlotPrefix) + std::to_string(i));
      // A missing slot leaves no gap: without slot 2, the entry at index 1 is slot 3's position.
      if (slot == nullptr) continue;
      slot->setVisible(false);
      // This is a snapshot of the slot's anchor point in world space; moving the ring later does
      // not update it.
      LayerGameplay::bottomBubblePoses.push_back(slot->convertToWorldSpaceAR({0, 0}));
    }
  }
  shotsLeft = LevelStore::bottomBubbleCounts;
  changeShotsLeft(0, false);
}

// Showing goes through a change of 0, which picks the right label for the current count and
// restarts its pulse. Hiding leaves the count and the labels' actions as they are.
void NodeShotsCounter::showCount(bool shown) {
  if (shown) {
    changeShotsLeft(0, false);
    return;
  }
  setNodeShown(countLabel.get(), false);
  setNodeShown(warningLabel.get(), false);
}

void NodeShotsCounter::changeShotsLeft(int delta, bool plain) {
  // With 3 shots left, a delta of -5 gives 0, not -2.
  shotsLeft = std::max(0, shotsLeft + delta);
  setLabelText(countLabel.get(), shotsLeft);
  setLabelText(warningLabel.get(), shotsLeft);
  // Six shots show the normal label and five the warning one, but plain shows the normal label at
  // any count, with no new pulse.
  if (plain || shotsLeft > kWarningShots) {
    setNodeShown(countLabel.get(), true);
    setNodeShown(warningLabel.get(), false);
    if (plain || countLabel == nullptr) return;
    const Pulse pulse = shotsLeft > kManyShots ? kManyShotsPulse : kSomeShotsPulse;
    // Two pulses at once would both set the scale, so the old one goes first.
    countLabel->stopAllActions();
    countLabel->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.11f, pulse.a), engine::ScaleTo::create(0.11f, pulse.b),
        engine::ScaleTo::create(0.11f, pulse.a), engine::ScaleTo::create(0.1f, pulse.c)));
    return;
  }
  setNodeShown(countLabel.get(), false);
  setNodeShown(warningLabel.get(), true);
  if (warningLabel == nullptr) return;
  // The pulse never ends by itself, so without this stop each call would add another endless loop.
  // One round takes 0.73 s of scaling and a 1 s rest.
  warningLabel->stopAllActions();
  warningLabel->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::ScaleTo::create(0.15f, 0.65f), engine::ScaleTo::create(0.15f, 1.2f), engine::ScaleTo::create(0.11f, 0.9f),
      engine::ScaleTo::create(0.11f, 1.05f), engine::ScaleTo::create(0.11f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f),
      engine::DelayTime::create(1.0f))));
}
