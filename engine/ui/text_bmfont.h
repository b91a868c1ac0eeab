// A text widget in a bitmap font: every character takes one glyph cell, so
// the content size is cells × characters of the longest line by cells × lines.
// Owned by its parent like any node.
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class TextBMFont : public Widget {
 public:
  TextBMFont();
  static TextBMFont* create();
  static TextBMFont* create(const std::string& text, const std::string& fontFile);
  bool init() override;
  bool init(const std::string& text, const std::string& fontFile);
  const char* getTypeName() const override { return "TextBMFont"; }
  void describe(std::string& out) const override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  std::size_t getStringLength() const;
  // The font file is only recorded.
  void setFntFile(const std::string& fontFile) { font_ = fontFile; }
  const std::string& getFntFile() const { return font_; }
  // Negative sizes count as 0.
  void setGlyphSize(const Size& size);
  const Size& getGlyphSize() const { return glyph_; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) override;

 private:
  void updateSize();

  std::string text_;
  std::string font_;
  Size glyph_;
};

}  // namespace engine::ui
