/*
 * Keeps a text with its font and area, and sizes the widget from the measured text. Changes to the
 * text, font size or area go through updateSize(), which hands the result to the widget base; a
 * size set by hand there still wins. Drawing sends one command with the text and the font name.
 */
#include "engine/ui/text.h"

#include "engine/core/renderer.h"
#include "engine/labels/label_metric.h"

namespace engine::ui {

Text::Text() = default;

Text* Text::create() { return createAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
  return createAutoreleased<Text>(text, fontName, fontSize);
}

bool Text::init() {
  if (!Widget::init()) return false;
  updateSize();
  return true;
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
  if (!init()) return false;
  font_ = fontName;
  // A size of 0, below 0 or NaN keeps the default.
  if (fontSize > 0) fontSize_ = fontSize;
  text_ = text;
  updateSize();
  return true;
}

void Text::describe(std::string& out) const {
  out += " text=" + quotedText(text_);
  Widget::describe(out);
}

void Text::setString(const std::string& text) {
  text_ = text;
  updateSize();
}

std::size_t Text::getStringLength() const { return textCodePoints(text_).size(); }

void Text::setFontSize(float size) {
  if (!(size > 0)) return;
  fontSize_ = size;
  updateSize();
}

void Text::setTextAreaSize(const Size& size) {
  // Each axis is checked alone; a negative or NaN side becomes 0, which means not fixed.
  area_ = Size(size.width > 0 ? size.width : 0, size.height > 0 ? size.height : 0);
  updateSize();
}

Size Text::getAutoRenderSize() const { return measureText(text_, fontSize_, area_.width); }

void Text::updateSize() {
  Size size = getAutoRenderSize();
  // An area of (120, 0) fixes the width at 120, while the height still follows the text as
  // measured for that width.
  if (area_.width > 0) size.width = area_.width;
  if (area_.height > 0) size.height = area_.height;
  setPictureSize(size);
}

void Text::draw(Renderer& renderer, const AffineTransform& nodeToWorld, bool transformChanged) {
  if (!renderer.isRecording() || text_.empty()) return;
  RenderCommand command = makeNodeCommand(*this, RenderCommand::Kind::Custom, nodeToWorld, transformChanged, text_);
  // The font name travels in the command's state field, as the text already takes the place where
  // a loading bar puts its picture name.
  command.state = font_;
  renderer.addCommand(command);
}

}  // namespace engine::ui
