// A panel: a widget of a given size that groups other widgets, optionally
// over a solid background colour, optionally clipping what lies outside it.
// Touch-enabled only when asked (then it takes and, by default, swallows
// every touch in its box, which is how popups block what lies below).
// Owned by its parent like any node.
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class Layout : public Widget {
 public:
  enum class BackGroundColorType { NONE, SOLID, GRADIENT };
  enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };

  Layout();
  static Layout* create();
  bool init() override;
  const char* getTypeName() const override { return "Layout"; }
  void describe(std::string& out) const override;

  void setBackGroundColorType(BackGroundColorType type) { backgroundType_ = type; }
  BackGroundColorType getBackGroundColorType() const { return backgroundType_; }
  void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
  const Color3B& getBackGroundColor() const { return backgroundColor_; }
  void setBackGroundColorOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
  std::uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
  void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
  const std::string& getBackGroundImage() const { return backgroundImage_; }

  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }
  bool clipsChildren() const override { return clipping_; }
  // Recorded only: children keep the positions they are given.
  void setLayoutType(Type type) { layoutType_ = type; }
  Type getLayoutType() const { return layoutType_; }
  // A panel has no picture: its size is always the one it is given.
  void ignoreContentAdaptWithSize(bool) override {}

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  BackGroundColorType backgroundType_ = BackGroundColorType::NONE;
  Color3B backgroundColor_;
  std::uint8_t backgroundOpacity_ = 255;
  std::string backgroundImage_;
  bool clipping_ = false;
  Type layoutType_ = Type::ABSOLUTE;
};

}  // namespace engine::ui
