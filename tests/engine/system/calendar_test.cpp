/*
 * Checks date arithmetic that needs no clock: leap years, month lengths, valid dates, day numbers
 * counted from 1970-01-01 and days of the year counted from 0. The tests share no state and
 * compare results with fixed tables or dates.
 */
#include "engine/system/calendar.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::calendar;

TEST(Calendar, LeapYearsAndTheDaysOfTheirMonths) {
  struct Case {
    int year;
    bool leap;
    int february;
    int days;
  };
  // 1900 and 2100 divide by 100 but not by 400, so they are no leap years; 2000 and 2400 divide by
  // 400 and are.
  const Case cases[] = {
      {2024, true, 29, 366},  {2026, false, 28, 365}, {2000, true, 29, 366},
      {1900, false, 28, 365}, {2100, false, 28, 365}, {2400, true, 29, 366},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(isLeapYear(c.year), c.leap);
    EXPECT_EQ(daysInMonth(c.year, 2), c.february);
    EXPECT_EQ(daysInYear(c.year), c.days);
    int sum = 0;
    // Adding up all twelve months also covers those not checked by name: 2026 has 337 days outside
    // February, plus 28 makes 365.
    for (int month = 1; month <= 12; ++month) sum += daysInMonth(c.year, month);
    EXPECT_EQ(sum, c.days);
  }
  EXPECT_EQ(daysInMonth(2026, 4), 30);
  EXPECT_EQ(daysInMonth(2026, 12), 31);
}

TEST(Calendar, DatesOutsideTheCalendarAreRefused) {
  struct Case {
    int year, month, day;
    bool valid;
  };
  const Case cases[] = {
      {2026, 2, 29, false}, {2024, 2, 29, true}, {2026, 4, 31, false}, {2026, 0, 1, false},
      {2026, 13, 1, false}, {2026, 1, 0, false}, {2026, 12, 31, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(isValidDate(c.year, c.month, c.day), c.valid);
  }
  EXPECT_EQ(daysInMonth(2026, 0), 0);
  EXPECT_EQ(daysInMonth(2026, 13), 0);
}

TEST(Calendar, DayNumbersCountAcrossMonthsAndYears) {
  EXPECT_EQ(dayNumber(1970, 1, 1), 0);
  EXPECT_EQ(dayNumber(1969, 12, 31), -1);
  EXPECT_EQ(dayNumber(2027, 1, 1) - dayNumber(2026, 12, 31), 1);
  EXPECT_EQ(dayNumber(2024, 3, 1) - dayNumber(2024, 2, 28), 2);
  EXPECT_EQ(dayNumber(2027, 3, 10) - dayNumber(2026, 3, 10), 365);
}

TEST(Calendar, TheDayOfTheYearOfADayNumber) {
  struct Case {
    int year, month, day;
    int yearDay;
  };
  // 10 March 2026 is 31 + 28 + 9 = 68, and one more in 2024. The 1969 date has day number -1, so
  // it checks that negative numbers fall into the year before.
  const Case cases[] = {
      {2026, 1, 1, 0},     {2026, 3, 10, 68},   {2024, 3, 10, 69},
      {2024, 12, 31, 365}, {2026, 12, 31, 364}, {1969, 12, 31, 364},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(dayOfYear(dayNumber(c.year, c.month, c.day)), c.yearDay);
  }
}

}  // namespace
