// The stored state every scheduled event and sale shares: the end of its run,
// cached from a double key, the seconds left inside the run's window, and a
// config list of signed ints stored as one "*"-joined string. The events keep
// their own statics; these functions hold the rules they have in common.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One second more than the run's length: a stored end further ahead reads as not running.
inline constexpr int kOneDayRunWindow = 86401;
inline constexpr int kTwoDayRunWindow = 172801;
inline constexpr int kThreeDayRunWindow = 259201;
inline constexpr int kFiveDayRunWindow = 432001;

// The run's end on the game clock: endTime when already read (not -1), else the
// double at key truncated, cached in endTime. A missing or unusable value reads 0.
int loadEventEnd(int& endTime, const char* key);
// The stored end time of a key without touching a cache: 0 when missing or unusable.
int readStoredEnd(const char* key);
// end − now while 0 < end − now < window, else -1.
int eventSecondsLeft(int& endTime, const char* key, int window);

// A stored whole number the way the lists read it: the leading decimal, 0 when
// there is none or it does not fit an int.
int parseStoredInt(const std::string& text);
// The list at key: split at "*", read only when that gives two or more parts
// (a lone value is ignored), then padded with 0 to at least `length` entries.
std::vector<int> loadEventList(const char* key, std::size_t length);
// Every entry as a signed decimal joined by "*", stored under key.
void saveEventList(const char* key, const std::vector<int>& list);

// The static state of a scheduled sale: its end, its clock and its stored list.
// Each sale derives from it and adds its own reset and accessors.
template <const char* EndKey, const char* ConfigKey, int RunWindow, std::size_t ConfigLength>
class TimedSaleState {
 public:
  static constexpr std::size_t kConfigLength = ConfigLength;

  // Seconds until the sale ends, inside the run's window; -1 while it does not run.
  static int getSecondsLeft() { return eventSecondsLeft(endTime, EndKey, RunWindow); }
  static void loadConfigs() { configs = loadEventList(ConfigKey, ConfigLength); }
  static void saveConfigs() { saveEventList(ConfigKey, configs); }
  // Every operation on the list loads it first when it is empty.
  static std::vector<int>& loadedConfigs() {
    if (configs.empty()) loadConfigs();
    return configs;
  }

  // The run's end, -1 until read; the scheduler sets it when it starts the sale.
  static inline int endTime = -1;
  // The stored list, loaded by the first operation that finds it empty.
  static inline std::vector<int> configs;
};
