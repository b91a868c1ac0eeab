// The level end: the remaining shots fly out of the cannon as bonus bubbles
// that pop for points and send coins to the HUD, then the piggy-bank check
// and the level-win popup.
#include <string>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/board/level_end_rules.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_win.h"
#include "game/play/level_win_flow.h"
#include "game/play/node_shots_counter.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_piggy_bank_intro.h"

// Ends a won level by hiding the shooter's bubbles, launching the leftover shots and, once they
// are done, moving on to the closing popups. Both ways out run the same finish step, which updates
// the goal counter, releases the touch gate and calls checkPiggyBankPopup; from there the flow
// leads to the bank or the win popup. With shots left, finish waits for the time that
// launchLevelEndBubbles returns; with none it runs at once.
void LayerGameplay::popRemainingBubbles(int shotsLeft) {
  ENGINE_LOG_INFO("board: goals met, level end with %d shots left", shotsLeft);
  bottomLeftBubble = shotsLeft;
  if (LayerCannonSpecialBall::isArmed()) {
    if (specialBallLayer) specialBallLayer->armSpecialBall(-1);
    if (shotsCounter) shotsCounter->showCount(true);
    if (hud) hud->refreshBoosterBar();
    showShooterBubbles(0, false);
  }
  for (engine::RefPtr<Bubble>& bubble : shooterBubbles)
    if (bubble) bubble->setVisible(false);
  writeLevelScoreFile(level, ItemStarMeter::score);

  // Captures only the board itself, so the copy held by the delayed action needs none of this
  // method's locals.
  const auto finish = [this] {
    updateGoalCounter();
    if (touchGate) touchGate->setEnabled(false);
    checkPiggyBankPopup();
  };
  // The launch point is the first shooter pose, or the plain cannon position if no poses are set.
  const engine::Vec2 cannon = bottomBubblePoses.empty() ? cannonPosition : bottomBubblePoses.front();
  const float wait =
      launchLevelEndBubbles(LevelEndStage{this, &hudLink_, bubbleScale, &randomInt}, shotsLeft, level, cannon);
  if (shotsLeft <= 0) {
    finish();
    return;
  }
  runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::CallFunc::create(finish)));
}

void LayerGameplay::startCoinTrail(const engine::Vec2& from, const engine::Vec2& to, float seconds) {
  ::startCoinTrail(this, from, to, seconds);
}

void LayerGameplay::checkPiggyBankPopup() { checkPiggyBankOrWin(this, this); }

void LayerGameplay::showLevelWin() { showLevelWinOnce(this); }
