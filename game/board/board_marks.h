// The removal marks the board's searches and effects put on bubbles before the
// removal takes them off: the mark types and how each turns into a delay.
#pragma once

#include <cstdint>
#include <initializer_list>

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

// The mark types a board times in seconds (its area marks); every other type counts waves.
class AreaMarks {
 public:
  constexpr AreaMarks(std::initializer_list<BubbleMarkTypes> types) {
    for (const BubbleMarkTypes type : types) bits_ |= bit(type);
  }
  constexpr bool contains(std::int32_t type) const { return (bits_ & bit(type)) != 0; }

 private:
  static constexpr std::uint32_t bit(std::int32_t type) {
    return type >= 0 && type < 32 ? std::uint32_t{1} << static_cast<unsigned>(type) : 0;
  }
  std::uint32_t bits_ = 0;
};
// The play board's area marks: every marker's type.
inline constexpr AreaMarks kPlayAreaMarks{
    MarkArea,         MarkKind7Area,       MarkPropArea, MarkRainbowArea, MarkSpecialBallArea,
    MarkCauldronArea, MarkIceBallShotArea, MarkBroomArea};
// The editor's markers time only these in seconds; the rest count waves there.
inline constexpr AreaMarks kEditorAreaMarks{MarkArea, MarkKind7Area, MarkPropArea, MarkSpecialBallArea};
// True for the types whose markDelay is a delay in seconds on the play board.
bool isAreaMark(std::int32_t type);
// Seconds a group wave takes in a removal: 0.2 s less 0.03 s per wave of the
// largest mark, never below 0.05 s; a steady 0.1 s while cone blasters are on the board.
float removalWaveUnit(int largestWave, bool coneBlasters);
// The removal waits half its longest time and this much more for the drop pass, then as much again and this
// for the turn; new groups among recoloured cells are looked for this long after that.
inline constexpr float kRemovalDropAfter = 0.16666667f;
inline constexpr float kRemovalTurnAfter = 0.25f;
inline constexpr float kRemovalRematchAfter = 0.41666666f;
// Seconds until a marked bubble goes: its markDelay for the board's area types, else markDelay waves of waveStep.
float markRemovalDelay(std::int32_t type, float markDelay, float waveStep, const AreaMarks& areas = kPlayAreaMarks);
