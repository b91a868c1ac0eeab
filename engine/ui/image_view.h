// A widget showing one picture (an image file or a cached frame). Its size is
// the picture's unless a size was set. Takes no touches unless enabled to.
// Owned by its parent like any node.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "engine/ui/widget_picture.h"

namespace engine::ui {

class ImageView : public Widget {
 public:
  ImageView();
  static ImageView* create();
  static ImageView* create(const std::string& imageName, TextureResType type = TextureResType::LOCAL);
  bool init() override;
  bool init(const std::string& imageName, TextureResType type);
  const char* getTypeName() const override { return "ImageView"; }
  void describe(std::string& out) const override;

  // An unknown picture is logged; the widget then shows nothing.
  void loadTexture(const std::string& imageName, TextureResType type = TextureResType::LOCAL);
  const std::string& getTextureName() const { return picture_.name; }
  TextureResType getTextureType() const { return picture_.type; }
  bool hasPicture() const { return picture_.loaded; }

  void setScale9Enabled(bool enabled) { scale9_ = enabled; }
  bool isScale9Enabled() const { return scale9_; }
  void setCapInsets(const Rect& insets) { capInsets_ = insets; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  WidgetPicture picture_;
  bool scale9_ = false;
  Rect capInsets_;
};

}  // namespace engine::ui
