// The headless text metric: without a font renderer, a text's size comes from
// a fixed rule per code point, so that layouts and the text-fitting rules give
// the same sizes on every machine. Pure functions; nothing here keeps state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

// Advance of a printable ASCII code point (U+0020..U+007E), in font sizes.
inline constexpr float kNarrowAdvance = 0.5f;
// Advance of any other non-control code point, in font sizes.
inline constexpr float kWideAdvance = 1.0f;
// Height of one line, in font sizes.
inline constexpr float kLineHeight = 1.25f;
// Cell of a bitmap-font character when its layout gives none.
inline constexpr Size kDefaultGlyphSize{24, 32};

// The text as code points. Invalid UTF-8 is measured byte by byte, so a bad
// text still gets a size instead of none.
std::u32string textCodePoints(std::string_view text);

// Advance of one code point at a font size: 0 for control characters.
float codePointAdvance(char32_t codePoint, float fontSize);

// Lines of the text split at LF; an empty text is one empty line. With a
// positive maxWidth, lines wider than it are wrapped after the last space that
// fits, or before the code point that overflows when there is no space.
std::vector<std::u32string> layoutLines(std::string_view text, float fontSize, float maxWidth = 0);

// Size of a TTF or system-font text: the widest line by lines × kLineHeight × fontSize.
Size measureText(std::string_view text, float fontSize, float maxWidth = 0);
// Size of a text where every character takes one cell (bitmap fonts, digit atlases):
// cell width × the longest line's characters by cell height × lines.
Size measureCellText(std::string_view text, const Size& cell);

// The uniform scale that fits a content size into a box: the smaller of the
// width and height ratios, the height ratio multiplied by heightFactor, then
// at most maxScale. An axis of zero content size does not constrain.
float fitScale(const Size& content, const Size& box, float heightFactor, float maxScale);

}  // namespace engine
