#include "game/events/timed/layer_monthly_pass.h"

#include "game/core/settings.h"
#include "game/level/level_store.h"

namespace {

constexpr const char* kFinishedLevelsKey = "monthly_finished_level";
constexpr int kFirstCountedLevel = 67;

}  // namespace

void LayerMonthlyPass::addWonLevel() {
  if (LevelStore::getCurrentLevel() < kFirstCountedLevel) return;
  setIntSetting(kFinishedLevelsKey, getIntSetting(kFinishedLevelsKey, 0) + 1);
}
