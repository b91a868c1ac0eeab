/*
 * Tests the functions that put a text on a widget, choose its font and scale it to a box. SetUp
 * writes and loads a small language table whose texts have known sizes at the fixture's font size,
 * so each expected scale can be worked out by hand. The box comes from the widget's custom
 * property or, for the InBox and ToBox functions, from an argument.
 */
#include "game/core/text_setters.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/core/localized_text.h"
#include "tests/support/asset_fixture.h"

namespace {

// Font size 16 gives every ASCII character 8 x 20 points (one line).
constexpr float kFontSize = 16;

class TextSetters : public AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    // Row 0: 400 x 20 points; row 1: 200 x 20; row 2: four words; row 3: a non-ASCII text.
    const std::string wide(50, 'w');
    const std::string narrow(25, 'n');
    std::string row0, row1;
    // One tab-separated column per language, all alike, so the text size stays the same and only
    // the language's scaling rule varies.
    for (int language = 0; language < kLanguageCount; ++language) {
      row0 += (language ? "\t" : "") + wide;
      row1 += (language ? "\t" : "") + narrow;
    }
    // Row 2 has a text for language 0 only; in row 3 eight tabs put the second text in the column
    // of language 8.
    writeTextTable("ocean/painter.csv",
                   row0 + "\n" + row1 + "\nab cd ef gh\n" + "\xE7\xA1\xAE\t\t\t\t\t\t\t\t\xE7\xA1\xAE\n");
    loadLanguageTable();
  }

  // Also keeps the widget in the text member, where the checks after a setter call find it.
  engine::ui::Text* textWidget(const std::string& box) {
    text = engine::ui::Text::create("", "", kFontSize);
    text->setCustomProperty(box);
    return text;
  }

  engine::ui::Text* text = nullptr;
};

TEST_F(TextSetters, LocalizedTextFitsTheLayoutBox) {
  const struct {
    int language, id;
    const char* box;
    float scale;
  } cases[] = {
      {0, 0, "200*40", 0.5f},   // 400 x 20 shrinks to the width
      {29, 0, "200*40", 0.5f},  // min(0.5, 2 x 1.3)
      {0, 1, "400*40", 1.05f},  // min(2, 2) capped
      {29, 1, "400*40", 1.3f},  {0, 1, "400*20", 1.0f},
      {29, 1, "400*20", 1.3f},  // the height factor gives language 29 room: min(2, 1.3)
      {5, 0, "100*100", 0.25f},
  };
  for (const auto& c : cases) {
    setLanguage(c.language);
    setLocalizedText(textWidget(c.box), c.id);
    // The string must be set whole: fitting changes the scale, not the text.
    EXPECT_EQ(text->getString(), getStringById(c.id));
    EXPECT_FLOAT_EQ(text->getScale(), c.scale) << "language " << c.language << " id " << c.id << " box " << c.box;
    EXPECT_FLOAT_EQ(text->getScaleY(), c.scale);
  }
}

TEST_F(TextSetters, WidgetWithoutAUsableBoxKeepsItsScale) {
  for (const char* box : {"", "5*", "300", "0*40", "x*y"}) {
    engine::ui::Text* widget = textWidget(box);
    // None of these calls would compute 0.7, so any fitting would show.
    widget->setScale(0.7f);
    setLocalizedText(widget, 0);
    EXPECT_FLOAT_EQ(widget->getScale(), 0.7f) << "'" << box << "'";
    setFittedText(widget, "fitted");
    EXPECT_FLOAT_EQ(widget->getScale(), 0.7f) << "'" << box << "'";
    EXPECT_EQ(widget->getString(), "fitted");
  }
}

TEST_F(TextSetters, FontFollowsTheTextAndTheLanguage) {
  // Language 8 has a font of its own, used only when the text needs it: its ASCII row 0 takes the
  // common font, and so does language 0 with the same non-ASCII character.
  const struct {
    int language, id;
    const char* font;
  } cases[] = {{8, 3, "minus/metadata8.ttf"},
               {8, 0, "minus/metadataall_west.ttf"},
               {0, 3, "minus/metadataall_west.ttf"},
               {12, 3, "minus/metadataall_west.ttf"}};
  for (const auto& c : cases) {
    setLanguage(c.language);
    setLocalizedText(textWidget("300*60"), c.id);
    EXPECT_EQ(text->getFontName(), c.font) << c.language << "/" << c.id;
  }
  setLanguage(8);
  engine::ui::Text* widget = textWidget("");
  widget->setString("OK");
  // Works on the string the widget already holds, without a table id or a box.
  applyFontForLanguage(widget);
  EXPECT_EQ(widget->getFontName(), "minus/metadataall_west.ttf");
}

TEST_F(TextSetters, LineSettersBreakBeforeFitting) {
  setLanguage(0);
  setLocalizedTextLines(textWidget("1000*1000"), 2, 3);
  // A break keeps the space before it, so the first line counts 6 characters.
  EXPECT_EQ(text->getString(), "ab cd \nef \ngh");
  EXPECT_FLOAT_EQ(text->getScale(), 1.05f);
  // Three lines of at most 6 characters: 48 x 60 points in a box 48*30.
  setFittedTextLines(textWidget("48*30"), "ab cd ef gh", 3);
  EXPECT_FLOAT_EQ(text->getScale(), 0.5f);
  setLanguage(5);
  // The two bytes begin a three-byte character that never ends.
  setFittedTextLines(textWidget("300*60"), "\xE4\xB8", 2);
  EXPECT_EQ(text->getString(), "") << "a text that is not UTF-8 breaks to nothing";
}

TEST_F(TextSetters, GivenBoxesHaveNoHeightFactor) {
  const struct {
    int language;
    float scale;
  } cases[] = {{0, 1.0f}, {29, 1.0f}};
  for (const auto& c : cases) {
    setLanguage(c.language);
    // The widget's own box would give language 29 the scale 1.3; the given box rules.
    setLocalizedTextInBox(textWidget("400*20"), 1, engine::Vec2(400, 20));
    EXPECT_FLOAT_EQ(text->getScale(), c.scale) << c.language;
    engine::ui::Text* widget = textWidget("");
    widget->setString(std::string(25, 'n'));
    // 25 characters are 200 points wide: min(100 / 200, 100 / 20) = 0.5.
    fitTextToBox(widget, engine::Vec2(100, 100));
    EXPECT_FLOAT_EQ(widget->getScale(), 0.5f);
    EXPECT_EQ(widget->getString(), std::string(25, 'n'));
    // The ratios are now 5 and 50, so the language's cap decides. The 0.5 set before does not
    // enter the result, so fitting again is not cumulative.
    fitTextToBox(widget, engine::Vec2(1000, 1000));
    EXPECT_FLOAT_EQ(widget->getScale(), c.language == 29 ? 1.3f : 1.05f);
  }
}

TEST_F(TextSetters, NullWidgetsAreIgnored) {
  // There is nothing to compare: the test passes if no call touches the null widget.
  setLocalizedText(nullptr, 0);
  setFittedText(nullptr, "x");
  setLocalizedTextLines(nullptr, 0, 2);
  setFittedTextLines(nullptr, "x", 2);
  setLocalizedTextInBox(nullptr, 0, engine::Vec2(10, 10));
  fitTextToBox(nullptr, engine::Vec2(10, 10));
  applyFontForLanguage(nullptr);
}

}  // namespace
