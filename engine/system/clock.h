// The platform clock that everything reads: local time of day with
// microseconds, broken-down local time and the processor clock. It starts at
// the machine's local time; tests and the host set it, and the director moves
// it on by one interval per tick, so calendar rules are testable on any date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct LocalTime {
  int year = 2000;  // e.g. 2026
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;
  int yearDay = 0;  // 0..365, as tm_yday
  int weekDay = 0;  // 0 = Sunday, as tm_wday
};

class Clock final {
 public:
  // Seconds and microseconds of local time since 1970-01-01 00:00:00 local.
  static std::int64_t nowSeconds();
  static int nowMicroseconds();
  static LocalTime localTime();

  // Sets the local time; the date fields are normalised (yearDay and weekDay are derived).
  static void setLocalTime(int year, int month, int day, int hour, int minute, int second, int microsecond = 0);
  // Parses "YYYY-MM-DD HH:MM:SS"; false (and no change) when the text is not such a time.
  static bool setLocalTime(const std::string& text);
  // The date and time fields of such a text (yearDay and weekDay are not filled); nothing when it is not one.
  static std::optional<LocalTime> parseLocalTime(const std::string& text);
  static void setNowSeconds(std::int64_t localSeconds, int microsecond = 0);
  // Moves the clock on; the director calls it once per tick.
  static void advance(double seconds);

  // The processor clock: seconds since the process started, moved only by advance (headless, work is tick time).
  static double processorSeconds();
  // The processor clock back to 0, as when the process starts.
  static void restartProcessor();

  // Back to the machine's local time (and following it only through advance).
  static void resetToSystem();
};

}  // namespace engine
