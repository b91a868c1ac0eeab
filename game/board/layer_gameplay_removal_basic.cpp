// The least removal the searches and drops rely on until the shot's removal
// comes: every marked bubble leaves after its delay and an empty bubble takes its cell.
#include <algorithm>

#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"

namespace {
// A removed node stays this long after it hides, for its pop effect.
constexpr float kRemovalLinger = 0.41666666f;
// The wave step: 0.2 s less 0.03 s per wave of the longest group, never below 0.05 s; 0.1 s with cone blasters.
constexpr float kWaveStepBase = 0.2f;
constexpr float kWaveStepPerWave = 0.03f;
constexpr float kWaveStepMin = 0.05f;
constexpr float kConeWaveStep = 0.1f;
}  // namespace

float LayerGameplay::removeMarkedBubbles(bool /*finishTurn*/) {
  int longestWave = 0;
  for (const BubbleRow& row : grid)
    for (const engine::RefPtr<Bubble>& bubble : row)
      if (bubble) longestWave = std::max(longestWave, static_cast<int>(bubble->markDelay));
  const float step = kindsOnBoard[static_cast<std::size_t>(BubbleTypes::ConeBlaster)] != 0
                         ? kConeWaveStep
                         : std::max(kWaveStepBase - kWaveStepPerWave * static_cast<float>(longestWave), kWaveStepMin);
  float total = 0;
  bool removedAny = false;
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->markDelay < 0) continue;
      const float delay = markRemovalDelay(bubble->markType, bubble->markDelay, step);
      total = std::max(total, delay);
      bubble->column = column;
      bubble->row = row;
      removeBubbleWithEffect(bubble, delay);
      removedAny = true;
    }
  if (removedAny) ++comboCount;
  changedCells.clear();
  return total;
}

void LayerGameplay::removeBubbleWithEffect(Bubble* removed, float delay) {
  if (removed == nullptr) return;
  const engine::RefPtr<Bubble> bubble(removed);
  const PlateIdx cell{bubble->column, bubble->row};
  bubble->markDelay = kUnmarked;
  if (bubbleAt(cell) == bubble.get())
    if (Bubble* empty = Bubble::createFromCodes(0, 0, cell.column, cell.row)) {
      if (bubbleLayer) bubbleLayer->addChild(empty);
      setBubbleAt(cell, empty, false);
    }
  bubble->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Hide::create(),
                                             engine::DelayTime::create(kRemovalLinger), engine::RemoveSelf::create()));
}
