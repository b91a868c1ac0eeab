// The text setters every popup uses: they put a localised or given text into
// a text widget, switch its font to the current language and scale it to fit
// the box its layout gives it as the custom property "W*H", or a given box.
// The widgets belong to their layouts; null widgets are ignored.
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace engine::ui {
class Text;
}

// The font file for the widget's current text in the current language.
void applyFontForLanguage(engine::ui::Text* widget);

// These four fit the text to the widget's own box; language 29 gets 1.3 times the height.
void setLocalizedText(engine::ui::Text* widget, int id);
void setFittedText(engine::ui::Text* widget, const std::string& text);
void setLocalizedTextLines(engine::ui::Text* widget, int id, int lines);
void setFittedTextLines(engine::ui::Text* widget, const std::string& text, int lines);
// These two fit to the given box (width, height) without a height factor.
void setLocalizedTextInBox(engine::ui::Text* widget, int id, const engine::Vec2& box);
void fitTextToBox(engine::ui::Text* widget, const engine::Vec2& box);
