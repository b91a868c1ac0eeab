// The play layer's statics and its end: a layer that goes takes the pointers
// to itself and to its board layers with it, so nothing made later reaches them.
#include "game/board/layer_gameplay.h"

#include "game/bubbles/bubble.h"

LayerGameplay* LayerGameplay::instance = nullptr;

namespace {

bool isInside(const engine::Node* node, const engine::Node* root) {
  for (const engine::Node* n = node; n != nullptr; n = n->getParent())
    if (n == root) return true;
  return false;
}

}  // namespace

LayerGameplay::~LayerGameplay() {
  if (instance == this) instance = nullptr;
  // The children still exist here: the node base releases them after this body.
  if (isInside(Bubble::nodeTopRoot, this)) Bubble::nodeTopRoot = nullptr;
  if (isInside(Bubble::nodeBottomRoot, this)) Bubble::nodeBottomRoot = nullptr;
}
