#include "engine/labels/label_metric.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LabelMetric, TextSizeFollowsTheCodePointRule) {
  const std::string cjk7 = "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96";
  const struct {
    const char* what;
    std::string text;
    float fontSize;
    Size expected;
  } cases[] = {
      {"two ASCII letters", "OK", 20, {20, 25}},
      {"a 40-character line", std::string(40, 'x'), 20, {400, 25}},
      {"two lines take the wider", "abcd\nab", 20, {40, 50}},
      {"a trailing LF adds an empty line", "ab\n", 20, {20, 50}},
      {"seven CJK code points", cjk7, 20, {140, 25}},
      {"mixed scripts", "a\xC3\xA9", 10, {15, 12.5f}},
      {"control characters take no room", "a\tb\r", 20, {20, 25}},
      {"the empty text is one empty line", "", 20, {0, 25}},
      {"invalid UTF-8 is measured per byte", "a\xFF", 20, {30, 25}},
  };
  for (const auto& c : cases) {
    const Size s = measureText(c.text, c.fontSize);
    EXPECT_FLOAT_EQ(s.width, c.expected.width) << c.what;
    EXPECT_FLOAT_EQ(s.height, c.expected.height) << c.what;
  }
}

TEST(LabelMetric, WrapsAtSpacesWithinAWidth) {
  const struct {
    const char* text;
    float maxWidth;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"aaa bbb ccc", 80, {U"aaa bbb ", U"ccc"}},
      {"aaaaaaaaaa", 40, {U"aaaa", U"aaaa", U"aa"}},
      {"ab\ncd ef", 30, {U"ab", U"cd ", U"ef"}},
      {"wide", 1, {U"w", U"i", U"d", U"e"}},
  };
  for (const auto& c : cases) EXPECT_EQ(layoutLines(c.text, 20, c.maxWidth), c.lines) << c.text;
  EXPECT_FLOAT_EQ(measureText("aaa bbb ccc", 20, 80).height, 50);
}

TEST(LabelMetric, CellTextTakesOneCellPerCharacter) {
  EXPECT_EQ(measureCellText("1234", {35, 42}), Size(140, 42));
  EXPECT_EQ(measureCellText("12\n345", {24, 32}), Size(72, 64));
  EXPECT_EQ(measureCellText("", kDefaultGlyphSize), Size(0, 32));
}

TEST(LabelMetric, FitScaleTakesTheTighterAxisUpToTheCap) {
  const struct {
    Size content;
    Size box;
    float heightFactor;
    float cap;
    float expected;
  } cases[] = {
      {{400, 20}, {200, 40}, 1.0f, 1.05f, 0.5f},  {{400, 20}, {200, 40}, 1.3f, 1.3f, 0.5f},
      {{100, 20}, {200, 40}, 1.0f, 1.05f, 1.05f}, {{100, 20}, {200, 40}, 1.3f, 1.3f, 1.3f},
      {{100, 80}, {200, 40}, 1.3f, 1.3f, 0.65f},  {{0, 25}, {200, 50}, 1.0f, 1.05f, 1.05f},
      {{0, 0}, {0, 0}, 1.0f, 1.05f, 1.05f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(fitScale(c.content, c.box, c.heightFactor, c.cap), c.expected)
        << c.content.width << "x" << c.content.height << " in " << c.box.width << "x" << c.box.height;
}

}  // namespace
}  // namespace engine
