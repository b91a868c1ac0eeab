/*
 * Describes and draws a panel's background as one coloured quad; with the type NONE, the default,
 * it does neither. Children are not handled here.
 */
#include "engine/ui/layout.h"

#include <cstdio>

#include "engine/core/renderer.h"

namespace engine::ui {

Layout::Layout() = default;

Layout* Layout::create() { return createAutoreleased<Layout>(); }

bool Layout::init() {
  // The anchor is set after the base init, so that nothing done there can override it.
  if (!Widget::init()) return false;
  // Panels are laid out from their lower-left corner.
  setAnchorPoint(Vec2::ZERO);
  return true;
}

void Layout::describe(std::string& out) const {
  if (backgroundType_ != BackGroundColorType::NONE) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " background=(%d,%d,%d,%d)", backgroundColor_.r, backgroundColor_.g,
                  backgroundColor_.b, backgroundOpacity_);
    out += buffer;
  }
  Widget::describe(out);
}

void Layout::setBackGroundImage(const std::string& name, TextureResType) { backgroundImage_ = name; }

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  if (!renderer.isRecording() || backgroundType_ == BackGroundColorType::NONE) return;
  RenderCommand command = makeNodeCommand(*this, RenderCommand::Kind::Quad, nodeToWorld, transformChanged, "color");
  // The background's own opacity is scaled by the displayed one: 128 with a displayed 128 gives
  // 128 * 128 / 255 = 64.
  command.color =
      Color4B(backgroundColor_, static_cast<std::uint8_t>(backgroundOpacity_ * getDisplayedOpacity() / 255));
  renderer.addCommand(command);
}

}  // namespace engine::ui
