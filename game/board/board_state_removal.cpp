// The removal's timing over the grid: the wave step from the largest mark, each
// marked bubble's delay by its mark type, and how long its own effect lasts.
#include <algorithm>

#include "game/board/board_marks.h"
#include "game/board/board_state.h"
#include "game/bubbles/bubble.h"

namespace {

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
  int largestWave = 0;
  for (const BubbleRow& row : grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble) largestWave = std::max(largestWave, static_cast<int>(bubble->markDelay));
  return removalWaveUnit(largestWave, kindsOnBoard[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] != 0);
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
