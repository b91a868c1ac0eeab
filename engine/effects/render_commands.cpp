/*
 * Fills a render command from the draw settings and hands it to the renderer. The constructor has
 * fixed the kind, so init can be called again to reuse the command.
 */
#include "engine/effects/render_commands.h"

#include "engine/effects/gl_program_state.h"

namespace engine {

void DrawCommand::init(float globalZOrder, const std::string& texture, const GLProgramState* state,
                       const BlendFunc& blend, std::size_t count, const AffineTransform& transform,
                       bool transformChanged, const Node* owner) {
  state_ = state;
  count_ = count;
  command_.globalZOrder = globalZOrder;
  command_.label = texture;
  // For state id 3 and blend factors 1 and 2 this reads "shader=3 blend=1,2"; a null state reads
  // "shader=standard".
  command_.state = "shader=" + (state ? std::to_string(state->getId()) : std::string("standard")) +
                   " blend=" + std::to_string(blend.src) + "," + std::to_string(blend.dst);
  command_.transform = transform;
  command_.transformChanged = transformChanged;
  command_.owner = owner;
}

void DrawCommand::addTo(Renderer& renderer) const { renderer.addCommand(command_); }

}  // namespace engine
