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
// Seconds until a marked bubble goes: its markDelay for area types, else markDelay waves of waveStep.
float markRemovalDelay(std::int32_t type, float markDelay, float waveStep);
