/*
 * Turns a "W*H" property into a box and computes one scale for both directions, so the tighter
 * side of the box decides and the text keeps its proportions.
 */
#include "game/core/text_fit.h"

#include <algorithm>
#include <limits>

#include "game/core/split_string.h"

namespace {

constexpr int kRoomyLanguage = 29;
constexpr float kRoomyHeightFactor = 1.3f;
constexpr float kRoomyScaleCap = 1.3f;
constexpr float kScaleCap = 1.05f;
constexpr std::size_t kShortestBox = 3;

// The value of the leading decimal digits (0 without any), held below overflow.
int leadingInt(const std::string& text) {
  long value = 0;
  for (char c : text) {
    // "12px" gives 12; "-5" and " 5" stop at once and give 0, which parseFitBox rejects.
    if (c < '0' || c > '9') break;
    value = std::min<long>(value * 10 + (c - '0'), std::numeric_limits<int>::max());
  }
  return static_cast<int>(value);
}

// Infinity loses in std::min, so for content with both sides empty the cap is the result.
float ratio(float box, float content) { return content > 0 ? box / content : std::numeric_limits<float>::infinity(); }

}  // namespace

std::optional<FitBox> parseFitBox(const std::string& property) {
  if (property.size() < kShortestBox) return std::nullopt;
  const std::vector<std::string> parts = splitString(property, "*", false);
  if (parts.size() < 2) return std::nullopt;
  const FitBox box{leadingInt(parts[0]), leadingInt(parts[1])};
  // A zero side would scale the text to nothing; such a box is not usable.
  if (box.width <= 0 || box.height <= 0) return std::nullopt;
  return box;
}

float fitScale(float contentWidth, float contentHeight, float boxWidth, float boxHeight, int language,
               bool useHeightFactor) {
  const bool roomy = language == kRoomyLanguage;
  const float sx = ratio(boxWidth, contentWidth);
  float sy = ratio(boxHeight, contentHeight);
  if (roomy && useHeightFactor) sy *= kRoomyHeightFactor;
  // Content 200 x 50 in a box 100 x 40 gives min(0.5, 0.8, 1.05) = 0.5.
  return std::min({sx, sy, roomy ? kRoomyScaleCap : kScaleCap});
}
