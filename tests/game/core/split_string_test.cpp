/*
 * Runs splitString over a table of texts, separator sets and skip flags and compares the pieces in
 * order.
 */
#include "game/core/split_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(SplitString, CutsAtAnySeparatorAndKeepsEmptyPieces) {
  // Each character of the separators cuts by itself, so n cuts give n + 1 pieces: "**" gives three
  // empty ones. Skipping drops the empty pieces, which leaves nothing at all of an empty text.
  const struct {
    const char* text;
    const char* separators;
    bool skipEmpty;
    Pieces pieces;
  } cases[] = {
      {"1;2,3", ";,", false, {"1", "2", "3"}},
      {"a*b*", "*", false, {"a", "b", ""}},
      {"a*b*", "*", true, {"a", "b"}},
      {"", "*", false, {""}},
      {"", "*", true, {}},
      {"**", "*", false, {"", "", ""}},
      {"*x**y", "*", true, {"x", "y"}},
      {"no separator", "*", false, {"no separator"}},
      {"3_4|5;6", ";_|", false, {"3", "4", "5", "6"}},
      {"300*60", "*", false, {"300", "60"}},
      {"a,;b", ";,", false, {"a", "", "b"}},
      {"abc", "", false, {"abc"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(splitString(c.text, c.separators, c.skipEmpty), c.pieces)
        << "'" << c.text << "' at '" << c.separators << "' skip " << c.skipEmpty;
}

}  // namespace
