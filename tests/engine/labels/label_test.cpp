#include "engine/labels/label.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using LabelTest = quillow::test::EngineFixture;

TEST_F(LabelTest, ContentSizeFollowsEachKindOfText) {
  const struct {
    const char* what;
    Label* label;
    Size expected;
  } cases[] = {
      {"system font", Label::createWithSystemFont("Score", "Arial", 50), {125, 62.5f}},
      {"TTF", Label::createWithTTF("OK", "minus/any.ttf", 20), {20, 25}},
      {"TTF in fixed dimensions", Label::createWithTTF("OK", "f.ttf", 20, Size(300, 60)), {300, 60}},
      {"bitmap font", Label::createWithBMFont("fonts/digits.fnt", "1234"), {96, 32}},
      {"digit atlas", Label::createWithCharMap("digits.png", 35, 42, '0'), {0, 42}},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.label, nullptr) << c.what;
    EXPECT_EQ(c.label->getContentSize(), c.expected) << c.what;
    EXPECT_EQ(c.label->getAnchorPoint(), Vec2::ANCHOR_MIDDLE) << c.what;
  }
  cases[4].label->setString("007");
  EXPECT_EQ(cases[4].label->getContentSize(), Size(105, 42));
}

TEST_F(LabelTest, SizeChangesWithTextFontSizeAndWrapWidth) {
  Label* label = Label::createWithSystemFont("", "Arial", 20);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getContentSize(), Size(0, 25));
  label->setString("abcd\nab");
  EXPECT_EQ(label->getContentSize(), Size(40, 50));
  EXPECT_EQ(label->getStringNumLines(), 2);
  label->setFontSize(40);
  EXPECT_EQ(label->getContentSize(), Size(80, 100));
  label->setFontSize(-3);
  EXPECT_FLOAT_EQ(label->getFontSize(), 40);
  label->setString("aaa bbb ccc");
  label->setDimensions(160, 0);
  EXPECT_EQ(label->getContentSize(), Size(160, 100));
  EXPECT_EQ(label->getStringNumLines(), 2);
}

TEST_F(LabelTest, DumpQuotesTheText) {
  Label* label = Label::createWithSystemFont("a \"b\"\nc", "Arial", 20);
  std::string out;
  label->describe(out);
  EXPECT_NE(out.find("text=\"a \\\"b\\\"\\nc\""), std::string::npos) << out;
}

}  // namespace
}  // namespace engine
