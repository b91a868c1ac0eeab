#include "app/host/host_numbers.h"

#include <charconv>
#include <cmath>

namespace quillow::host {
namespace {

// from_chars takes no '+'; one is allowed in front of digits, never before a '-'.
const char* skipPlus(const char* begin, const char* end) {
  if (begin != end && *begin == '+' && !(begin + 1 != end && begin[1] == '-')) return begin + 1;
  return begin;
}

}  // namespace

std::optional<int> parseInt(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  begin = skipPlus(begin, end);
  int value = 0;
  const auto result = std::from_chars(begin, end, value);
  if (begin == end || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  begin = skipPlus(begin, end);
  double value = 0;
  const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (begin == end || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace quillow::host
