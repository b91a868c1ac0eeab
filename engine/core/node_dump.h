// A text dump of a node tree for tests and the host: one line per node,
// indented by depth, in child order, with the type name, name, tag, position,
// visibility, opacity and running actions (their count, then their kinds in
// start order), plus what the node's and its components' describe() add: a
// timeline's current frame and range, a skeleton's animation, a widget's state.
#pragma once

#include <string>

namespace engine {

class Node;

// What a line shows of the node's place: its local position, or that plus its
// content size, its position in the world and its world box (where its content
// lies on the screen, in design points: the box's lower-left corner and size).
enum class DumpGeometry { Local, LocalAndWorld };

std::string dumpNodeTree(const Node* root, DumpGeometry geometry = DumpGeometry::Local);

}  // namespace engine
