#include "engine/core/node_dump.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/node.h"

namespace engine {
namespace {

// Deep trees are cut off with a marker line rather than overflowing the stack.
constexpr int kMaxDumpDepth = 256;

// The class name of an action without its namespaces, for example "MoveBy".
std::string actionKind(const Action& action) {
  const char* raw = typeid(action).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : raw;
  std::free(demangled);
  // Only a plain qualified name is cut; a template keeps its arguments whole.
  if (name.find('<') == std::string::npos) {
    const std::size_t colon = name.rfind("::");
    if (colon != std::string::npos) name.erase(0, colon + 2);
  }
  return name;
}

// " (MoveBy, Sequence)" after the count when the node has running actions.
void appendActionKinds(const Node* node, std::string& out) {
  const auto actions = Director::getInstance()->getActionManager()->getRunningActionsByTarget(node);
  if (actions.empty()) return;
  out += " (";
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (i > 0) out += ", ";
    out += actionKind(*actions[i]);
  }
  out += ')';
}

// " size=(w,h) world=(x,y) worldBox=(x,y,w,h)": the content size, where the
// node's position lies in world space, and the upright box that its content
// covers there (lower-left corner and size).
void appendWorldGeometry(const Node* node, std::string& out) {
  const Size& size = node->getContentSize();
  const Vec2 world =
      node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
  const Rect box = node->getNodeToWorldTransform().applyToBox(size);
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, " size=(%g,%g) world=(%g,%g) worldBox=(%g,%g,%g,%g)",
                static_cast<double>(size.width), static_cast<double>(size.height), static_cast<double>(world.x),
                static_cast<double>(world.y), static_cast<double>(box.origin.x), static_cast<double>(box.origin.y),
                static_cast<double>(box.size.width), static_cast<double>(box.size.height));
  out += buffer;
}

// " rotation3d=(x,y,z)" for a node turned about the x or y axis (a turn about
// z alone is the plain rotation), unless its own fields gave it already.
void appendRotation3D(const Node* node, const std::string& kind, std::string& out) {
  const Vec3 r = node->getRotation3D();
  if (r.x == 0 && r.y == 0) return;
  if (kind.find(" rotation3d=") != std::string::npos) return;
  char buffer[100];
  std::snprintf(buffer, sizeof buffer, " rotation3d=(%g,%g,%g)", static_cast<double>(r.x), static_cast<double>(r.y),
                static_cast<double>(r.z));
  out += buffer;
}

void dumpNode(const Node* node, int depth, DumpGeometry geometry, std::string& out) {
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
  appendActionKinds(node, out);
  std::string kind;
  node->describe(kind);
  out += kind;
  appendRotation3D(node, kind, out);
  // The world geometry goes last, so a line's local part reads the same in both forms.
  if (geometry == DumpGeometry::LocalAndWorld) appendWorldGeometry(node, out);
  out += '\n';
  for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, geometry, out);
}

}  // namespace

std::string dumpNodeTree(const Node* root, DumpGeometry geometry) {
  std::string out;
  if (root != nullptr) dumpNode(root, 0, geometry, out);
  return out;
}

}  // namespace engine
