/*
 * Sets up nodes that cover the visible area, and a variant that draws a coloured rectangle. Every
 * LayerColor creation path ends in the three-argument initWithColor, which runs the base setup and
 * then applies colour, opacity and size. The colour lives in the node's own colour and opacity, so
 * cascading from parents works as for any node.
 */
#include "engine/core/layer.h"

#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/renderer.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ZERO);
  // The size is read once, at init.
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
  // initWithColor is overloaded, so the cast is needed to pick which member pointer is passed.
  return createAutoreleasedWith<LayerColor>(
      static_cast<bool (LayerColor::*)(const Color4B&)>(&LayerColor::initWithColor), color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createAutoreleasedWith<LayerColor>(
      static_cast<bool (LayerColor::*)(const Color4B&, float, float)>(&LayerColor::initWithColor), color, width,
      height);
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  const Size visible = Director::getInstance()->getVisibleSize();
  return initWithColor(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // The qualified call is essential: a plain init() would dispatch to LayerColor::init, which
  // comes back here without end. It also sets the visible size, so the requested size has to be
  // applied afterwards.
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }

void LayerColor::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

Color4B LayerColor::getColor4B() const { return Color4B(getColor(), getOpacity()); }

void LayerColor::describe(std::string& out) const {
  char buffer[96];
  const Color3B& c = getColor();
  // snprintf cuts off text that would not fit, so the buffer cannot overflow.
  std::snprintf(buffer, sizeof buffer, " color=(%d,%d,%d) size=(%g,%g)", c.r, c.g, c.b,
                static_cast<double>(getContentSize().width), static_cast<double>(getContentSize().height));
  out += buffer;
  // The base adds the fields of the components, which therefore follow the layer's own.
  Node::describe(out);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  // Outside recording no command is built at all.
  if (!renderer.isRecording()) return;
  renderer.addCommand(makeNodeCommand(*this, RenderCommand::Kind::Quad, nodeToWorld, transformChanged, "color"));
}

}  // namespace engine
