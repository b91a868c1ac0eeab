// Headless rendering: nothing is drawn, but while recording is on every draw
// command of a visit is kept in order, so tests can check what was drawn in
// which order. Owned by the director.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Node;

struct RenderCommand {
  enum class Kind { Quad, Triangles, Custom };
  Kind kind = Kind::Quad;
  float globalZOrder = 0;
  const Node* owner = nullptr;
  AffineTransform transform;
  // What the command draws (frame name, texture path, "color", ...) and its state (shader, blend).
  std::string label;
  std::string state;
  Color4B color;
  Size size;
  bool transformChanged = false;
};

// A command for a node's box: its global z, transform, displayed colour and
// content size, with what it shows as the label.
RenderCommand makeNodeCommand(const Node& node, RenderCommand::Kind kind, const AffineTransform& nodeToWorld,
                              bool transformChanged, const std::string& label);

class Renderer final {
 public:
  void setRecording(bool recording) { recording_ = recording; }
  bool isRecording() const { return recording_; }
  // Kept only while recording.
  void addCommand(const RenderCommand& command);
  const std::vector<RenderCommand>& getCommands() const { return commands_; }
  void clearCommands() { commands_.clear(); }
  // After a visit: commands in global z order, tree order kept among equals.
  void finishFrame();

  // Whether a box of a content size under a transform meets the visible area.
  bool checkVisibility(const AffineTransform& nodeToWorld, const Size& contentSize) const;
  void setVisibleRect(const Rect& rect) { visibleRect_ = rect; }

 private:
  bool recording_ = false;
  std::vector<RenderCommand> commands_;
  Rect visibleRect_;
};

}  // namespace engine
