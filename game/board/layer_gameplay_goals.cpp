// The goals: the turn's scan of the board (lowest row, colours and kinds on the
// board, goals left) and the HUD's goal counter by the level's mode.
#include <algorithm>

#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"

namespace {
constexpr int kModeRescue = 2;
constexpr int kModeNoCount = 5;
}  // namespace

void LayerGameplay::updateGoals() {
  lowestRowCount = countRowsToLowestBubble();
  boardColours.clear();
  kindsOnBoard.fill(0);
  goalsLeft = 0;
  for (int row = std::min(lowestRowCount, rowCount - 1); row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr) continue;
      if (isPaintColour(static_cast<int>(bubble->color()))) boardColours.insert(bubble->color());
      if (const NormalBubble* normal = bubble->asNormalBubble();
          normal != nullptr && isPaintColour(static_cast<int>(normal->secondColour)))
        boardColours.insert(normal->secondColour);
      if (bubble->kind >= 0 && bubble->kind < kBubbleTypeCount) kindsOnBoard[static_cast<std::size_t>(bubble->kind)] = 1;
      // What counts as a goal left depends on the mode: tibbos to rescue, items, or bubbles.
      if (levelMode == kModeRescue ? bubble->hasAttachment(BubbleAttachment::RidingTibbo)
          : levelMode == kModeRaccoon ? bubble->hasGem()
                                      : bubble->isSolidNormal())
        ++goalsLeft;
    }
}

void LayerGameplay::updateGoalCounter() {
  if (!hud) return;
  switch (levelMode) {
    case kModePark: hud->targetCount = parkTarget.row; break;
    case kModeVillainStart: hud->setTargetCount(LevelStore::defeatData.bl); break;
    case kModeNoCount: hud->setTargetCount(0); break;
    case kModeRotating: hud->setTargetCount(goalReached ? 0 : 1); break;
    case kModeDefeatCreature: hud->setTargetCount(defeatThrow.bossGoal); break;
    default: hud->setTargetCount(goalsLeft); break;
  }
}
