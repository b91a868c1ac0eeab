/*
 * Prepares the text for std::from_chars, which ignores the locale, and accepts the result only
 * when nothing is left over; wholeNumberOr adds the logged fallback.
 */
#include "game/core/number_text.h"

#include <charconv>
#include <string>

#include "engine/system/log.h"

std::optional<double> parseWholeNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // fails, as does a lone "+".
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" parses as 12 but stops before the p, so it is refused; a number out of double's range
  // is refused through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

double wholeNumberOr(std::string_view text, double fallback, const char* what) {
  if (const std::optional<double> value = parseWholeNumber(text)) return *value;
  ENGINE_LOG_WARN("%s: '%s' is not a number; %g is used", what, std::string(text).c_str(), fallback);
  return fallback;
}
