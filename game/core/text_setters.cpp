/*
 * Puts text into a widget, picks the font and scales the widget to its box. The order counts: the
 * font is chosen from the string the widget holds, and the content size is read after both are
 * set. The line variants break the text first and then share setFittedText.
 */
#include "game/core/text_setters.h"

#include "engine/ui/text.h"
#include "game/core/localized_text.h"
#include "game/core/text_fit.h"

namespace {

void scaleToBox(engine::ui::Text* widget, float boxWidth, float boxHeight, bool useHeightFactor) {
  const engine::Size size = widget->getContentSize();
  widget->setScale(fitScale(size.width, size.height, boxWidth, boxHeight, getLanguage(), useHeightFactor));
}

// A widget without a usable box keeps the scale it has.
void scaleToOwnBox(engine::ui::Text* widget) {
  const std::optional<FitBox> box = parseFitBox(widget->getCustomProperty());
  if (box) scaleToBox(widget, static_cast<float>(box->width), static_cast<float>(box->height), true);
}

}  // namespace

void applyFontForLanguage(engine::ui::Text* widget) {
  if (widget != nullptr) widget->setFontName(fontFileForText(widget->getString()));
}

void setLocalizedText(engine::ui::Text* widget, int id) {
  if (widget == nullptr) return;
  const std::string text = getStringById(id);
  widget->setString(text);
  applyFontForLanguage(widget);
  // Once more, so that the text is laid out in the chosen font.
  widget->setString(text);
  scaleToOwnBox(widget);
}

void setFittedText(engine::ui::Text* widget, const std::string& text) {
  if (widget == nullptr) return;
  widget->setString(text);
  applyFontForLanguage(widget);
  scaleToOwnBox(widget);
}

void setLocalizedTextLines(engine::ui::Text* widget, int id, int lines) {
  // The null check is left to setFittedText, so the text is looked up and broken even for a null
  // widget.
  setFittedText(widget, breakIntoLines(getStringById(id), lines));
}

void setFittedTextLines(engine::ui::Text* widget, const std::string& text, int lines) {
  setFittedText(widget, breakIntoLines(text, lines));
}

void setLocalizedTextInBox(engine::ui::Text* widget, int id, const engine::Vec2& box) {
  if (widget == nullptr) return;
  // This also scales to the widget's own box; the last step replaces that scale, so the custom
  // property does not affect the result.
  setLocalizedText(widget, id);
  applyFontForLanguage(widget);
  scaleToBox(widget, box.x, box.y, false);
}

// Keeps the widget's text and changes only font and scale.
void fitTextToBox(engine::ui::Text* widget, const engine::Vec2& box) {
  if (widget == nullptr) return;
  applyFontForLanguage(widget);
  scaleToBox(widget, box.x, box.y, false);
}
