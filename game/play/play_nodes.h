// Small node look-ups shared by the level screen's widgets.
#pragma once

#include <string>

namespace engine {
class Node;
}

// The first node of that name under root (root itself included), breadth first; null when none.
engine::Node* findNamedNode(engine::Node* root, const std::string& name);

// Shows or hides a node that may be missing (a layout without that child).
void setNodeShown(engine::Node* node, bool shown);
