/*
 * Turns text into ints, finite doubles and calendar times, accepting a text only when all of it
 * fits. The number parsers rest on std::from_chars, so the locale plays no part and leading blanks
 * are refused. parseClockTime checks the shape with readFields, then the calendar, and writes its
 * result only after every check has passed.
 */
#include "app/host/host_numbers.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>

namespace quillow::host {
namespace {

// from_chars takes no '+'; one is allowed in front of digits, never before a '-'.
const char* skipPlus(const char* begin, const char* end) {
  // "+5" is read from the 5, while "+-5" keeps its plus and is then refused by from_chars. A lone
  // "+" leaves an empty range, which the callers refuse.
  if (begin != end && *begin == '+' && !(begin + 1 != end && begin[1] == '-')) return begin + 1;
  return begin;
}

// Reads the fields of "D..D<sep>DD<sep>DD" with the widths given; false when
// any character is not where the form puts it.
bool readFields(const std::string& text, char separator, int firstWidth, int (&fields)[3]) {
  const std::size_t width = static_cast<std::size_t>(firstWidth) + 6;
  if (text.size() != width) return false;
  // With a first width of 4, "2026-03-10" has 10 characters and fields at 0, 5 and 8.
  const std::size_t starts[3] = {0, static_cast<std::size_t>(firstWidth) + 1, static_cast<std::size_t>(firstWidth) + 4};
  const std::size_t lengths[3] = {static_cast<std::size_t>(firstWidth), 2, 2};
  if (text[starts[1] - 1] != separator || text[starts[2] - 1] != separator) return false;
  for (int i = 0; i < 3; ++i) {
    const char* begin = text.data() + starts[i];
    const char* end = begin + lengths[i];
    // from_chars would accept a minus sign, so digits are checked first.
    for (const char* p = begin; p != end; ++p)
      if (*p < '0' || *p > '9') return false;
    if (std::from_chars(begin, end, fields[i]).ptr != end) return false;
  }
  return true;
}

}  // namespace

std::string parseClockTime(const std::string& text, ClockTime& time) {
  std::istringstream in(text);
  std::string date, clock, more;
  in >> date >> clock >> more;
  int d[3] = {}, t[3] = {};
  if (!more.empty() || !readFields(date, '-', 4, d) || !readFields(clock, ':', 2, t))
    return "'" + text + "' is not a time " + kClockForm;
  // Building the date does not validate it; ok() does. 2026-13-01 gets the month message,
  // 2026-02-30 the calendar one.
  const std::chrono::year_month_day day{std::chrono::year(d[0]), std::chrono::month(static_cast<unsigned>(d[1])),
                                        std::chrono::day(static_cast<unsigned>(d[2]))};
  if (d[0] < 1970) return "'" + text + "': the clock starts in 1970";
  if (!day.month().ok()) return "'" + text + "': there is no month " + std::to_string(d[1]);
  if (!day.ok()) return "'" + text + "': " + date + " is no day of the calendar";
  if (t[0] > 23) return "'" + text + "': the hour runs from 00 to 23";
  if (t[1] > 59) return "'" + text + "': the minute runs from 00 to 59";
  if (t[2] > 59) return "'" + text + "': the second runs from 00 to 59";
  time = ClockTime{d[0], d[1], d[2], t[0], t[1], t[2]};
  return {};
}

std::optional<int> parseInt(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  begin = skipPlus(begin, end);
  int value = 0;
  const auto result = std::from_chars(begin, end, value);
  // The end test refuses "12a", the error code a value out of range.
  if (begin == end || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  begin = skipPlus(begin, end);
  double value = 0;
  // The fixed format stops at an exponent, so "1e5" is refused; isfinite drops "inf" and "nan",
  // which from_chars reads.
  const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (begin == end || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace quillow::host
