/*
 * Sizes a text by counting glyph cells and draws it as one command holding the text and the font
 * file name. The text and the cell size both feed updateSize(), while the font file has no part in
 * the size.
 */
#include "engine/ui/text_bmfont.h"

#include "engine/core/renderer.h"
#include "engine/labels/label.h"
#include "engine/labels/label_metric.h"

namespace engine::ui {

// The cell size must be set before init(), which already measures with it.
TextBMFont::TextBMFont() : glyph_(kDefaultGlyphSize) {}

TextBMFont* TextBMFont::create() { return createAutoreleased<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
  return createAutoreleased<TextBMFont>(text, fontFile);
}

bool TextBMFont::init() {
  if (!Widget::init()) return false;
  updateSize();
  return true;
}

bool TextBMFont::init(const std::string& text, const std::string& fontFile) {
  if (!init()) return false;
  font_ = fontFile;
  // Measures again, as the size from init() was for an empty text.
  setString(text);
  return true;
}

void TextBMFont::describe(std::string& out) const {
  out += " text=" + quotedText(text_);
  Widget::describe(out);
}

void TextBMFont::setString(const std::string& text) {
  text_ = text;
  updateSize();
}

std::size_t TextBMFont::getStringLength() const { return textCodePoints(text_).size(); }

void TextBMFont::setGlyphSize(const Size& size) {
  glyph_ = Size(size.width > 0 ? size.width : 0, size.height > 0 ? size.height : 0);
  updateSize();
}

// With 10x16 cells, lines of 2 and 3 characters give 30x32. A size set by hand on the widget is
// kept.
void TextBMFont::updateSize() { setPictureSize(measureCellText(text_, glyph_)); }

void TextBMFont::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  if (!renderer.isRecording() || text_.empty()) return;
  RenderCommand command = makeNodeCommand(*this, RenderCommand::Kind::Custom, nodeToWorld, transformChanged, text_);
  command.state = font_;
  renderer.addCommand(command);
}

}  // namespace engine::ui
