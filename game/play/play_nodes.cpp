// Node look-ups of the level screen's widgets.
#include "game/play/play_nodes.h"

#include <deque>

#include "engine/core/node.h"

// The queue finishes one depth before the next, so of two nodes with the same name the shallower
// wins, then the one reached first in child order.
engine::Node* findNamedNode(engine::Node* root, const std::string& name) {
  std::deque<engine::Node*> open;
  if (root != nullptr) open.push_back(root);
  while (!open.empty()) {
    engine::Node* node = open.front();
    open.pop_front();
    if (node->getName() == name) return node;
    for (engine::Node* child : node->getChildren()) open.push_back(child);
  }
  return nullptr;
}

void setNodeShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->setVisible(shown);
}
