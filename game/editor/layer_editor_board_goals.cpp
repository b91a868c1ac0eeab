// The editor board's goals and level end: the count after every change of the
// board, the goal of the level's mode, and the level end on the rules the play
// board shares (bonus bubbles, confetti, score file, piggy-bank check, win popup).
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/board/level_end_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/editor/layer_editor_board.h"
#include "game/home/item_star_meter.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/level_win_flow.h"
#include "game/play/node_shots_counter.h"

namespace {

constexpr int kGemMode = 2;
constexpr int kKindGoalMode = 5;
// The level end starts this long after the goal is met.
constexpr float kLevelEndDelay = 0.5f;

bool isPaint(BubbleColors colour) { return isPaintColour(static_cast<int>(colour)); }

}  // namespace

// Everything is recounted from scratch, so calls need no order among themselves. The scan also
// refills levelColours, which pickLevelColour draws from, and kindPresent, whose rotor and
// cone-blaster flags groupBoard passes to the group searches.
void LayerEditorBoard::updateGoals() {
  filledRowCount = countFilledRows();
  levelColours.clear();
  kindPresent.fill(0);
  int gems = 0;
  int solid = 0;
  int kind10 = 0;
  // Rows at or past filledRowCount are skipped: with 7 filled rows the scan runs from row 6 up to
  // row 0. A kind found only below them is therefore not recorded in kindPresent.
  for (int row = std::min(filledRowCount, rowCount) - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr) continue;
      if (isPaint(bubble->color())) levelColours.insert(bubble->color());
      if (const NormalBubble* normal = bubble->asNormalBubble();
          normal != nullptr && isKind(bubble, BubbleTypes::Normal) && isPaint(normal->secondColour))
        levelColours.insert(normal->secondColour);
      if (bubble->isSolidNormal()) ++solid;
      if (isKind(bubble, BubbleTypes::Surprise)) ++kind10;
      settleConeBlasterCells(gridView(), PlateIdx{column, row}, *bubble);
      if (bubble->hasGem()) ++gems;
      if (bubble->kind >= 0 && bubble->kind < static_cast<int>(kindPresent.size()))
        kindPresent[static_cast<std::size_t>(bubble->kind)] = 1;
    }
  gemGoalCount = gems;
  goalCount = solid;
  // The counts above stay current after the goal is met, but the goal test does not run again, so
  // the level end is scheduled once.
  if (levelCompleted) return;
  bool met = false;
  if (levelMode == kKindGoalMode) {
    if (hud) hud->targetCount = 0;
    // The kind-10 mode is also won when the shots run out.
    met = kind10 == 0 || (shotsCounter && shotsCounter->shotsLeft == 0);
  } else if (levelMode == kGemMode) {
    met = gems == 0;
  } else {
    if (hud) {
      hud->targetCount = solid;
      hud->changeTargetCount(0);
    }
    // A grid without a solid normal bubble meets this goal at once, an empty one included.
    met = solid == 0;
  }
  if (!met) return;
  // Set before the delay starts, because updateGoals can be called again during that half second
  // and must not queue a second level end.
  levelCompleted = true;
  ENGINE_LOG_INFO("editor board: the goal of mode %d is met", levelMode);
  // The shots are read when the delayed call runs, not when the goal is met, so a shot spent
  // during the wait is not paid out as a bonus bubble.
  runAction(engine::Sequence::create(engine::DelayTime::create(kLevelEndDelay), engine::CallFunc::create([this] {
                                       refreshGoalCounter();
                                       dropAllBubbles();
                                       popRemainingBubbles(shotsCounter ? shotsCounter->shotsLeft : 0);
                                     })));
}

void LayerEditorBoard::refreshGoalCounter() {
  if (!hud) return;
  hud->targetCount = levelMode == kKindGoalMode ? 0 : levelMode == kGemMode ? gemGoalCount : goalCount;
  hud->changeTargetCount(0);
}

void LayerEditorBoard::popRemainingBubbles(int shotsLeft) {
  ENGINE_LOG_INFO("editor board: level end with %d shots left", shotsLeft);
  // Published in a static member of the play board's class, so code that holds no pointer to this
  // board can read the number.
  LayerGameplay::bottomLeftBubble = shotsLeft;
  if (LayerCannonSpecialBall::isArmed()) cancelSpecialBall();
  for (engine::RefPtr<Bubble>& bubble : shooterBubbles)
    if (bubble) bubble->setVisible(false);
  // Written before the bonus bubbles start, so the file gets the score as it stands at this point.
  writeLevelScoreFile(level, ItemStarMeter::score);
  // Touches are let through again before the popup check, and both paths below end here.
  const auto finish = [this] {
    if (touchBlocker) touchBlocker->setEnabled(false);
    checkPiggyBankPopup();
  };
  // The returned time is how long the bonus bubbles need. With no shots left it is ignored and the
  // end runs in the same call; otherwise finish waits for it.
  const float wait = launchLevelEndBubbles(LevelEndStage{this, &hudLink_, bubbleScale, [this] { return randomInt(); }},
                                           shotsLeft, level, bottomBubblePoses[0]);
  if (shotsLeft <= 0) {
    finish();
    return;
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create(finish)));
}

void LayerEditorBoard::playLevelEndConfetti() {
  ::playLevelEndConfetti(this, [this] { return randomInt(); });
}

void LayerEditorBoard::checkPiggyBankPopup() { checkPiggyBankOrWin(this, this); }

void LayerEditorBoard::showLevelWin() { showLevelWinOnce(this); }
