/*
 * Keeps one process-wide clock as a count of local seconds, a fraction of a second and a separate
 * processor time, all behind one mutex. The machine's clock is read only at first use and on
 * resetToSystem; between those, time moves only by advance or a set call. Local time is stored as
 * if it were UTC, so gmtime_r and timegm convert it without applying the time zone a second time.
 */
#include "engine/system/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <sys/time.h>

#include "engine/system/calendar.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::int64_t seconds = 0;
  double fraction = 0.0;  // 0 <= fraction < 1
  double processor = 0.0;
};

// The zone's offset is added to the UTC count: 12:00 UTC at two hours east gives the count for
// 14:00.
std::int64_t systemLocalSeconds(int* micro) {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm local{};
  time_t t = tv.tv_sec;
  localtime_r(&t, &local);
  if (micro) *micro = static_cast<int>(tv.tv_usec);
  return static_cast<std::int64_t>(t) + local.tm_gmtoff;
}

// Built once, on first use, and never deleted, so it stays valid while other statics are destroyed
// at exit.
State& state() {
  static State* s = [] {
    auto* st = new State;
    int micro = 0;
    st->seconds = systemLocalSeconds(&micro);
    st->fraction = micro / 1e6;
    return st;
  }();
  return *s;
}

}  // namespace

std::int64_t Clock::nowSeconds() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.seconds;
}

int Clock::nowMicroseconds() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<int>(s.fraction * 1e6);
}

LocalTime Clock::localTime() {
  State& s = state();
  std::int64_t secs;
  int micro;
  {
    // Both parts are copied under one lock, so the microseconds belong to the same second.
    std::lock_guard<std::mutex> lock(s.mutex);
    secs = s.seconds;
    micro = static_cast<int>(s.fraction * 1e6);
  }
  time_t t = static_cast<time_t>(secs);
  std::tm tm{};
  gmtime_r(&t, &tm);
  LocalTime lt;
  lt.year = tm.tm_year + 1900;
  lt.month = tm.tm_mon + 1;
  lt.day = tm.tm_mday;
  lt.hour = tm.tm_hour;
  lt.minute = tm.tm_min;
  lt.second = tm.tm_sec;
  lt.microsecond = micro;
  lt.yearDay = tm.tm_yday;
  lt.weekDay = tm.tm_wday;
  return lt;
}

void Clock::setLocalTime(int year, int month, int day, int hour, int minute, int second, int microsecond) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  setNowSeconds(static_cast<std::int64_t>(timegm(&tm)), microsecond);
}

std::optional<LocalTime> Clock::parseLocalTime(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail;
  // The extra %c catches trailing text: a seventh match, like too few, is refused.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  // A date like 02-30 would silently become a day in March; it is refused instead.
  if (y < 1970 || y > 9999 || !calendar::isValidDate(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
      s > 60)
    return std::nullopt;
  LocalTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

bool Clock::setLocalTime(const std::string& text) {
  const std::optional<LocalTime> t = parseLocalTime(text);
  if (!t) return false;
  // A second of 60 passes the parser and is carried by timegm: 23:59:60 becomes 00:00:00 of the
  // next day.
  setLocalTime(t->year, t->month, t->day, t->hour, t->minute, t->second);
  return true;
}

void Clock::setNowSeconds(std::int64_t localSeconds, int microsecond) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.seconds = localSeconds;
  // Clamping keeps the fraction below 1.
  s.fraction = std::fmin(std::fmax(microsecond, 0), 999999) / 1e6;
}

void Clock::advance(double seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0)) return;
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.processor += seconds;
  // Whole seconds are carried over: 0.75 + 0.5 adds one second and leaves 0.25.
  double total = s.fraction + seconds;
  double whole = std::floor(total);
  s.seconds += static_cast<std::int64_t>(whole);
  s.fraction = total - whole;
}

double Clock::processorSeconds() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.processor;
}

void Clock::restartProcessor() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.processor = 0;
}

void Clock::resetToSystem() {
  int micro = 0;
  std::int64_t secs = systemLocalSeconds(&micro);
  setNowSeconds(secs, micro);
}

}  // namespace engine
