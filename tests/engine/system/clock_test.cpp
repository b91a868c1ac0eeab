/*
 * Checks the game clock, which can be set by text or numbers, read broken down into fields and
 * advanced by fractions of a second, next to a separate processor time. The clock is static state
 * shared by the tests, so the fixture hands it back to the system time after each one. Tests set a
 * known time before they read or move it, so their results do not depend on when they run.
 */
#include "engine/system/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Clock;

class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override { Clock::resetToSystem(); }
};

TEST_F(ClockTest, BrokenDownTimeOfSetDates) {
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second, yearDay, weekDay;
  };
  // The day of the year counts from 0 and the weekday from Sunday as 0. 29 February 2024 is 31 +
  // 28 = 59, and 1 March is 60 in that leap year but 59 in 2025. The 2038 row lies, read as UTC,
  // one second past what a signed 32-bit count of seconds since 1970 can hold.
  const std::vector<Case> cases = {
      {"2026-01-01 00:00:00", 2026, 1, 1, 0, 0, 0, 0, 4},
      {"2024-02-29 12:30:45", 2024, 2, 29, 12, 30, 45, 59, 4},
      {"2024-03-01 00:00:00", 2024, 3, 1, 0, 0, 0, 60, 5},
      {"2025-03-01 00:00:00", 2025, 3, 1, 0, 0, 0, 59, 6},
      {"2024-12-31 23:59:59", 2024, 12, 31, 23, 59, 59, 365, 2},
      {"2000-01-01 00:00:00", 2000, 1, 1, 0, 0, 0, 0, 6},
      {"2038-01-19 03:14:08", 2038, 1, 19, 3, 14, 8, 18, 2},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Clock::setLocalTime(c.text)) << c.text;
    const engine::LocalTime t = Clock::localTime();
    EXPECT_EQ(t.year, c.year) << c.text;
    EXPECT_EQ(t.month, c.month) << c.text;
    EXPECT_EQ(t.day, c.day) << c.text;
    EXPECT_EQ(t.hour, c.hour) << c.text;
    EXPECT_EQ(t.minute, c.minute) << c.text;
    EXPECT_EQ(t.second, c.second) << c.text;
    EXPECT_EQ(t.yearDay, c.yearDay) << c.text;
    EXPECT_EQ(t.weekDay, c.weekDay) << c.text;
    EXPECT_EQ(t.microsecond, 0) << c.text;
  }
}

TEST_F(ClockTest, TextThatIsNotATimeLeavesTheClockAlone) {
  ASSERT_TRUE(Clock::setLocalTime("2026-05-05 05:05:05"));
  const std::int64_t before = Clock::nowSeconds();
  const std::vector<std::string> bad = {
      "",
      "tomorrow",
      "2026-05-05",
      "2026-05-05 05:05",
      "2026-05-05 05:05:05x",
      "2026-05-05T05:05:05",
      "2026-13-01 00:00:00",
      "2026-00-10 00:00:00",
      "2026-02-29 00:00:00",
      "2024-02-30 00:00:00",
      "2026-04-31 00:00:00",
      "2026-01-32 00:00:00",
      "2026-01-01 24:00:00",
      "2026-01-01 00:60:00",
      "2026-01-01 00:00:61",
      "1969-12-31 23:59:59",
      "99999-01-01 00:00:00",
  };
  for (const std::string& text : bad) {
    EXPECT_FALSE(Clock::parseLocalTime(text).has_value()) << text;
    EXPECT_FALSE(Clock::setLocalTime(text)) << text;
    EXPECT_EQ(Clock::nowSeconds(), before) << text;
  }
}

TEST_F(ClockTest, ParsingATimeDoesNotSetIt) {
  ASSERT_TRUE(Clock::setLocalTime("2026-05-05 05:05:05"));
  const auto parsed = Clock::parseLocalTime("2030-12-24 18:30:15");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->year, 2030);
  EXPECT_EQ(parsed->month, 12);
  EXPECT_EQ(parsed->day, 24);
  EXPECT_EQ(parsed->hour, 18);
  EXPECT_EQ(parsed->minute, 30);
  EXPECT_EQ(parsed->second, 15);
  EXPECT_EQ(Clock::localTime().year, 2026);
}

TEST_F(ClockTest, AdvanceCarriesFractionsAcrossMidnightAndTheYear) {
  Clock::setLocalTime(2025, 12, 31, 23, 59, 59, 500000);
  // 0.5 + 0.25 stays within the second; the next 0.25 completes it and carries through to the new
  // year. Quarters are exact in binary, so exact comparison works.
  Clock::advance(0.25);
  EXPECT_EQ(Clock::nowMicroseconds(), 750000);
  Clock::advance(0.25);
  const engine::LocalTime t = Clock::localTime();
  EXPECT_EQ(t.year, 2026);
  EXPECT_EQ(t.yearDay, 0);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.microsecond, 0);
}

TEST_F(ClockTest, SixtyTicksMoveOneSecondAndBackwardStepsAreIgnored) {
  ASSERT_TRUE(Clock::setLocalTime("2026-03-01 10:00:00"));
  const std::int64_t start = Clock::nowSeconds();
  const double processorStart = Clock::processorSeconds();
  const float tick = 1.0f / 60.0f;
  // The clock has to carry fractions finer than a microsecond. Rounding each tick to 16667 would
  // end 20 microseconds past the second, and cutting it to 16666 would stop 40 short of it.
  for (int i = 0; i < 60; ++i) Clock::advance(tick);
  EXPECT_EQ(Clock::nowSeconds(), start + 1);
  EXPECT_LT(Clock::nowMicroseconds(), 10);
  Clock::advance(-5.0);
  Clock::advance(0.0);
  EXPECT_EQ(Clock::nowSeconds(), start + 1);
  EXPECT_NEAR(Clock::processorSeconds() - processorStart, 1.0, 1e-5);
  Clock::restartProcessor();
  EXPECT_EQ(Clock::processorSeconds(), 0.0);
  EXPECT_EQ(Clock::nowSeconds(), start + 1) << "the time of day stays";
}

TEST_F(ClockTest, SetNowSecondsKeepsMicrosecondsInRange) {
  // Microseconds outside 0 to 999999 are clamped, not carried over: 2000000 becomes 999999 and the
  // seconds stay at 1000.
  Clock::setNowSeconds(1000, 2000000);
  EXPECT_EQ(Clock::nowSeconds(), 1000);
  EXPECT_EQ(Clock::nowMicroseconds(), 999999);
  Clock::setNowSeconds(1000, -4);
  EXPECT_EQ(Clock::nowMicroseconds(), 0);
}

}  // namespace
