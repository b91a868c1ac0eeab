// The turn's goal scan: the board summary every later step reads (lowest row,
// colours, kinds and attachments on the board, counters, mirror bosses, goal
// tallies), the big cone blaster's lower half, and the goal decision by mode.
#include <algorithm>

#include "engine/actions/actions.h"
#include "game/board/layer_gameplay.h"
#include "game/board/level_end_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"

namespace {

constexpr int kModeClearBoard = 0;
constexpr int kModeRescue = 2;
constexpr int kModeSurprise = 5;
// The level end starts this long after the goals are met.
constexpr float kLevelEndDelay = 0.5f;

}  // namespace

void LayerGameplay::updateGoals() {
  lowestRowCount = countRowsToLowestBubble();
  boardColours.clear();
  counterBubbles.clear();
  mirrorBossBubbles.clear();
  attachmentOnBoard.fill(false);
  kindsOnBoard.fill(0);
  int goals = 0;
  int gems = 0;
  int surprises = 0;
  goalsLeft = 0;
  for (int row = std::min(lowestRowCount, rowCount - 1); row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = bubbleAt(PlateIdx{column, row});
      if (bubble == nullptr) continue;
      if (isPaintColour(static_cast<int>(bubble->color()))) boardColours.insert(bubble->color());
      const NormalBubble* normal = bubble->asNormalBubble();
      if (isKind(bubble, BubbleTypes::Normal) && normal != nullptr &&
          isPaintColour(static_cast<int>(normal->secondColour)))
        boardColours.insert(normal->secondColour);
      if (bubble->isSolidNormal() || isKind(bubble, BubbleTypes::ColourCar)) ++goals;
      if (isKind(bubble, BubbleTypes::Surprise)) ++surprises;
      if (isKind(bubble, BubbleTypes::MirrorBoss)) {
        mirrorBossBubbles.emplace_back(bubble);
        // The boss's parts show its colour.
        const auto* boss = dynamic_cast<const MirrorBossBubble*>(bubble);
        for (Bubble* neighbour : getNeighbourBubbles(PlateIdx{column, row}))
          if (auto* part = dynamic_cast<MirrorBossPartBubble*>(neighbour); part != nullptr && boss != nullptr)
            part->colour = boss->colour;
      }
      // The counters' tick rule (lowest eight filled rows, not faded) is read where they tick.
      if (isKind(bubble, BubbleTypes::Counter)) counterBubbles.emplace_back(bubble);
      settleConeBlasterCells(gridView(), PlateIdx{column, row}, *bubble);
      if (bubble->hasGem()) ++gems;
      if (bubble->hasAttachment(BubbleAttachment::Fly))
        attachmentOnBoard[static_cast<std::size_t>(BubbleAttachment::Fly)] = true;
      if (bubble->hasAttachment(BubbleAttachment::GoldenBeetles))
        attachmentOnBoard[static_cast<std::size_t>(BubbleAttachment::GoldenBeetles)] = true;
      if (bubble->kind >= 0 && bubble->kind < kBubbleTypeCount)
        kindsOnBoard[static_cast<std::size_t>(bubble->kind)] = 1;
      // The HUD's count of goals left: tibbos to rescue, items, or bubbles by the mode.
      if (levelMode == kModeRescue    ? bubble->hasAttachment(BubbleAttachment::RidingTibbo)
          : levelMode == kModeRaccoon ? bubble->hasGem()
                                      : bubble->isSolidNormal())
        ++goalsLeft;
    }
  gemCount = gems;
  goalCount = goals;
  surpriseCount = surprises;
  if (goalReached) return;
  bool met = false;
  switch (levelMode) {
    case kModeClearBoard:
      if (hud) hud->setTargetCount(goalCount);
      met = goalCount == 0;
      break;
    case kModeRescue: met = gemCount == 0; break;
    case kModeRaccoon: met = mirrorBossBubbles.empty(); break;
    case kModeSurprise:
      // The surprise mode also ends, won, when the shots run out.
      if (hud) hud->setTargetCount(0);
      met = surpriseCount == 0 || (shotsCounter && shotsCounter->shotsLeft == 0);
      break;
    case kModeRotating: {
      met = true;
      for (const Bubble* neighbour : getNeighbourBubbles(rotationPivot))
        if (!neighbour->isEmpty()) met = false;
      if (met && hud) hud->setTargetCount(0);
      break;
    }
    default:
      // The park, villain and creature modes finish through their figures.
      break;
  }
  if (!met) return;
  goalReached = true;
  runAction(engine::Sequence::create(engine::DelayTime::create(kLevelEndDelay), engine::CallFunc::create([this] {
                                       dropAllBubbles();
                                       popRemainingBubbles(shotsCounter ? shotsCounter->shotsLeft : 0);
                                     })));
}
