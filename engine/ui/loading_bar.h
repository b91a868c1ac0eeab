// A bar that shows a percent 0..100 of its picture, filling from the left or
// from the right. Its size is the picture's unless a size was set. Owned by
// its parent like any node.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "engine/ui/widget_picture.h"

namespace engine::ui {

class LoadingBar : public Widget {
 public:
  enum class Direction { LEFT, RIGHT };

  LoadingBar();
  static LoadingBar* create();
  static LoadingBar* create(const std::string& textureName, float percentage = 0);
  static LoadingBar* create(const std::string& textureName, TextureResType type, float percentage = 0);
  bool init() override;
  bool init(const std::string& textureName, TextureResType type, float percentage);
  const char* getTypeName() const override { return "LoadingBar"; }
  void describe(std::string& out) const override;

  void loadTexture(const std::string& textureName, TextureResType type = TextureResType::LOCAL);
  const std::string& getTextureName() const { return picture_.name; }
  // Clamped to 0..100; NaN counts as 0.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  // Width of the filled part: percent of the content width.
  float getFilledWidth() const;

  void setScale9Enabled(bool enabled) { scale9_ = enabled; }
  bool isScale9Enabled() const { return scale9_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  WidgetPicture picture_;
  float percent_ = 100;
  Direction direction_ = Direction::LEFT;
  bool scale9_ = false;
};

}  // namespace engine::ui
