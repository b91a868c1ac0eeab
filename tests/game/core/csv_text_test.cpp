/*
 * Checks the lookup of texts in tab-separated tables and the grouping of digits by thousands. The
 * table tests write a file under ocean/, choose a language where it matters and ask for a row by
 * the bare file name; the language number is the column. The last table read stays in memory
 * between calls, so each test uses file names of its own.
 */
#include "game/core/csv_text.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/core/localized_text.h"
#include "tests/support/asset_fixture.h"

namespace {

class FeatureTable : public AssetFixture {};

TEST_F(FeatureTable, ServesTheCurrentLanguagesCellOfARow) {
  // Adjacent tabs keep their empty cells, so the last text of row 0 is column 4 and language 2
  // finds nothing. Row 1 has only two cells, and its # comes back as a line break.
  writeTextTable("ocean/feature_a.csv", "Sale\tSoldes\t\t\t\xE4\xBF\x83\xE9\x94\x80\nBuy#now\tAcheter\n");
  const struct {
    int language, row;
    const char* text;
  } cases[] = {
      {0, 0, "Sale"},     {1, 0, "Soldes"}, {4, 0, "\xE4\xBF\x83\xE9\x94\x80"},
      {0, 1, "Buy\nnow"}, {4, 1, ""},       {2, 0, ""},
      {0, 2, ""},         {0, -1, ""},      {30, 0, ""},
      {-1, 0, ""},
  };
  for (const auto& c : cases) {
    setLanguage(c.language);
    EXPECT_EQ(CsvText::getString("feature_a.csv", c.row), c.text) << c.language << "/" << c.row;
  }
}

TEST_F(FeatureTable, LastLineWithoutLfIsNotARow) {
  writeTextTable("ocean/feature_b.csv", "first\nsecond\tzweite");
  EXPECT_EQ(CsvText::getString("feature_b.csv", 0), "first");
  EXPECT_EQ(CsvText::getString("feature_b.csv", 1), "");
}

TEST_F(FeatureTable, KeepsOneFileAndRereadsOnASwitchOrAMissingRow) {
  writeTextTable("ocean/feature_c.csv", "c0\n");
  writeTextTable("ocean/feature_d.csv", "d0\n");
  EXPECT_EQ(CsvText::getString("feature_c.csv", 0), "c0");

  // While the same file is asked for with rows it has, it is served from memory.
  writeTextTable("ocean/feature_c.csv", "changed\nc1\n");
  EXPECT_EQ(CsvText::getString("feature_c.csv", 0), "c0");
  // A row beyond the cached table reads the file again.
  EXPECT_EQ(CsvText::getString("feature_c.csv", 1), "c1");
  // The missing row reloaded the whole table, so row 0 shows the new text too.
  EXPECT_EQ(CsvText::getString("feature_c.csv", 0), "changed");

  EXPECT_EQ(CsvText::getString("feature_d.csv", 0), "d0");
  writeTextTable("ocean/feature_c.csv", "again\n");
  EXPECT_EQ(CsvText::getString("feature_c.csv", 0), "again") << "a switch back reads the file again";
}

TEST_F(FeatureTable, MissingOrTruncatedFilesGiveEmptyTexts) {
  EXPECT_EQ(CsvText::getString("no_such_table.csv", 0), "");
  // Two bytes of the masked file hold no complete row.
  writeAsset("ocean/feature_e.csv", maskTextTable("row\n").substr(0, 2));
  EXPECT_EQ(CsvText::getString("feature_e.csv", 0), "");
  writeAsset("ocean/feature_f.csv", maskTextTable("row0\nro"));
  EXPECT_EQ(CsvText::getString("feature_f.csv", 0), "row0");
  EXPECT_EQ(CsvText::getString("feature_f.csv", 1), "");
}

TEST(ThousandsText, GroupsDigitsByThree) {
  // The sign takes no part in the grouping, so -999 gets no comma. INT_MIN has no positive
  // counterpart in int, so negating it as an int would overflow.
  const struct {
    int n;
    const char* text;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {123456, "123,456"},
               {1234567, "1,234,567"},
               {-1234, "-1,234"},
               {-999, "-999"},
               {INT_MAX, "2,147,483,647"},
               {INT_MIN, "-2,147,483,648"}};
  for (const auto& c : cases) EXPECT_EQ(CsvText::formatThousands(c.n), c.text) << c.n;

  // The text form also takes numbers longer than an int can hold.
  const struct {
    const char* digits;
    const char* text;
  } texts[] = {{"", ""}, {"12", "12"}, {"1234567890123", "1,234,567,890,123"}, {"-", "-"}};
  for (const auto& c : texts) EXPECT_EQ(CsvText::formatThousandsText(c.digits), c.text) << c.digits;
}

}  // namespace
