// The removal's timing over the grid: the wave step from the largest mark, each
// marked bubble's delay by its mark type, and how long its own effect lasts.
#include <algorithm>

#include "game/board/board_marks.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"

namespace {

// 0.2 s less 0.03 s per wave of the largest mark, never below 0.05 s; boards
// with cone blasters pop at a steady 0.1 s.
constexpr float kWaveStepStart = 0.2f;
constexpr float kWaveStepPerWave = 0.03f;
constexpr float kWaveStepFloor = 0.05f;
constexpr float kConeBlasterWaveStep = 0.1f;
constexpr float kKind7AreaExtra = 1.3333334f;

struct KindExtraTime {
  BubbleTypes kind;
  float seconds;
};
// Kinds whose own effect outlasts their delay: the removal time waits for it.
constexpr KindExtraTime kKindExtraTimes[] = {
    {BubbleTypes::ColourBottle, 1.1666666f}, {BubbleTypes::ColourBurst, 1.1333333f},
    {BubbleTypes::Bubblifier, 1.1333333f},   {BubbleTypes::Paint, 1.25f},
    {BubbleTypes::PaintSplash, 0.83f},       {BubbleTypes::IceBall, 0.66f},
};

}  // namespace

float BoardState::removalWaveStep() const {
  if (kindsOnBoard[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] != 0) return kConeBlasterWaveStep;
  int largestWave = 0;
  for (const BubbleRow& row : grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble) largestWave = std::max(largestWave, static_cast<int>(bubble->markDelay));
  return std::max(kWaveStepStart - kWaveStepPerWave * static_cast<float>(largestWave), kWaveStepFloor);
}

float BoardState::removalDelayOf(const Bubble& bubble, float waveStep) {
  return markRemovalDelay(bubble.markType, bubble.markDelay, waveStep);
}

float BoardState::removalEndOf(const Bubble& bubble, float delay) {
  float end = delay;
  for (const KindExtraTime& extra : kKindExtraTimes)
    if (static_cast<int>(extra.kind) == bubble.kind) end = delay + extra.seconds;
  if (bubble.markType == MarkKind7Area) end = std::max(end, delay + kKind7AreaExtra);
  return end;
}
