#include "game/events/timed/layer_magic_pair.h"

#include <algorithm>
#include <cstdint>

#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/events/timed/monkey_run_level_cost.h"
#include "game/events/timed/timed_event_state.h"
#include "game/level/level_store.h"

namespace {

constexpr int kStartingTickets = 30;

}  // namespace

int LayerMagicPair::getSecondsLeft() { return eventSecondsLeft(endTime, kMagicPairEndKey, kTwoDayRunWindow); }

int LayerMagicPair::getTickets() { return std::max(0, getIntSetting(kMagicPairTicketsKey, kStartingTickets)); }

void LayerMagicPair::addTickets(int n) {
  const std::int64_t sum = static_cast<std::int64_t>(getTickets()) + n;
  setIntSetting(kMagicPairTicketsKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
}

int LayerMagicPair::getStage() { return std::max(1, getIntSetting(kMagicPairStageKey, 1)); }

int LayerMagicPair::getStageCost() { return MonkeyRunLevelCost::costOf(getStage()); }

bool LayerMagicPair::hasEnoughTickets() { return getTickets() >= getStageCost(); }

bool LayerMagicPair::isStageFinished() { return getIntSetting(kMagicPairFinishKey, 0) == 1; }

void LayerMagicPair::setStageFinished(bool finished) { setIntSetting(kMagicPairFinishKey, finished ? 1 : 0); }

bool LayerMagicPair::isActive() {
  if (LevelStore::getCurrentLevel() <= kFirstLevel - 1) return false;
  const std::int64_t end = readStoredEnd(kMagicPairEndKey);
  const std::int64_t now = getNowSecs();
  return end >= now && end < now + kTwoDayRunWindow;
}

MagicPairProgress LayerMagicPair::computeStageProgress() {
  int n = getTickets();
  MagicPairProgress progress;
  const auto& costs = MonkeyRunLevelCost::ticketCost;
  // Past stage 8 the costs run round again from stage 1's.
  const int stage = getStage();
  int cyclic = stage > MonkeyRunLevelCost::kStages ? 0 : stage - 1;
  for (;;) {
    const int cost = costs[static_cast<std::size_t>(cyclic)];
    if (n < cost) {
      progress.left = n;
      progress.cost = cost;
      return progress;
    }
    ++progress.stages;
    n -= cost;
    cyclic = (cyclic + 1) % MonkeyRunLevelCost::kStages;
  }
}

bool LayerMagicPair::shouldAutoShow() {
  const std::int64_t left = static_cast<std::int64_t>(readStoredEnd(kMagicPairEndKey)) - getNowSecs();
  const bool fresh = left >= kRunSeconds - kFreshRunSeconds && left <= kRunSeconds;
  const bool payable = left > 0 && left <= kRunSeconds && hasEnoughTickets();
  if (!fresh && !payable) return false;
  const int shown = getIntSetting(kMagicPairShowTimeKey, 0);
  return shown == 0 || static_cast<std::int64_t>(getNowSecs()) - shown > kShowPause;
}

void LayerMagicPair::markShownNow() { setIntSetting(kMagicPairShowTimeKey, getNowSecs()); }

void LayerMagicPair::resetEvent() {
  setIntSetting(kMagicPairStageKey, 1);
  setStageFinished(false);
}
