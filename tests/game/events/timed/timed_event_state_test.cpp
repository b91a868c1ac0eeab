/*
 * Exercises the helpers that timed events share for keeping an end time and a '*'-separated number
 * list in the settings store. The end time lives in an int owned by the caller: -1 means not yet
 * read, and the first question about the seconds left fills it from the store. Lists take the
 * opposite path to and from text, with no cache in between. Each test writes a raw setting and
 * then checks what the helpers make of it.
 */
#include "game/events/timed/timed_event_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr const char* kEndKey = "test_endtime";
constexpr const char* kListKey = "test_config";

class TimedEventState : public quillow::test::EngineFixture {};

TEST_F(TimedEventState, EndIsReadOnceAndCachedUntilSet) {
  int endTime = -1;
  setDoubleSetting(kEndKey, getNowSecs() + 500.75);
  // The stored 500.75 is cut to whole seconds, and the call writes the result back into endTime.
  EXPECT_EQ(eventSecondsLeft(endTime, kEndKey, kOneDayRunWindow), 500);
  EXPECT_EQ(endTime, getNowSecs() + 500);
  // Later store writes are not seen: the cache holds until someone sets it.
  setDoubleSetting(kEndKey, getNowSecs() + 9000.0);
  EXPECT_EQ(eventSecondsLeft(endTime, kEndKey, kOneDayRunWindow), 500);
  endTime = getNowSecs() + 42;
  EXPECT_EQ(eventSecondsLeft(endTime, kEndKey, kOneDayRunWindow), 42);
}

// The window includes its upper bound but not 0: 86400 s ahead counts as running, 86401 s does
// not, although that end still lies in the future.
TEST_F(TimedEventState, SecondsLeftOnlyInsideTheRunWindow) {
  struct Case {
    int ahead;
    int window;
    int left;
  };
  const Case cases[] = {
      {86400, kOneDayRunWindow, 86400}, {86401, kOneDayRunWindow, -1}, {1, kOneDayRunWindow, 1},
      {0, kOneDayRunWindow, -1},        {-5, kOneDayRunWindow, -1},    {172800, kTwoDayRunWindow, 172800},
      {172801, kTwoDayRunWindow, -1},
  };
  for (const Case& c : cases) {
    int endTime = getNowSecs() + c.ahead;
    EXPECT_EQ(eventSecondsLeft(endTime, kEndKey, c.window), c.left) << c.ahead;
  }
}

// Converting NaN or a double beyond int's range to int is undefined in C++, so such values must be
// sorted out before the cast.
TEST_F(TimedEventState, UnusableStoredEndsReadAsNeverStarted) {
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300,
                           -1e300};
  for (double value : values) {
    setDoubleSetting(kEndKey, value);
    EXPECT_EQ(readStoredEnd(kEndKey), 0) << value;
  }
  setStringSetting(kEndKey, "soon");
  EXPECT_EQ(readStoredEnd(kEndKey), 0);
  // A missing key leaves 0 in the cache, not -1, so "read and nothing there" differs from "not yet
  // read".
  int endTime = -1;
  EXPECT_EQ(eventSecondsLeft(endTime, "missing_endtime", kOneDayRunWindow), -1);
  EXPECT_EQ(endTime, 0);
}

// The length is a minimum: short lists are filled with zeros, while five entries stay five when
// three are asked for. A text without a separator, such as "7", gives zeros alone. An empty part,
// a word or a number too large for int reads as 0, but "-4y" keeps its leading -4.
TEST_F(TimedEventState, ListsParseOnlyFromTwoPartsAndArePadded) {
  struct Case {
    const char* stored;
    std::size_t length;
    std::vector<int> entries;
  };
  const Case cases[] = {
      {"", 4, {0, 0, 0, 0}},
      {"7", 4, {0, 0, 0, 0}},
      {"1**3", 4, {1, 0, 3, 0}},
      {"10*1*8", 9, {10, 1, 8, 0, 0, 0, 0, 0, 0}},
      {"1*-1", 3, {1, -1, 0}},
      {"1*2*3*4*5", 3, {1, 2, 3, 4, 5}},
      {"x*99999999999*-4y", 3, {0, 0, -4}},
  };
  for (const Case& c : cases) {
    setStringSetting(kListKey, c.stored);
    EXPECT_EQ(loadEventList(kListKey, c.length), c.entries) << c.stored;
  }
}

TEST_F(TimedEventState, ListsAreStoredWhole) {
  saveEventList(kListKey, {-1, 0, 12, 3});
  EXPECT_EQ(getStringSetting(kListKey, "?"), "-1*0*12*3");
  saveEventList(kListKey, {5});
  EXPECT_EQ(getStringSetting(kListKey, "?"), "5");
}

}  // namespace
