/*
 * Parses by hand and stops at the first character that is no digit, so "12ab" gives 12 and "-"
 * gives 0.
 */
#include "game/merge/merge_text.h"

#include <climits>
#include <cstdint>

int readLeadingInt(const std::string& field) {
  std::size_t i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  std::int64_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
    // Holding the value at INT_MAX + 1 inside the loop keeps long digit runs from overflowing, yet
    // still lets "-2147483648" come out exactly.
    if (value > static_cast<std::int64_t>(INT_MAX) + 1) value = static_cast<std::int64_t>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return static_cast<int>(value);
}
