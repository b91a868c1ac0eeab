// Whole-text number parsing for the host's options and script lines.
#pragma once

#include <optional>
#include <string>

namespace quillow::host {

// The int that the whole text spells (optional sign, decimal digits); nothing otherwise or out of range.
std::optional<int> parseInt(const std::string& text);
// The finite number that the whole text spells; nothing otherwise.
std::optional<double> parseNumber(const std::string& text);

// A local time as --clock and a script's clock line give it.
struct ClockTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// Reads "YYYY-MM-DD HH:MM:SS" (the two parts apart by blanks; four digits for
// the year from 1970, two for every other field) into `time`. Empty when it is
// such a time of the calendar; otherwise why it is not.
std::string parseClockTime(const std::string& text, ClockTime& time);
// The form parseClockTime reads, for messages.
inline constexpr const char* kClockForm = "YYYY-MM-DD HH:MM:SS, like \"2026-03-10 12:00:00\"";

}  // namespace quillow::host
