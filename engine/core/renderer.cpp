/*
 * Builds draw commands from nodes, collects them while recording and sorts them after the visit.
 * Sorting does not empty the list, so clearCommands must run between frames or old commands mix
 * with new ones.
 */
#include "engine/core/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

RenderCommand makeNodeCommand(const Node& node, RenderCommand::Kind kind, const AffineTransform& nodeToWorld,
                              bool transformChanged, const std::string& label) {
  RenderCommand command;
  command.kind = kind;
  command.globalZOrder = node.getGlobalZOrder();
  // Not retained, so the pointer must not be followed once the node is destroyed.
  command.owner = &node;
  command.transform = nodeToWorld;
  command.label = label;
  command.color = Color4B(node.getDisplayedColor(), node.getDisplayedOpacity());
  command.size = node.getContentSize();
  command.transformChanged = transformChanged;
  return command;
}

void Renderer::addCommand(const RenderCommand& command) {
  if (recording_) commands_.push_back(command);
}

void Renderer::finishFrame() {
  // Commands A, B, C with z 0, 1, 0 become A, C, B.
  std::stable_sort(commands_.begin(), commands_.end(),
                   [](const RenderCommand& a, const RenderCommand& b) { return a.globalZOrder < b.globalZOrder; });
}

bool Renderer::checkVisibility(const AffineTransform& t, const Size& size) const {
  return t.applyToBox(size).intersectsRect(visibleRect_);
}

}  // namespace engine
