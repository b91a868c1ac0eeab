// The HUD's goal counter by the level's mode.
#include <algorithm>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"

namespace {
// Chooses the number the HUD shows for the goal by level mode; unlisted modes show goalsLeft,
// which is only as fresh as the last updateGoals scan.
constexpr int kModeNoCount = 5;
}  // namespace

void LayerGameplay::updateGoalCounter() {
  if (!hud) return;
  switch (levelMode) {
    case kModePark: hud->targetCount = parkTarget.row; break;
    case kModeVillainStart: hud->setTargetCount(LevelStore::defeatData.bl); break;
    case kModeNoCount: hud->setTargetCount(0); break;
    // The rotating board counts as one goal: 1 until goalReached is set, then 0.
    case kModeRotating: hud->setTargetCount(goalReached ? 0 : 1); break;
    case kModeDefeatCreature: hud->setTargetCount(defeatThrow.bossGoal); break;
    default: hud->setTargetCount(goalsLeft); break;
  }
}
