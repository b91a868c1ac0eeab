#include "game/events/timed/monkey_run_level_cost.h"

#include <algorithm>
#include <cstddef>

namespace {

std::size_t indexOf(int stage) { return static_cast<std::size_t>(std::clamp(stage, 1, MonkeyRunLevelCost::kStages) - 1); }

}  // namespace

int MonkeyRunLevelCost::barPercentOf(int stage) { return barPercent[indexOf(stage)]; }

int MonkeyRunLevelCost::movesOf(int stage) {
  return stage >= 1 && stage <= kStages ? moves[indexOf(stage)] : kMovesOutside;
}

int MonkeyRunLevelCost::costOf(int stage) { return stage > kStages ? kCostAbove : ticketCost[indexOf(stage)]; }
