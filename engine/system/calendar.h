// The Gregorian calendar rules, in one place: leap years, the days of a month
// and of a year, and a date as a count of days. Everything that needs them (the
// clock's parser, the game clock, the daily reward's days) asks here.
#pragma once

#include <chrono>

namespace engine::calendar {

constexpr bool isLeapYear(int year) { return std::chrono::year{year}.is_leap(); }

// Days of a month 1..12 of a year; 0 for a month that is none.
constexpr int daysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

constexpr int daysInYear(int year) { return isLeapYear(year) ? 366 : 365; }

// Whether year-month-day is a day of the calendar.
constexpr bool isValidDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Days from 1 January 1970 to the date (negative before it), so that two dates
// compare and subtract as days. The date must be valid.
constexpr int dayNumber(int year, int month, int day) {
  const std::chrono::sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                   std::chrono::day{static_cast<unsigned>(day)}};
  return static_cast<int>(days.time_since_epoch().count());
}

// The day of its year (0 for 1 January) of a day number.
constexpr int dayOfYear(int dayNumber) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayNumber}}};
  return dayNumber - engine::calendar::dayNumber(static_cast<int>(date.year()), 1, 1);
}

}  // namespace engine::calendar
