// The merge game's own clock: runs of 60 days from level 23, a 15-day pause
// between runs, the reset of a new run, and the home scene's auto-open rule.
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "game/core/game_clock.h"
#include "game/core/settings.h"
#include "game/level/level_store.h"
#include "game/merge/item_blue_chest.h"
#include "game/merge/layer_merge_board.h"
#include "game/merge/layer_merge_build.h"
#include "game/merge/layer_merge_order.h"
#include "game/merge/layer_merge_set.h"
#include "game/merge/layer_merge_storage.h"
#include "game/merge/scene_merge.h"

namespace {

constexpr const char* kEndKey = "merge_endtime";
constexpr const char* kShowKey = "merge_showtime";

// The stored end as the int the clock compares, held to the int range.
std::int32_t storedEnd() {
  const double end = engine::KeyValueStore::getInstance()->getDoubleForKey(kEndKey, 0);
  if (std::isnan(end)) return 0;
  if (end >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (end <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<std::int32_t>(end);
}

}  // namespace

void SceneMerge::resetEvent() {
  LayerMergeBoard::resetEvent();
  LayerMergeBuild::resetEvent();
  LayerMergeOrder::resetEvent();
  LayerMergeSet::resetEvent();
  LayerMergeStorage::resetEvent();
  ItemBlueChest::resetEvent();
}

int SceneMerge::getSecondsLeft() {
  const std::int64_t end = storedEnd();
  const std::int32_t now = getNowSecs();
  if (LevelStore::getCurrentLevel() < kLowestLevel) return -1;
  if (end != 0 && now - end < kPauseSeconds) {
    if (now >= end) return -1;
    const std::int64_t left = end - now;
    if (left <= kRunSeconds) return static_cast<int>(left);
    // The local clock stepped back (daylight saving, a time zone) within the
    // run's first day: the run goes on, and shows no more than a whole run.
    if (left - kRunSeconds < kClockStepAllowance) return kRunSeconds;
  }
  if (end != 0)
    ENGINE_LOG_INFO("merge run: a new run starts (the stored end was %lld s from now)",
                    static_cast<long long>(end - now));
  // The new run's end and its reset (board, chests, storage) in one store step.
  engine::KeyValueStore::getInstance()->transaction([now] {
    engine::KeyValueStore::getInstance()->setDoubleForKey(kEndKey, static_cast<double>(now) + kRunSeconds);
    resetEvent();
  });
  return kRunSeconds;
}

bool SceneMerge::shouldAutoShow() {
  const std::int64_t shown = getIntSetting(kShowKey, 0);
  const std::int64_t now = getNowSecs();
  if (getSecondsLeft() < 1) return false;
  const std::int64_t chests = static_cast<std::int64_t>(ItemBlueChest::getChestCount(0)) +
                              ItemBlueChest::getMergeTickets() / ItemBlueChest::kTicketsPerChest;
  if (chests < kAutoShowChests) return false;
  return shown == 0 || now - shown > kAutoShowSpacing;
}
