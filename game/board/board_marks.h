// The removal marks the board's searches and effects put on bubbles before the
// removal takes them off: the mark types and how each turns into a delay.
#pragma once

#include <cstdint>

// A bubble is marked while its markDelay is 0 or more; -1 is unmarked.
inline constexpr float kUnmarked = -1.0f;
// A random pick's reservation: no search or effect takes the bubble.
inline constexpr float kReservedMark = -2.0f;

// Group marks count waves, every other type seconds.
enum BubbleMarkTypes : std::int32_t {
  MarkNone = 0,
  MarkGroup = 1,
  MarkArea = 2,
  MarkKind7Area = 5,
  MarkPropArea = 6,
  MarkRainbowArea = 7,
  MarkSpecialBallArea = 8,
  MarkCauldronArea = 12,
  MarkIceBallShotArea = 13,
  MarkBroomArea = 14,
};

// True for the types whose markDelay is a delay in seconds.
bool isAreaMark(std::int32_t type);
// Seconds a group wave takes in a removal: 0.2 s less 0.03 s per wave of the
// largest mark, never below 0.05 s; a steady 0.1 s while cone blasters are on the board.
float removalWaveUnit(int largestWave, bool coneBlasters);
// The removal waits half its longest time and this much more for the drop pass, then as much again and this
// for the turn; new groups among recoloured cells are looked for this long after that.
inline constexpr float kRemovalDropAfter = 0.16666667f;
inline constexpr float kRemovalTurnAfter = 0.25f;
inline constexpr float kRemovalRematchAfter = 0.41666666f;
// Seconds until a marked bubble goes: its markDelay for area types, else markDelay waves of waveStep.
float markRemovalDelay(std::int32_t type, float markDelay, float waveStep);
