/*
 * Reads the stage table by offset plus index and walks its costs to see how many stages the
 * tickets buy.
 */
#include "game/events/timed/monkey_run_level_cost.h"

#include <algorithm>
#include <cstddef>

namespace {

std::size_t indexOf(int stage) {
  return static_cast<std::size_t>(std::clamp(stage, 1, MonkeyRunLevelCost::kStages) - 1);
}

}  // namespace

int MonkeyRunLevelCost::barPercentOf(int stage) { return table[kBarEntry + indexOf(stage)]; }

int MonkeyRunLevelCost::movesOf(int stage) {
  return stage >= 1 && stage <= kStages ? table[kMovesEntry + indexOf(stage)] : kMovesOutside;
}

int MonkeyRunLevelCost::costOf(int stage) { return stage > kStages ? kCostAbove : table[kCostEntry + indexOf(stage)]; }

// With stage 7 and 100 tickets, 38 and 38 are paid and 24 remain; stage 1 costs 30, so the result
// is 2 stages, 24 left, cost 30. The loop ends because every cost is above 0.
RaceProgress MonkeyRunLevelCost::progressFrom(int stage, int tickets) {
  RaceProgress progress;
  int n = std::max(0, tickets);
  int cyclic = stage > kStages ? 0 : static_cast<int>(indexOf(stage));
  for (;;) {
    const int cost = table[kCostEntry + static_cast<std::size_t>(cyclic)];
    if (n < cost) {
      progress.left = n;
      progress.cost = cost;
      return progress;
    }
    ++progress.stages;
    n -= cost;
    cyclic = (cyclic + 1) % kStages;
  }
}
