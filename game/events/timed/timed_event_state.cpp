/*
 * Reads and writes the stored state of scheduled events: run ends kept as doubles and lists of
 * ints kept as joined text. Damaged values turn into 0 instead of failing, so callers need no
 * error path.
 */
#include "game/events/timed/timed_event_state.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/core/split_string.h"

namespace {

constexpr const char* kListSeparator = "*";

}  // namespace

int readStoredEnd(const char* key) {
  const double stored = getDoubleSetting(key, 0.0);
  // A value that is no time at all (not finite, past what an int holds) reads as never started.
  if (!std::isfinite(stored) || stored >= static_cast<double>(std::numeric_limits<std::int32_t>::max()) + 1.0 ||
      stored <= static_cast<double>(std::numeric_limits<std::int32_t>::min()) - 1.0)
    return 0;
  // The range test above keeps this cast defined. It drops the fraction, so 2147483647.5 still
  // passes and becomes the largest int.
  return static_cast<int>(stored);
}

int loadEventEnd(int& endTime, const char* key) {
  // A missing key caches 0, not -1, so the settings are not read again on later calls.
  if (endTime == -1) endTime = readStoredEnd(key);
  return endTime;
}

int eventSecondsLeft(int& endTime, const char* key, int window) {
  // Subtracted in 64 bits so that extreme ends cannot overflow. With a window of 86401, 86400
  // seconds left counts as running and 86401 does not.
  const std::int64_t left = static_cast<std::int64_t>(loadEventEnd(endTime, key)) - getNowSecs();
  return left > 0 && left < window ? static_cast<int>(left) : -1;
}

int parseStoredInt(const std::string& text) {
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    return 0;
  return static_cast<int>(value);
}

std::vector<int> loadEventList(const char* key, std::size_t length) {
  std::vector<int> list;
  const std::vector<std::string> parts = splitString(getStringSetting(key, ""), kListSeparator, false);
  if (parts.size() >= 2)
    for (const std::string& part : parts) list.push_back(parseStoredInt(part));
  // Only ever lengthens: "3*-4" with length 4 gives 3, -4, 0, 0, while extra stored entries are
  // kept.
  if (list.size() < length) list.resize(length, 0);
  return list;
}

void saveEventList(const char* key, const std::vector<int>& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += kListSeparator;
    text += std::to_string(list[i]);
  }
  setStringSetting(key, text);
}
