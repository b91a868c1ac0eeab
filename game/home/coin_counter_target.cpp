#include "game/home/coin_counter_target.h"

#include <deque>
#include <utility>

#include "engine/core/node.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/name_table.h"
#include "game/home/item_coins.h"
#include "game/home/scene_home.h"

namespace {

// Name-table slots: the part of the home panel that holds the top bar, the top
// bar, and the coin-counter holder in it.
constexpr int kSlotTopPart = 2;
constexpr int kSlotTopBar = 96;
constexpr int kSlotCoinsHolder = 10;
const engine::Vec2 kCoinIconOffset(-84, 0);
// The top part sits a few levels below the scene (layout root, panel).
constexpr int kSearchDepth = 4;
constexpr int kMaxSceneDepth = 64;

// The coin holder of the top bar, looked for breadth first below the scene.
const engine::Node* findCoinsHolder(const engine::Node* scene) {
  const std::string topPart = getNameById(kSlotTopPart);
  std::deque<std::pair<const engine::Node*, int>> queue{{scene, 0}};
  while (!queue.empty()) {
    const auto [node, depth] = queue.front();
    queue.pop_front();
    if (depth > 0 && node->getName() == topPart)
      if (const engine::Node* holder = childBySlot(childBySlot(node, kSlotTopBar), kSlotCoinsHolder)) return holder;
    if (depth == kSearchDepth) continue;
    for (const engine::Node* child : node->getChildren()) queue.emplace_back(child, depth + 1);
  }
  return nullptr;
}

}  // namespace

engine::Vec2 coinCounterWorldPosition(const engine::Node* node) {
  const engine::Node* scene = node;
  // Bounded: a scene graph is a tree, and its depth is far below this.
  for (int up = 0; scene && scene->getParent() && up < kMaxSceneDepth; ++up) scene = scene->getParent();
  const engine::Node* holder = dynamic_cast<const SceneHome*>(scene) ? findCoinsHolder(scene) : nullptr;
  if (!holder) return ItemCoins::endPos;
  return holder->convertToWorldSpace(kCoinIconOffset);
}

engine::Vec2 coinCounterTarget(const engine::Node* parent, const engine::Vec2& shift) {
  const engine::Vec2 world = coinCounterWorldPosition(parent) + shift;
  return parent ? parent->convertToNodeSpace(world) : world;
}
