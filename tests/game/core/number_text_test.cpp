/*
 * Checks that a text counts as a number only if all of it is one, spaces around it aside, and that
 * the fallback variant logs a line when it has to use its default.
 */
#include "game/core/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

// Trailing text is no number: it once read as its numeric prefix.
TEST(WholeNumber, OnlyTheWholeTextIsANumber) {
  struct Case {
    std::string text;
    // Empty when the text is no number. "0x10" and "1,5" belong here: read by prefix they would
    // pass as 0 and 1.
    std::optional<double> value;
  };
  const std::vector<Case> cases = {
      {"12", 12}, {" 12.5 ", 12.5}, {"+3", 3},   {"-0.25", -0.25}, {"1e2", 100}, {"12abc", {}}, {"abc", {}},
      {"", {}},   {"  ", {}},       {"+-3", {}}, {"1 2", {}},      {"0x10", {}}, {"1,5", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseWholeNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST(WholeNumber, ABadTextGivesTheFallbackWithOneLogLine) {
  testing_support::LogCapture log;
  EXPECT_EQ(wholeNumberOr("7", 1, "speed"), 7);
  EXPECT_TRUE(log.lines().empty()) << log.all();
  EXPECT_EQ(wholeNumberOr("7x", 1, "speed"), 1);
  ASSERT_EQ(log.lines().size(), 1u) << log.all();
  EXPECT_TRUE(log.contains("speed: '7x' is not a number")) << log.all();
}

}  // namespace
