/*
 * Checks the conversion between UTF-8 and UTF-16 against tables of literal pairs. Rows of
 * well-formed text run in both directions, so each side is input once and expected result once.
 * Ill-formed text runs one way per table, because a replacement character cannot turn back into
 * the bad input.
 */
#include "platform/java_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(JavaText, WellFormedTextCrossesBothWays) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // The explicit length 3 keeps the zero byte inside the text; without it the string would end
  // after "a". Literals are split after a hex escape because a following "e" would be read as one
  // more hex digit.
  const std::vector<Case> cases = {
      {"", u""},
      {"a_game_start", u"a_game_start"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       u"Gr\u00FC\u00DFe"},
      {"\xE4\xBD\xA0\xE5\xA5\xBD", u"\u4F60\u597D"},
      {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(platform::utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
  }
  EXPECT_EQ(platform::utf16FromUtf8("\xF0\x9F\x98\x80").size(), 2u) << "past the BMP is a surrogate pair";
}

TEST(JavaText, IllFormedPartsBecomeReplacementCharacters) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  // Replacement goes byte by byte here: the cut sequence E4 BD gives two U+FFFD and the encoded
  // surrogate ED A0 80 gives three.
  const std::vector<Case> cases = {
      {"stray byte between letters",
       "a\xFF"
       "b",
       u"a\uFFFDb"},
      {"cut sequence at the end", "ok\xE4\xBD", u"ok\uFFFD\uFFFD"},
      {"overlong form",
       "\xC0\xAF"
       "x",
       u"\uFFFD\uFFFDx"},
      {"surrogate encoded in UTF-8", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"good text around a bad byte keeps its letters", "\xC3\xBC\x80\xC3\xBC", u"\u00FC\uFFFD\u00FC"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::utf16FromUtf8(c.utf8), c.utf16) << c.what;

  const std::vector<std::pair<std::u16string, std::string>> unpaired = {
      {std::u16string(1, char16_t{0xD800}) + u"x", "\xEF\xBF\xBDx"},
      {u"x" + std::u16string(1, char16_t{0xDC00}), "x\xEF\xBF\xBD"},
      {std::u16string{char16_t{0xDC00}, char16_t{0xD800}}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& [utf16, utf8] : unpaired) EXPECT_EQ(platform::utf8FromUtf16(utf16), utf8);
}

}  // namespace
