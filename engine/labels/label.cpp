/*
 * Keeps a label's text, font and box, and measures the content size again when a value it depends
 * on changes. Bitmap-font and atlas labels are measured by their cell size, the other kinds by
 * font size and wrap width. The init variants run the plain init first, then set their fields and
 * measure once more, because that first measurement saw only the defaults.
 */
#include "engine/labels/label.h"

#include <algorithm>

#include "engine/core/renderer.h"
#include "engine/labels/label_metric.h"

namespace engine {

std::string quotedText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // The backslash is escaped as well, so a typed backslash followed by n stays distinct from a
    // line break.
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

Label::Label() = default;

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return createAutoreleasedWith<Label>(&Label::initWithFont, Kind::TTF, text, fontFile, fontSize, dimensions, hAlign,
                                       vAlign);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return createAutoreleasedWith<Label>(&Label::initWithFont, Kind::SystemFont, text, fontName, fontSize, dimensions,
                                       hAlign, vAlign);
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment hAlign) {
  // Size 0 keeps the default font size, which the cell metric does not use.
  return createAutoreleasedWith<Label>(&Label::initWithFont, Kind::BitmapFont, text, fontFile, 0.0f, Size::ZERO, hAlign,
                                       TextVAlignment::TOP);
}

Label* Label::createWithCharMap(const std::string& atlasFile, int cellWidth, int cellHeight, int startChar) {
  return createAutoreleasedWith<Label>(&Label::initWithCharMap, atlasFile, cellWidth, cellHeight, startChar);
}

bool Label::init() {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  updateContentSize();
  return true;
}

bool Label::initWithFont(Kind kind, const std::string& text, const std::string& font, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  // An atlas label needs a cell size, which only initWithCharMap takes, so that kind is refused
  // here before the node is set up.
  if (kind == Kind::CharMap || !init()) return false;
  kind_ = kind;
  font_ = font;
  if (fontSize > 0) fontSize_ = fontSize;
  if (kind == Kind::BitmapFont) glyph_ = kDefaultGlyphSize;
  // Negative sizes become 0, which means that side follows the text.
  dimensions_ = Size(std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height));
  hAlign_ = hAlign;
  vAlign_ = vAlign;
  text_ = text;
  updateContentSize();
  return true;
}

bool Label::initWithCharMap(const std::string& atlasFile, int cellWidth, int cellHeight, int startChar) {
  // A cell side of 0 is accepted, a negative one is not. The text stays empty until setString.
  if (cellWidth < 0 || cellHeight < 0 || !init()) return false;
  kind_ = Kind::CharMap;
  font_ = atlasFile;
  glyph_ = Size(static_cast<float>(cellWidth), static_cast<float>(cellHeight));
  startChar_ = startChar;
  updateContentSize();
  return true;
}

void Label::describe(std::string& out) const {
  Node::describe(out);
  out += " text=" + quotedText(text_);
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  updateContentSize();
}

int Label::getStringNumLines() const {
  const bool cells = kind_ == Kind::BitmapFont || kind_ == Kind::CharMap;
  // Cell text is laid out with width 0, matching its measurement, which takes no width: setting
  // dimensions does not change its line count.
  return static_cast<int>(layoutLines(text_, cells ? 1 : fontSize_, cells ? 0 : dimensions_.width).size());
}

void Label::setFontSize(float size) {
  if (size <= 0 || size == fontSize_) return;
  fontSize_ = size;
  updateContentSize();
}

void Label::setGlyphSize(const Size& size) {
  glyph_ = Size(std::max(0.0f, size.width), std::max(0.0f, size.height));
  updateContentSize();
}

// Alignment does not enter the measurement, so the content size is left alone.
void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
  hAlign_ = hAlign;
  vAlign_ = vAlign;
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(std::max(0.0f, width), std::max(0.0f, height));
  updateContentSize();
}

// A set dimension overrides the measured one, each side on its own: a text measuring 80 by 14 with
// dimensions (100, 0) gets a content size of 100 by 14. A fixed side does not grow when the text
// is larger.
void Label::updateContentSize() {
  Size size = kind_ == Kind::BitmapFont || kind_ == Kind::CharMap ? measureCellText(text_, glyph_)
                                                                  : measureText(text_, fontSize_, dimensions_.width);
  if (dimensions_.width > 0) size.width = dimensions_.width;
  if (dimensions_.height > 0) size.height = dimensions_.height;
  setContentSize(size);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  // Leaves early so that no command is built when it would not be recorded or has no text to show.
  if (!renderer.isRecording() || text_.empty()) return;
  RenderCommand command = makeNodeCommand(*this, RenderCommand::Kind::Custom, nodeToWorld, transformChanged, text_);
  command.state = font_;
  // The text's own alpha is scaled by the node's displayed opacity: 128 and 128 give 64, fractions
  // dropped.
  command.color = Color4B(textColor_.r, textColor_.g, textColor_.b,
                          static_cast<std::uint8_t>(textColor_.a * getDisplayedOpacity() / 255));
  renderer.addCommand(command);
}

}  // namespace engine
