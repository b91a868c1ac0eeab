// Whole percentages on whole counts come out exact, where a float factor lost one.
#include "game/core/percent.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The expected value is the exact result cut to a whole number; remarks beside some cases give it
// before the cut.
struct Case {
  int count;
  int percent;
  int expected;
};

TEST(Percent, RaisedByPercentIsExactAndTruncates) {
  const Case cases[] = {
      {100, 5, 105},  {200, 5, 210}, {100, 15, 115}, {100, 35, 135},    {110, 15, 126},  // 126.5
      {130, 35, 175},                                                                    // 175.5
      {7, 10, 7},     {0, 50, 0},    {100, 0, 100},  {1000, 100, 2000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(raisedByPercent(c.count, c.percent), c.expected) << c.count << " +" << c.percent;
}

TEST(Percent, LoweredByPercentIsExactAndTruncates) {
  // The cut applies to the result, not to the reduction: 10 less 35 percent is 6.5 and gives 6,
  // whereas cutting the 3.5 first would give 7.
  const Case cases[] = {
      {20, 10, 18}, {20, 20, 16}, {20, 15, 17}, {20, 50, 10}, {10, 35, 6},  // 6.5
      {20, 100, 0}, {20, 0, 20},  {20, 35, 13},                             // 13
  };
  for (const Case& c : cases)
    EXPECT_EQ(loweredByPercent(c.count, c.percent), c.expected) << c.count << " -" << c.percent;
}

TEST(Percent, ShortenedByPercentFasterIsExactAndTruncates) {
  // Faster by a percentage divides the time: 1800 * 100 / 120 is 1500, not the 1440 that taking
  // off 20 percent would give. At -100 the divisor would be zero, so the count comes back
  // unchanged.
  const Case cases[] = {
      {1800, 10, 1636}, {1800, 20, 1500}, {1800, 50, 1200},   {1800, 15, 1565},  // 1565.2
      {1800, 35, 1333}, {1800, 0, 1800},  {1800, -100, 1800},
  };
  for (const Case& c : cases) EXPECT_EQ(shortenedByPercentFaster(c.count, c.percent), c.expected) << c.percent;
}

TEST(Percent, HugeCountsStayInRange) {
  const int most = std::numeric_limits<int>::max();
  // Doubling the largest int is capped at it, and lowering by -100 percent doubles as well.
  EXPECT_EQ(raisedByPercent(most, 100), most);
  EXPECT_EQ(loweredByPercent(most, -100), most);
  EXPECT_EQ(raisedByPercent(most, 0), most);
}

}  // namespace
