// Removal mark types: which count waves and which count seconds.
#include "game/board/board_marks.h"

#include <algorithm>

bool isAreaMark(std::int32_t type) { return kPlayAreaMarks.contains(type); }

// A largest wave of 3 gives 0.2 - 0.09 = 0.11 s; from 5 on the floor holds.
float removalWaveUnit(int largestWave, bool coneBlasters) {
  constexpr float kStart = 0.2f;
  constexpr float kPerWave = 0.03f;
  constexpr float kFloor = 0.05f;
  constexpr float kConeBlasterUnit = 0.1f;
  if (coneBlasters) return kConeBlasterUnit;
  return std::max(kStart - kPerWave * static_cast<float>(largestWave), kFloor);
}

// With a step of 0.11, a group mark of 3 waits 0.33 s, while an area mark of 3 waits 3 s.
float markRemovalDelay(std::int32_t type, float markDelay, float waveStep, const AreaMarks& areas) {
  return areas.contains(type) ? markDelay : markDelay * waveStep;
}
