// A pressable widget with a picture for each look (normal, pressed, disabled)
// and an optional title: the child text widget named "Text", as layouts give
// it. Touch-enabled from the start. Owned by its parent like any node.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "engine/ui/widget_picture.h"

namespace engine::ui {

class Text;

// Name of the child text widget that holds a button's title.
inline constexpr const char* kButtonTitleName = "Text";

class Button : public Widget {
 public:
  Button();
  static Button* create();
  // One picture for all looks when pressed and disabled are empty.
  static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                        TextureResType type = TextureResType::LOCAL);
  bool init() override;
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);
  const char* getTypeName() const override { return "Button"; }
  void describe(std::string& out) const override;

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
  const std::string& getNormalTextureName() const { return normal_.name; }
  const std::string& getPressedTextureName() const { return pressed_.name; }
  const std::string& getDisabledTextureName() const { return disabled_.name; }
  // The picture of the current look; a look without a picture shows the normal one.
  const std::string& getCurrentTextureName() const;

  // The title text widget (the child "Text"), or null.
  Text* getTitleLabel() const;
  // Sets the title, making the "Text" child (centred) when there is none.
  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& font);
  void setTitleFontSize(float size);
  void setTitleColor(const Color3B& color);

  // Kept for a renderer: the press zoom is the game's own feedback here.
  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }
  void setScale9Enabled(bool enabled) { scale9_ = enabled; }
  bool isScale9Enabled() const { return scale9_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  Text* makeTitle();

  WidgetPicture normal_;
  WidgetPicture pressed_;
  WidgetPicture disabled_;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  bool scale9_ = false;
};

}  // namespace engine::ui
