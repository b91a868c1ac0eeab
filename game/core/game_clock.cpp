/*
 * Turns the engine's local time into the 32-bit seconds the game stores, into day and month
 * numbers that compare in order, and into countdown texts. Each getter reads the engine clock
 * again, so values from two separate calls can fall on either side of a minute or midnight. The
 * formatters read no clock and work only on the seconds passed in.
 */
#include "game/core/game_clock.h"

#include <cstdio>

#include "engine/system/calendar.h"
#include "engine/system/clock.h"

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr std::uint32_t kSecondsPerGameYear = 366 * kSecondsPerDay;  // 31,622,400
// 2^32 - 100 x 31,622,400: adding it to the years since 1900 counts the years from 2000.
constexpr std::uint32_t kYear2000Offset = 1132727296u;

// Countdown texts never show a negative time.
int nonNegative(int seconds) { return seconds < 0 ? 0 : seconds; }

}  // namespace

std::int32_t getNowSecs() {
  const engine::LocalTime t = engine::Clock::localTime();
  // Unsigned arithmetic wraps as the stored values expect; the final conversion is modular.
  const std::uint32_t yearsSince1900 = static_cast<std::uint32_t>(t.year - 1900);
  // Local 1 January 2000, 00:00:00 gives 100 x 31,622,400 + 1,132,727,296 = 2^32, which wraps to
  // 0; the start of 2026 gives 26 x 31,622,400 = 822,182,400. A common year fills 365 of its 366
  // days, so the value skips a day at the next New Year.
  const std::uint32_t value = yearsSince1900 * kSecondsPerGameYear + kYear2000Offset +
                              static_cast<std::uint32_t>(t.yearDay) * kSecondsPerDay +
                              static_cast<std::uint32_t>(t.hour) * 3600u + static_cast<std::uint32_t>(t.minute) * 60u +
                              static_cast<std::uint32_t>(t.second);
  return static_cast<std::int32_t>(value);
}

int getYear() { return engine::Clock::localTime().year; }
int getMonth() { return engine::Clock::localTime().month; }
int getDayOfMonth() { return engine::Clock::localTime().day; }
int getDayOfYear() { return engine::Clock::localTime().yearDay; }
int getHour() { return engine::Clock::localTime().hour; }
int getMinute() { return engine::Clock::localTime().minute; }
int getSec() { return engine::Clock::localTime().second; }

int getDaysInMonth() {
  // One reading supplies both year and month, so they belong to the same moment.
  const engine::LocalTime t = engine::Clock::localTime();
  return engine::calendar::daysInMonth(t.year, t.month);
}

int getLocalDayNumber() {
  const engine::LocalTime t = engine::Clock::localTime();
  return engine::calendar::dayNumber(t.year, t.month, t.day);
}

int getMonthNumber() {
  const engine::LocalTime t = engine::Clock::localTime();
  // December 2025 gives 24,311 and January 2026 gives 24,312.
  return t.year * 12 + (t.month - 1);
}

std::string formatCountdown(int seconds) {
  seconds = nonNegative(seconds);
  char text[40];
  const int days = seconds / 86400;
  const int hours = seconds % 86400 / 3600;
  const int minutes = seconds % 3600 / 60;
  const int secs = seconds % 60;
  if (days > 0)
    std::snprintf(text, sizeof text, "%dd %02d:%02d:%02d", days, hours, minutes, secs);
  else
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
  return text;
}

std::string formatCountdownShort(int seconds) {
  // 90,000 seconds leave 3,600 and show "01:00:00"; exactly one day leaves 0 and shows "00:00".
  const int timeOfDay = nonNegative(seconds) % 86400;
  char text[16];
  if (timeOfDay < 3600)
    std::snprintf(text, sizeof text, "%02d:%02d", timeOfDay / 60, timeOfDay % 60);
  else
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", timeOfDay / 3600, timeOfDay % 3600 / 60, timeOfDay % 60);
  return text;
}
