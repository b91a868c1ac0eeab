// Layers: full-screen containers for a screen's content, and the colour layer
// used as a dimmer behind popups. Both cover the visible size from (0, 0) by
// default. Owned by their parent like any node.
#pragma once

#include "engine/core/node.h"

namespace engine {

class Layer : public Node {
 public:
  static Layer* create();
  // Content size is the visible size; the anchor is (0, 0).
  bool init() override;
  const char* getTypeName() const override { return "Layer"; }

  Layer() = default;
};

// A rectangle of one colour and opacity. It takes no touches itself.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  // Of the visible size.
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool initWithColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);
  const char* getTypeName() const override { return "LayerColor"; }
  void describe(std::string& out) const override;

  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);
  // The colour as RGBA: the colour with the opacity as alpha.
  Color4B getColor4B() const;

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

  LayerColor() = default;
};

}  // namespace engine
