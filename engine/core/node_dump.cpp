#include "engine/core/node_dump.h"

#include <cstdio>

#include "engine/core/node.h"

namespace engine {
namespace {

// Deep trees are cut off with a marker line rather than overflowing the stack.
constexpr int kMaxDumpDepth = 256;

void dumpNode(const Node* node, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  if (depth >= kMaxDumpDepth) {
    out += "...\n";
    return;
  }
  char buffer[160];
  const Vec2& p = node->getPosition();
  std::snprintf(buffer, sizeof buffer, " tag=%d pos=(%g,%g) visible=%d opacity=%d actions=%zu", node->getTag(),
                static_cast<double>(p.x), static_cast<double>(p.y), node->isVisible() ? 1 : 0,
                static_cast<int>(node->getOpacity()), node->getNumberOfRunningActions());
  out += node->getTypeName();
  out += " name=\"";
  out += node->getName();
  out += '"';
  out += buffer;
  node->describe(out);
  out += '\n';
  for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

}  // namespace

std::string dumpNodeTree(const Node* root) {
  std::string out;
  if (root != nullptr) dumpNode(root, 0, out);
  return out;
}

}  // namespace engine
