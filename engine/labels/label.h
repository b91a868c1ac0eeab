// A node that shows a text: in a TTF font, a system font, a bitmap font or a
// digit atlas (one picture cell per character). Headless nothing is drawn; the
// content size follows the text metric of label_metric.h and changes with the
// text. Font files are only recorded: a missing one is not an error. Owned by
// its parent like any node.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text quoted for the tree dump, line breaks and quotes escaped.
std::string quotedText(std::string_view text);

class Label : public Node {
 public:
  enum class Kind { SystemFont, TTF, BitmapFont, CharMap };

  Label();
  // An empty system-font label.
  static Label* create();
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO, TextHAlignment hAlign = TextHAlignment::LEFT,
                              TextVAlignment vAlign = TextVAlignment::TOP);
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions = Size::ZERO, TextHAlignment hAlign = TextHAlignment::LEFT,
                                     TextVAlignment vAlign = TextVAlignment::TOP);
  static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                 TextHAlignment hAlign = TextHAlignment::LEFT);
  // Cells of width × height, the first cell showing the character startChar.
  static Label* createWithCharMap(const std::string& atlasFile, int cellWidth, int cellHeight, int startChar);

  bool init() override;
  bool initWithFont(Kind kind, const std::string& text, const std::string& font, float fontSize, const Size& dimensions,
                    TextHAlignment hAlign, TextVAlignment vAlign);
  bool initWithCharMap(const std::string& atlasFile, int cellWidth, int cellHeight, int startChar);

  const char* getTypeName() const override { return "Label"; }
  void describe(std::string& out) const override;

  Kind getKind() const { return kind_; }
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // Lines after wrapping to the dimensions' width.
  int getStringNumLines() const;

  // The TTF file, system font name, bitmap-font file or atlas picture.
  void setFontName(const std::string& font) { font_ = font; }
  const std::string& getFontName() const { return font_; }
  // Sizes ≤ 0 are refused.
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setSystemFontSize(float size) { setFontSize(size); }
  float getSystemFontSize() const { return fontSize_; }

  // The cell of a bitmap-font character or an atlas character.
  void setGlyphSize(const Size& size);
  const Size& getGlyphSize() const { return glyph_; }
  int getStartChar() const { return startChar_; }

  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void setAlignment(TextHAlignment hAlign) { hAlign_ = hAlign; }
  void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
  void setHorizontalAlignment(TextHAlignment hAlign) { hAlign_ = hAlign; }
  void setVerticalAlignment(TextVAlignment vAlign) { vAlign_ = vAlign; }
  TextHAlignment getHorizontalAlignment() const { return hAlign_; }
  TextVAlignment getVerticalAlignment() const { return vAlign_; }

  // A width above 0 wraps lines to it and fixes the content width; a height
  // above 0 fixes the content height. (0, 0) lets the size follow the text.
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }

  // Outline and shadow are kept for a renderer; they do not change the size.
  void enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = size;
  }
  int getOutlineSize() const { return outlineSize_; }
  void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2)) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadow_ = true;
  }
  bool isShadowEnabled() const { return shadow_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  void updateContentSize();

  Kind kind_ = Kind::SystemFont;
  std::string text_;
  std::string font_;
  float fontSize_ = 12;
  Size glyph_;
  int startChar_ = '0';
  Size dimensions_;
  Color4B textColor_ = Color4B::WHITE;
  TextHAlignment hAlign_ = TextHAlignment::LEFT;
  TextVAlignment vAlign_ = TextVAlignment::TOP;
  Color4B outlineColor_;
  int outlineSize_ = 0;
  Color4B shadowColor_;
  Size shadowOffset_;
  bool shadow_ = false;
};

}  // namespace engine
