// The shots ring's count and slots; its labels and animations come with the
// ring's own screen work.
#include "game/play/node_shots_counter.h"

#include <algorithm>

#include "game/board/layer_gameplay.h"
#include "game/level/level_store.h"

namespace {
// The ring's children that mark the current, next and third shooter slot.
constexpr int kSlotCount = 3;
}  // namespace

NodeShotsCounter* NodeShotsCounter::create() {
  NodeShotsCounter* counter = engine::createAutoreleased<NodeShotsCounter>();
  if (counter != nullptr) counter->shotsLeft = LevelStore::bottomBubbleCounts;
  return counter;
}

void NodeShotsCounter::attachToCannon(engine::Node* ringNode, engine::Node* parent) {
  ring = ringNode;
  if (parent != nullptr) parent->addChild(this);
  LayerGameplay::bottomBubblePoses.clear();
  if (ring == nullptr) return;
  const auto& children = ring->getChildren();
  for (int i = 0; i < kSlotCount && i < static_cast<int>(children.size()); ++i)
    LayerGameplay::bottomBubblePoses.push_back(children[static_cast<std::size_t>(i)]->convertToWorldSpace({0, 0}));
}

void NodeShotsCounter::showCount(bool shown) { setVisible(shown); }

void NodeShotsCounter::changeShotsLeft(int delta, bool /*plain*/) { shotsLeft = std::max(0, shotsLeft + delta); }
