/*
 * Follows a level file from stored bytes to numbers: the bytes are combined with a repeating key,
 * cut at the first NUL, split into views and read as integers. The early tests build their own
 * enciphered input in memory, while the last ones go through readLevelText and real files. The
 * number tests fix how tolerant the parsing is, which decides what a damaged or incomplete level
 * text turns into.
 */
#include "game/level/level_file.h"

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/split_string.h"
#include "game/level/level_key.h"
#include "tests/game/level/level_test_env.h"

namespace {

// Copies by iterator, so NUL bytes inside the text are kept.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// XOR undoes itself, so applying the key once enciphers what decodeLevelBytes turns back. The loop
// is written out here, so the tests compare two separate computations.
std::vector<std::uint8_t> encoded(const std::string& text) {
  std::vector<std::uint8_t> bytes = bytesOf(text);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(bytes[i] ^ kLevelKey[i % kLevelKeyLength]);
  return bytes;
}

TEST(LevelDecoding, KeyAppliedByPositionModulo28) {
  // Longer than two key lengths, so that the key wraps.
  const std::string text = "MODE 0\nSIZE 10/4\nLIMIT 0/20\nSTARS 1000/2000/3000\n";
  std::vector<std::uint8_t> bytes = encoded(text);
  // Without this check, an encoding and a decoding that both did nothing would pass.
  EXPECT_NE(levelTextFromBytes(bytes), text);
  decodeLevelBytes(bytes);
  EXPECT_EQ(levelTextFromBytes(bytes), text);
}

TEST(LevelDecoding, DecodingIsPositionDependent) {
  const std::string text = "MODE 0\nSIZE 10/4\nLIMIT 0/20\nSTARS 1000/2000/3000\n";
  const std::vector<std::uint8_t> whole = encoded(text);
  // The tail of the file decoded as if it were the start is wrong...
  std::vector<std::uint8_t> tail(whole.begin() + 5, whole.end());
  std::vector<std::uint8_t> shifted = tail;
  decodeLevelBytes(shifted);
  EXPECT_NE(levelTextFromBytes(shifted), text.substr(5));
  // ...and right when it is decoded from its own offset.
  decodeLevelBytes(tail, 5);
  // Byte 0 of the tail was byte 5 of the file, so its key position is 5; the second argument
  // supplies that.
  EXPECT_EQ(levelTextFromBytes(tail), text.substr(5));

  // Long texts from every offset within a key length, across many key lengths.
  std::string longText;
  while (longText.size() < 5000) longText += text;
  const std::vector<std::uint8_t> longWhole = encoded(longText);
  // The offsets sit around the points where the key wraps: 28 and 1792 (64 times 28) both start at
  // key position 0, 27 and 1791 at position 27, and 29 and 1793 at position 1.
  for (std::size_t offset : {0u, 1u, 27u, 28u, 29u, 1791u, 1792u, 1793u}) {
    std::vector<std::uint8_t> part(longWhole.begin() + static_cast<std::ptrdiff_t>(offset), longWhole.end());
    decodeLevelBytes(part, offset);
    EXPECT_EQ(levelTextFromBytes(part), longText.substr(offset)) << offset;
  }
}

TEST(LevelDecoding, TextEndsAtTheFirstNul) {
  EXPECT_EQ(levelTextFromBytes(bytesOf(std::string("M 1\nS 12/3", 10))), "M 1\nS 12/3");
  // The explicit length 10 keeps the characters after the NUL in the string; without it the
  // literal would end there and the cut would not be tested.
  EXPECT_EQ(levelTextFromBytes(bytesOf(std::string("M 1\0S 12/3", 10))), "M 1");
  EXPECT_EQ(levelTextFromBytes(bytesOf(std::string("\0M 1", 4))), "");
  EXPECT_EQ(levelTextFromBytes({}), "");
}

TEST(LevelSplitting, SameAsSplitStringWithEmptyPieces) {
  for (const std::string text : {"", " ", "a", "a b", "a  b", " a b ", "a b\n", "\n\n", "ab/cd//", "a\tb c"}) {
    for (char separator : {' ', '\n', '/'}) {
      const std::vector<std::string> expected = splitString(text, std::string(1, separator), false);
      // The views point into text, which therefore has to live as long as they are used.
      const std::vector<std::string_view> views = splitLevelText(text, separator);
      EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), expected)
          << '"' << text << "\" at '" << separator << "'";
    }
  }
}

// Leading spaces and one sign are accepted, then digits up to the first other character, so "12/3"
// is 12. No digits gives 0, as "--3" does, and a number too large stops at the int limit.
TEST(LevelNumbers, ReadLeniently) {
  struct Case {
    const char* token;
    int value;
  };
  const Case cases[] = {
      {"12", 12},
      {"-7", -7},
      {"+8", 8},
      {"  42", 42},
      {"12/3", 12},
      {"3\r", 3},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"x12", 0},
      {"1 2", 1},
      {"--3", 0},
      {"2147483647", INT_MAX},
      {"99999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999", INT_MIN},
      {"007", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(parseLevelInt(c.token), c.value) << '"' << c.token << '"';
}

TEST(LevelNumbers, ListsKeepEmptyParts) {
  EXPECT_EQ(parseLevelIntList("1/2/3"), (std::vector<int>{1, 2, 3}));
  // An empty part counts as 0 instead of vanishing, so later parts keep their positions.
  EXPECT_EQ(parseLevelIntList("1//3/"), (std::vector<int>{1, 0, 3, 0}));
  EXPECT_EQ(parseLevelIntList(""), (std::vector<int>{0}));
}

TEST(LevelNumbers, StarsFromTheThirdScore) {
  EXPECT_EQ(starScoresFromThird(3000), (std::vector<int>{1000, 2000, 3000}));
  EXPECT_EQ(starScoresFromThird(10), (std::vector<int>{3, 6, 10}));
  // Twice INT_MAX does not fit an int, so the expected middle score is worked out in long long.
  // Division rounds down: 10 gives 3 and 6.
  EXPECT_EQ(starScoresFromThird(INT_MAX),
            (std::vector<int>{INT_MAX / 3, static_cast<int>(2LL * INT_MAX / 3), INT_MAX}));
}

using LevelFileRead = LevelTest;

TEST_F(LevelFileRead, MissingFileIsEmptyAndLogged) {
  // The old content shows that a failed read empties the string.
  std::string text = "left over";
  EXPECT_FALSE(readLevelText("holiday/topic_849.data", text));
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(logged("holiday/topic_849.data"));
}

TEST_F(LevelFileRead, BuiltSampleDecodesToItsSource) {
  std::string text;
  ASSERT_TRUE(readLevelText("holiday/topic_1.data", text));
  // Binary mode prevents newline translation, as the comparison is byte for byte.
  std::ifstream source(std::string(QUILLOW_SOURCE_DIR) + "/assets/src/holiday/topic_1.data", std::ios::binary);
  const std::string plain((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  // An unreadable source would leave plain empty, so this stops the test with a clearer cause.
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(text, plain);
  // Read again, the file comes from memory: still enciphered there, so it decodes the same.
  std::string again = "left over";
  ASSERT_TRUE(readLevelText("holiday/topic_1.data", again));
  EXPECT_EQ(again, plain);
}

}  // namespace
