/*
 * Checks the content size that text widgets derive from font size, characters, line breaks and a
 * fixed text area.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/ui/text_bmfont.h"
#include "tests/support/content_fixture.h"

namespace engine::ui {
namespace {

using TextTest = quillow::test::ContentFixture;

TEST_F(TextTest, SizeFollowsTheMetricAndItsText) {
  Text* text = Text::create("OK", "minus/absent.ttf", 20);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getFontName(), "minus/absent.ttf");
  const struct {
    std::string text;
    float fontSize;
    Size size;
  } cases[] = {
      {"OK", 20, {20, 25}},
      {std::string(40, 'x'), 20, {400, 25}},
      {"line one\nline", 20, {80, 50}},
      {"", 30, {0, 37.5f}},
  };
  for (const auto& c : cases) {
    text->setFontSize(c.fontSize);
    text->setString(c.text);
    text->setString(c.text);
    EXPECT_EQ(text->getContentSize(), c.size) << c.text;
  }
  // At font size 30 a character is 15 wide, so 100 holds one word per line and three lines make
  // 112.5. The area fixes the content size, while the size the text needs is read separately.
  text->setTextAreaSize(Size(100, 80));
  text->setString("aaaa bbbb cccc");
  EXPECT_EQ(text->getContentSize(), Size(100, 80));
  EXPECT_EQ(text->getAutoRenderSize(), Size(75, 112.5f));
  // A zero area ends the wrapping: 14 × 15 = 210 on one line.
  text->setTextAreaSize(Size::ZERO);
  EXPECT_EQ(text->getContentSize(), Size(210, 37.5f));
  EXPECT_FALSE(text->isTouchEnabled());
  EXPECT_EQ(text->getStringLength(), 14u);
}

// Five characters of 24 make 120; the comma counts like a digit.
TEST_F(TextTest, BitmapFontTextTakesOneGlyphPerCharacter) {
  TextBMFont* count = TextBMFont::create("1,250", "fonts/count.fnt");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getContentSize(), Size(120, 32));
  count->setGlyphSize(Size(30, 40));
  count->setString("99");
  EXPECT_EQ(count->getContentSize(), Size(60, 40));
  EXPECT_EQ(std::stoi(count->getString()), 99);
}

}  // namespace
}  // namespace engine::ui
