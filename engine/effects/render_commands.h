// The draw commands a custom draw sets up and hands to the renderer: a quad
// command (one or more textured quads) and a triangles command, each with its
// global z, texture, shader state, blend function, transform and the
// "transform changed" flag. Headless, adding one records it while the
// renderer records. Plain values: a sprite may keep its commands as members.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/renderer.h"
#include "engine/sprites/blend_func.h"

namespace engine {

class GLProgramState;
class Node;

class DrawCommand {
 public:
  // Sets what the command draws; count is the number of quads or triangles.
  void init(float globalZOrder, const std::string& texture, const GLProgramState* state, const BlendFunc& blend,
            std::size_t count, const AffineTransform& transform, bool transformChanged, const Node* owner = nullptr);
  // Records the command in the renderer (while it records).
  void addTo(Renderer& renderer) const;

  const RenderCommand& getCommand() const { return command_; }
  const GLProgramState* getProgramState() const { return state_; }
  std::size_t getCount() const { return count_; }

 protected:
  explicit DrawCommand(RenderCommand::Kind kind) { command_.kind = kind; }

 private:
  RenderCommand command_;
  const GLProgramState* state_ = nullptr;
  std::size_t count_ = 0;
};

class QuadCommand final : public DrawCommand {
 public:
  QuadCommand() : DrawCommand(RenderCommand::Kind::Quad) {}
};

class TrianglesCommand final : public DrawCommand {
 public:
  TrianglesCommand() : DrawCommand(RenderCommand::Kind::Triangles) {}
};

}  // namespace engine
