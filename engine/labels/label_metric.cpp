/*
 * Turns text into code points, breaks them into lines at LF and at a width limit, and adds up
 * fixed advances to get a size. layoutLines does the breaking for both measuring functions, so
 * text is measured on the same lines it is laid out on. fitScale stands apart and works on sizes
 * alone.
 */
#include "engine/labels/label_metric.h"

#include <algorithm>
#include <limits>

#include "engine/system/utf8.h"

namespace engine {

namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

float lineWidth(const std::u32string& line, float fontSize) {
  float width = 0;
  for (char32_t c : line) width += codePointAdvance(c, fontSize);
  return width;
}

// Breaks one line so that no piece is wider than maxWidth; a single code point
// wider than maxWidth still stands on a line of its own.
void wrapLine(const std::u32string& line, float fontSize, float maxWidth, std::vector<std::u32string>& out) {
  std::size_t start = 0;
  while (start < line.size()) {
    float width = 0;
    std::size_t end = start;
    std::size_t lastSpace = std::u32string::npos;
    while (end < line.size()) {
      const float advance = codePointAdvance(line[end], fontSize);
      // Without end > start, a code point wider than maxWidth would leave end at start and the
      // outer loop would not advance.
      if (end > start && width + advance > maxWidth) break;
      if (line[end] == U' ') lastSpace = end;
      width += advance;
      ++end;
    }
    // The space stays at the end of the earlier piece: with font size 1 and maxWidth 2, "ab cdef"
    // gives "ab " and "cdef".
    if (end < line.size() && lastSpace != std::u32string::npos && lastSpace > start) end = lastSpace + 1;
    out.push_back(line.substr(start, end - start));
    start = end;
  }
}

}  // namespace

std::u32string textCodePoints(std::string_view text) {
  if (std::optional<std::u32string> decoded = utf8ToCodePoints(text)) return *decoded;
  std::u32string bytes;
  bytes.reserve(text.size());
  // The cast keeps bytes from 0x80 up within 0xFF where char is signed.
  for (char c : text) bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

float codePointAdvance(char32_t codePoint, float fontSize) {
  if (isControl(codePoint)) return 0;
  return (codePoint <= 0x7E ? kNarrowAdvance : kWideAdvance) * fontSize;
}

std::vector<std::u32string> layoutLines(std::string_view text, float fontSize, float maxWidth) {
  const std::u32string points = textCodePoints(text);
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = points.find(U'\n', start);
    const std::u32string line = points.substr(start, lf == std::u32string::npos ? std::u32string::npos : lf - start);
    // wrapLine adds nothing for an empty line, so such a line takes the other branch and still
    // counts towards the height.
    if (maxWidth > 0 && !line.empty()) {
      wrapLine(line, fontSize, maxWidth, lines);
    } else {
      lines.push_back(line);
    }
    if (lf == std::u32string::npos) break;
    start = lf + 1;
  }
  return lines;
}

Size measureText(std::string_view text, float fontSize, float maxWidth) {
  const std::vector<std::u32string> lines = layoutLines(text, fontSize, maxWidth);
  float width = 0;
  for (const std::u32string& line : lines) width = std::max(width, lineWidth(line, fontSize));
  return {width, static_cast<float>(lines.size()) * kLineHeight * fontSize};
}

// Control characters other than LF take a cell here, while measureText gives them no width.
Size measureCellText(std::string_view text, const Size& cell) {
  const std::vector<std::u32string> lines = layoutLines(text, 1);
  std::size_t longest = 0;
  for (const std::u32string& line : lines) longest = std::max(longest, line.size());
  return {cell.width * static_cast<float>(longest), cell.height * static_cast<float>(lines.size())};
}

float fitScale(const Size& content, const Size& box, float heightFactor, float maxScale) {
  // Infinity drops an axis from the minimum; with no content size on either axis the result is
  // maxScale.
  const float inf = std::numeric_limits<float>::infinity();
  const float sx = content.width > 0 ? box.width / content.width : inf;
  const float sy = content.height > 0 ? box.height / content.height * heightFactor : inf;
  return std::min({sx, sy, maxScale});
}

}  // namespace engine
