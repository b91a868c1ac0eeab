/*
 * Checks the conversion between UTF-8 bytes and code points in both directions. Both functions
 * return an optional that is empty when a part of the input is bad, so a caller gets the whole
 * text or nothing.
 */
#include "engine/system/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows sit at the edges of the encoded lengths: U+0080 and U+07FF are the first and last two-byte
// code points, U+0800 and U+FFFF the three-byte ones, U+10000 and U+10FFFF the four-byte ones.
// U+D7FF and U+E000 lie on either side of the surrogates.
TEST(Utf8, WellFormedTextRoundTrips) {
  struct Case {
    std::string text;
    std::u32string codePoints;
  };
  const std::vector<Case> cases = {
      {"", U""},
      {"abc", U"abc"},
      {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"\xC2\x80", U"\u0080"},
      {"\xDF\xBF", U"\u07FF"},
      {"\xE0\xA0\x80", U"\u0800"},
      {"\xED\x9F\xBF", U"\uD7FF"},
      {"\xEE\x80\x80", U"\uE000"},
      {"\xEF\xBF\xBF", U"\uFFFF"},
      {"\xF0\x90\x80\x80", U"\U00010000"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"Gr\xC3\xBC\xC3\x9F \xE4\xBD\xA0\xE5\xA5\xBD \xF0\x9F\x98\x80", U"Gr\u00FC\u00DF \u4F60\u597D \U0001F600"},
  };
  for (const Case& c : cases) {
    const auto decoded = engine::utf8ToCodePoints(c.text);
    // An empty optional must not be dereferenced, so the test stops here.
    ASSERT_TRUE(decoded.has_value()) << c.text;
    EXPECT_EQ(*decoded, c.codePoints) << c.text;
    const auto encoded = engine::codePointsToUtf8(c.codePoints);
    ASSERT_TRUE(encoded.has_value()) << c.text;
    EXPECT_EQ(*encoded, c.text);
  }
}

TEST(Utf8, MalformedTextFailsWhole) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Overlong rows spell a code point in more bytes than it needs; accepting them would give one
  // character several spellings.
  const std::vector<Case> cases = {
      {"lone continuation byte", "a\x80z"},
      {"two-byte lead at the end", "ab\xC3"},
      {"three-byte form cut after two", "\xE4\xBD"},
      {"four-byte form cut after three", "x\xF0\x9F\x98"},
      {"lead followed by ASCII", "\xC3(x"},
      {"overlong slash", "\xC0\xAF"},
      {"overlong two-byte NUL", "\xC1\x80"},
      {"overlong three-byte", "\xE0\x80\xAF"},
      {"overlong four-byte", "\xF0\x80\x80\xAF"},
      {"surrogate high", "\xED\xA0\x80"},
      {"surrogate low", "\xED\xBF\xBF"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"F5 lead", "\xF5\x80\x80\x80"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80"},
      {"FF byte", "\xFF"},
      {"valid text then a bad byte", "Gr\xC3\xBC\xFE"},
  };
  for (const Case& c : cases) EXPECT_FALSE(engine::utf8ToCodePoints(c.text).has_value()) << c.what;
}

TEST(Utf8, CodePointsThatHaveNoEncodingFail) {
  for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    // The valid letter in front shows that a good start is not handed back as a partial result.
    const std::u32string text = {U'a', bad};
    EXPECT_FALSE(engine::codePointsToUtf8(text).has_value()) << static_cast<unsigned>(bad);
  }
}

}  // namespace
