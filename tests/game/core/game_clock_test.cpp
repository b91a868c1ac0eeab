/*
 * Checks the game's seconds count, its calendar getters and its countdown texts. The clock tests
 * set the engine's shared clock first and then read it through the game's free functions, so each
 * reading depends on the last time set. The countdown test only formats numbers and needs no
 * fixture.
 */
#include "game/core/game_clock.h"

#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "tests/support/asset_fixture.h"

namespace {

class GameClock : public AssetFixture {};

TEST_F(GameClock, CountsGameYearsOf366DaysFrom2000) {
  struct Case {
    const char* localTime;
    std::int32_t secs;
  };
  // Every year takes up 366 days, so 2026 starts at 26 * 31622400 = 822182400. 2067 is the last
  // new year that fits a signed 32-bit count, as 68 * 31622400 passes 2147483647.
  const Case cases[] = {
      {"2000-01-01 00:00:00", 0},
      {"2000-01-01 00:00:01", 1},
      {"2000-12-31 23:59:59", 365 * 86400 + 86399},  // a leap year reaches day 365
      {"2001-01-01 00:00:00", 31622400},
      {"2025-12-31 23:59:59", 822095999},
      {"2026-01-01 00:00:00", 822182400},
      {"2067-01-01 00:00:00", 67 * 31622400},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Clock::setLocalTime(c.localTime));
    EXPECT_EQ(getNowSecs(), c.secs) << c.localTime;
  }
}

TEST_F(GameClock, SkipsOneDayAtTheEndOfA365DayYear) {
  engine::Clock::setLocalTime(2025, 12, 31, 0, 0, 0);
  const std::int32_t lastDay = getNowSecs();
  engine::Clock::setLocalTime(2026, 1, 1, 0, 0, 0);
  // 2025 fills days 0 to 364 of its 366, so the step into 2026 also jumps over the empty day 365:
  // two days of seconds for one calendar day.
  EXPECT_EQ(getNowSecs() - lastDay, 172800);

  engine::Clock::setLocalTime(2025, 12, 31, 23, 59, 59);
  const std::int32_t before = getNowSecs();
  engine::Clock::advance(1.0);
  EXPECT_EQ(getNowSecs() - before, 86401);
}

TEST_F(GameClock, GrowsBySecondsAcrossMidnightWithinAYear) {
  engine::Clock::setLocalTime(2026, 6, 30, 23, 59, 58);
  const std::int32_t start = getNowSecs();
  engine::Clock::advance(3.5);  // 00:00:01.5 on 1 July
  EXPECT_EQ(getNowSecs() - start, 3);
}

TEST_F(GameClock, CalendarGettersReadTheLocalTime) {
  engine::Clock::setLocalTime(2024, 12, 31, 23, 58, 7);
  EXPECT_EQ(getYear(), 2024);
  EXPECT_EQ(getMonth(), 12);
  EXPECT_EQ(getDayOfMonth(), 31);
  // Counted from 0, unlike the month and the day of the month.
  EXPECT_EQ(getDayOfYear(), 365);
  EXPECT_EQ(getHour(), 23);
  EXPECT_EQ(getMinute(), 58);
  EXPECT_EQ(getSec(), 7);
}

TEST_F(GameClock, DaysInMonthFollowTheLeapRule) {
  struct Case {
    int year, month, days;
  };
  const Case cases[] = {{2000, 2, 29}, {2100, 2, 28}, {2024, 2, 29}, {2026, 2, 28}, {2026, 1, 31},
                        {2026, 4, 30}, {2026, 7, 31}, {2026, 8, 31}, {2026, 9, 30}, {2026, 12, 31}};
  for (const Case& c : cases) {
    engine::Clock::setLocalTime(c.year, c.month, 10, 8, 0, 0);
    EXPECT_EQ(getDaysInMonth(), c.days) << c.year << "-" << c.month;
  }
}

TEST(CountdownText, WritesDaysAndTwoDigitFields) {
  struct Case {
    int seconds;
    const char* full;
    const char* shortForm;
  };
  // The short form drops the days, and the hours too when they are zero, so 86400 gives "00:00".
  // Negative input reads as zero.
  const Case cases[] = {
      {90061, "1d 01:01:01", "01:01:01"}, {59, "00:00:59", "00:59"},
      {86400, "1d 00:00:00", "00:00"},    {3661, "01:01:01", "01:01:01"},
      {3599, "00:59:59", "59:59"},        {3600, "01:00:00", "01:00:00"},
      {0, "00:00:00", "00:00"},           {2 * 86400 + 36000, "2d 10:00:00", "10:00:00"},
      {-5, "00:00:00", "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatCountdown(c.seconds), c.full) << c.seconds;
    EXPECT_EQ(formatCountdownShort(c.seconds), c.shortForm) << c.seconds;
  }
}

}  // namespace
