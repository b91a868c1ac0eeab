/*
 * Exercises text lookup by id and language, then the rules that follow from the current language:
 * font choice, line breaking and list position. The table tests use the sample table or write
 * their own ocean/painter.csv, and must call loadLanguageTable before a lookup can see it. The
 * current language is stored state changed by setLanguage, so the loops set it again for each
 * case. Ids and languages outside the table are expected to give an empty text rather than fail.
 */
#include "game/core/localized_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/system/file_utils.h"
#include "game/core/settings.h"
#include "tests/support/asset_fixture.h"

namespace {

class LanguageTable : public AssetFixture {};

TEST_F(LanguageTable, SampleTableServesEnglishAndALanguageWithoutSpaces) {
  loadLanguageTable();
  EXPECT_EQ(getLanguage(), 0);
  EXPECT_EQ(getStringById(0), "Lives") << "id 0 is the first row";
  EXPECT_EQ(getStringById(3), "OK");
  EXPECT_EQ(getStringById(47), "Watch a short video\nto earn free coins!");
  setLanguage(5);
  EXPECT_EQ(getStringById(3), "確認");
  // Language 5 is current here, but this lookup takes its own language and ignores the stored one,
  // so the same id gives a different spelling.
  EXPECT_EQ(getStringByIdInLanguage(3, 4), "确定");
  EXPECT_EQ(getStringByIdInLanguage(31, 0), "Close");
  EXPECT_EQ(getStringById(100), "") << "an id without a text";
}

TEST_F(LanguageTable, ReadsCellsByTabRowsByLfAndHashAsLineBreak) {
  // The text between the last tab and the LF still counts as a cell, so row 0 holds "zero" and
  // "null". The empty second line uses up id 1, which puts "one#two" on id 2. A CR is ordinary
  // cell text: the CRLF after the last tab leaves a second cell in row 3 that holds just the CR.
  writeTextTable("ocean/painter.csv", "zero\tnull\n\none#two\tA#B#\nCR\r\t\r\n");
  loadLanguageTable();
  const struct {
    int id, language;
    const char* text;
  } cases[] = {
      {0, 0, "zero"},   {0, 1, "null"}, {0, 2, ""},   {1, 0, ""}, {2, 0, "one\ntwo"},
      {2, 1, "A\nB\n"}, {3, 0, "CR\r"}, {3, 1, "\r"}, {4, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(getStringByIdInLanguage(c.id, c.language), c.text) << c.id << "/" << c.language;
}

TEST_F(LanguageTable, LastLineWithoutLfKeepsOnlyCellsEndedByTab) {
  // The LF closes "b" in the first row, but nothing closes the final "e", so it is dropped while
  // "c" and "d" before it are kept.
  writeTextTable("ocean/painter.csv", "a\tb\nc\td\te");
  loadLanguageTable();
  EXPECT_EQ(getStringByIdInLanguage(0, 1), "b");
  EXPECT_EQ(getStringByIdInLanguage(1, 0), "c");
  EXPECT_EQ(getStringByIdInLanguage(1, 1), "d");
  EXPECT_EQ(getStringByIdInLanguage(1, 2), "");
}

TEST_F(LanguageTable, MissingEmptyOrTruncatedTableGivesEmptyTexts) {
  const struct {
    const char* what;
    bool write;
    std::string stored;
  } cases[] = {
      {"missing", false, ""},
      {"empty", true, ""},
      {"only part of the byte-order mark", true, maskTextTable("").substr(0, 2)},
      {"only the byte-order mark", true, maskTextTable("")},
  };
  for (const auto& c : cases) {
    // A good table is loaded first, so an empty answer after the second load proves that loading
    // clears the old texts even when the new table cannot be used.
    writeTextTable("ocean/painter.csv", "stale\n");
    loadLanguageTable();
    ASSERT_EQ(getStringById(0), "stale");
    if (c.write)
      writeAsset("ocean/painter.csv", c.stored);
    else
      std::filesystem::remove(assetDir() + "/ocean/painter.csv");
    // The build's sample table would answer when ours is missing, so hide it too.
    engine::FileUtils::getInstance()->setAssetRoot(assetDir());
    loadLanguageTable();
    EXPECT_EQ(getStringById(0), "") << c.what;
    EXPECT_EQ(getStringById(619), "") << c.what;
  }
}

TEST_F(LanguageTable, RowsAndCellsBeyondTheBoundsAreDropped) {
  std::string table;
  for (int row = 0; row < kLanguageTableRows + 5; ++row) {
    // Surplus cells must be skipped up to the LF and not spill into the next row. The last cell
    // kept is r619c29, and r0c0 shows that nothing wrapped round onto the start.
    for (int cell = 0; cell < kLanguageCount + 3; ++cell)
      table += "r" + std::to_string(row) + "c" + std::to_string(cell) + "\t";
    table += "end\n";
  }
  writeTextTable("ocean/painter.csv", table);
  loadLanguageTable();
  EXPECT_EQ(getStringByIdInLanguage(619, 29), "r619c29");
  EXPECT_EQ(getStringByIdInLanguage(0, 0), "r0c0");
  EXPECT_EQ(getStringByIdInLanguage(620, 0), "");
}

TEST_F(LanguageTable, IdsAndLanguagesOutsideTheTableGiveTheEmptyText) {
  loadLanguageTable();
  // Id and language need separate range checks. With 30 languages to a row, a flat index for {3,
  // 30} would be 3 * 30 + 30 = 120, which is the first cell of row 4, a valid but wrong text.
  const struct { int id, language; } cases[] = {{-1, 0}, {620, 0}, {3, -1}, {3, 30}, {3, 1000}, {-100000, -100000}};
  for (const auto& c : cases) EXPECT_EQ(getStringByIdInLanguage(c.id, c.language), "") << c.id << "/" << c.language;
  setLanguage(30);
  EXPECT_EQ(getStringById(3), "") << "a stored language beyond the columns";
  setLanguage(-1);
  EXPECT_EQ(getStringById(3), "");
}

TEST_F(LanguageTable, LanguageIsStoredAndReadAtEachLookup) {
  loadLanguageTable();
  EXPECT_EQ(getStringById(29), "Settings");
  // No reload follows: the loaded table holds the languages side by side, so the next lookup of id
  // 29 switches at once.
  setLanguage(4);
  EXPECT_EQ(getLanguage(), 4);
  // The language lives in this integer setting; the default of -1 tells a stored 4 from a setting
  // that was never written.
  EXPECT_EQ(getIntSetting("painter_index", -1), 4);
  EXPECT_EQ(getStringById(29), "设置");
}

TEST(TextRules, PlainAsciiIsPrintableBytesOnly) {
  const struct {
    // Held as std::string because the case with an embedded NUL needs its explicit length of 3; a
    // plain C string would end after "a".
    std::string text;
    bool plain;
  } cases[] = {{"", true},       {"OK 123 ~!", true},    {"two\nlines", false},
               {"tab\t", false}, {"caf\xC3\xA9", false}, {std::string("a\0b", 3), false},
               {"\x7F", false}};
  for (const auto& c : cases) EXPECT_EQ(isPlainAscii(c.text), c.plain) << c.text;
}

// These tests need the stored language but no text table, so none of them loads one.
class LanguageRules : public AssetFixture {};

TEST_F(LanguageRules, LanguagesWithoutSpacesAndTheirFonts) {
  const std::set<int> withoutSpaces = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};
  // Language 29 has its own font although it uses spaces, so neither set can be derived from the
  // other.
  const std::set<int> ownFont = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29};
  // Running two past each end holds unknown languages to the defaults: words split at spaces and
  // the shared west font.
  for (int language = -2; language < kLanguageCount + 2; ++language) {
    setLanguage(language);
    EXPECT_EQ(languageUsesSpaces(), withoutSpaces.count(language) == 0) << language;
    const std::string expected =
        ownFont.count(language) ? "minus/metadata" + std::to_string(language) + ".ttf" : "minus/metadataall_west.ttf";
    // These three bytes are one non-ASCII character, which is what lets the language choose the
    // font. "OK" is plain ASCII and takes the shared font in each language.
    EXPECT_EQ(fontFileForText("\xE7\xA1\xAE"), expected) << language;
    EXPECT_EQ(fontFileForText("OK"), "minus/metadataall_west.ttf") << language;
  }
}

TEST_F(LanguageRules, FontByTextAndLanguage) {
  // A line break makes a text non-plain, so even Latin words on two lines take the font of
  // language 29, while language 0 has no font of its own and keeps the shared one.
  const struct {
    int language;
    std::string text;
    const char* font;
  } cases[] = {
      {8, "OK", "minus/metadataall_west.ttf"},
      {8, "\xE7\xA1\xAE", "minus/metadata8.ttf"},
      {12, "\xE7\xA1\xAE", "minus/metadataall_west.ttf"},
      {29, "two\nlines", "minus/metadata29.ttf"},
      {0, "two\nlines", "minus/metadataall_west.ttf"},
  };
  for (const auto& c : cases) {
    setLanguage(c.language);
    EXPECT_EQ(fontFileForText(c.text), c.font) << c.language << " " << c.text;
  }
}

TEST_F(LanguageRules, BreakIntoLinesByCodePointsOrWords) {
  // The units are code points or words, and earlier lines take the surplus: seven words in two
  // lines become 4 and 3. Asking for more lines than units gives one unit per line, with no empty
  // lines at the end. A run of spaces is no word, so leading and trailing spaces stay with the
  // text and add no break.
  const struct {
    int language;
    std::string text;
    int lines;
    std::string broken;
  } cases[] = {
      // Seven code points in three lines: 3, 2 and 2.
      {5, "一二三四五六七", 3, "一二三\n四五\n六七"},
      {5, "一二三四", 2, "一二\n三四"},
      {5, "一二", 5, "一\n二"},
      {5, "", 3, ""},
      {5, "ab", 1, "ab"},
      // Four two-letter words in three lines; spaces stay before each LF.
      {0, "ab cd ef gh", 3, "ab cd \nef \ngh"},
      {0, "ab cd", 4, "ab \ncd"},
      {0, "  ab  cd", 2, "  ab  \ncd"},
      {0, "ab", 3, "ab"},
      {0, "", 2, ""},
      {0, "a b c d e f g", 2, "a b c d \ne f g"},
      {0, "trailing  ", 2, "trailing  "},
  };
  for (const auto& c : cases) {
    setLanguage(c.language);
    EXPECT_EQ(breakIntoLines(c.text, c.lines), c.broken) << c.language << " '" << c.text << "' " << c.lines;
  }
}

TEST_F(LanguageRules, BreakIntoLinesWithBadInputIsSafe) {
  // Language 5 splits by code point and so must decode the text first; what cannot be decoded
  // comes back empty, even for a single line. A line count of zero or less returns the text
  // unchanged.
  setLanguage(5);
  EXPECT_EQ(breakIntoLines("\xE4\xB8", 2), "") << "truncated UTF-8";
  EXPECT_EQ(breakIntoLines("ab\xFF", 2), "") << "invalid byte";
  EXPECT_EQ(breakIntoLines("\xED\xA0\x80", 1), "") << "a surrogate";
  EXPECT_EQ(breakIntoLines("一二", 0), "一二") << "no lines leaves the text";
  EXPECT_EQ(breakIntoLines("一二", -4), "一二");
  setLanguage(0);
  EXPECT_EQ(breakIntoLines("a\xFF b", 2), "a\xFF \nb") << "words do not need UTF-8";
}

TEST_F(LanguageRules, LanguageListPosition) {
  // Languages outside 0 to 29 share position 0 with language 0.
  const struct {
    int language, position;
  } cases[] = {{0, 0}, {1, 2}, {2, 1}, {11, 24}, {12, 22}, {21, 11}, {28, 28}, {29, 29}, {30, 0}, {-1, 0}};
  for (const auto& c : cases) {
    setLanguage(c.language);
    EXPECT_EQ(getLanguageListPosition(), c.position) << c.language;
  }
}

TEST_F(LanguageRules, LanguageListPositionsInvertTheSettingsList) {
  // The settings' language list: position p (1..29) shows this language.
  const int listLanguage[] = {2,  1,  4,  3,  5,  6,  7,  8,  9,  10, 21, 13, 17, 22, 26,
                              20, 24, 25, 27, 14, 16, 12, 18, 11, 23, 19, 15, 28, 29};
  // The array starts at 0 and positions at 1, hence the minus one. Language 0 is not in the list
  // because it holds position 0.
  for (int position = 1; position <= 29; ++position) {
    setLanguage(listLanguage[position - 1]);
    EXPECT_EQ(getLanguageListPosition(), position) << listLanguage[position - 1];
  }
}

}  // namespace
