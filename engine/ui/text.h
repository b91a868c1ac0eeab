// A text widget: a text in a TTF font (or a system font) with a colour and
// alignment. Its content size follows the headless text metric and changes
// with the text, unless a text area size fixes it. The font file is only
// recorded. Takes no touches unless enabled to. Owned by its parent.
#pragma once

#include <string>

#include "engine/labels/label.h"
#include "engine/ui/widget.h"

namespace engine::ui {

// Font size of a text widget that was given none.
inline constexpr float kDefaultTextFontSize = 20;

class Text : public Widget {
 public:
  Text();
  static Text* create();
  static Text* create(const std::string& text, const std::string& fontName, float fontSize);
  bool init() override;
  bool init(const std::string& text, const std::string& fontName, float fontSize);
  const char* getTypeName() const override { return "Text"; }
  void describe(std::string& out) const override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Code points of the text.
  std::size_t getStringLength() const;

  void setFontName(const std::string& font) { font_ = font; }
  const std::string& getFontName() const { return font_; }
  // Sizes ≤ 0 are refused.
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }

  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void setTextHorizontalAlignment(TextHAlignment alignment) { hAlign_ = alignment; }
  TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
  void setTextVerticalAlignment(TextVAlignment alignment) { vAlign_ = alignment; }
  TextVAlignment getTextVerticalAlignment() const { return vAlign_; }

  // A width above 0 wraps the text to it; the area then is the content size.
  // (0, 0) lets the size follow the text again.
  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const { return area_; }
  // The size the text itself takes, whatever the area.
  Size getAutoRenderSize() const;

  void enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = size;
  }
  void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2)) {
    shadowColor_ = color;
    shadowOffset_ = offset;
  }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  void updateSize();

  std::string text_;
  std::string font_;
  float fontSize_ = kDefaultTextFontSize;
  Color4B textColor_ = Color4B::WHITE;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  Size area_;
  Color4B outlineColor_;
  int outlineSize_ = 0;
  Color4B shadowColor_;
  Size shadowOffset_;
};

}  // namespace engine::ui
