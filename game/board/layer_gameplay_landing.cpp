// The shot's landing: the shot settles into its cell (or leaves the board), the
// landing checks run in their fixed order, and the removal, the miss or the
// special ball's area hands the turn over to the turn end.
#include <string>

#include "engine/system/random.h"
#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/ui/widget.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/board/board_marks.h"
#include "game/board/flight_rules.h"
#include "game/board/landing_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/name_table.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"

namespace {

// Takes a shot that has finished its flight through to the end of its turn. landShotBubble first
// handles a shot that left the board, then runs the shared landing checks and splits: a normal
// bubble goes into the cell and ends as a removal or a miss, and any other ball goes to
// landSpecialBall. The steps communicate through marks on the bubbles, which removeMarkedBubbles
// consumes and clearAllMarks wipes, so their order matters. Countdowns and the defeat creature
// advance last, for shots that landed.
constexpr const char* kPlayTimesKey = "level_play_times";
// The rotating board takes its spin a moment after the shot has settled.
constexpr float kSpinAfter = 0.2f;
constexpr int kModeDefault = 0;

// Every third counted shot the defeat creature throws bubbles.
constexpr int kVillainTurnCycle = 3;

int shotColour(const Bubble* shot) {
  if (const NormalBubble* normal = shot->asNormalBubble()) return static_cast<int>(normal->colour);
  return static_cast<int>(shot->color());
}

}  // namespace

// Several covers may come off at once, but the sound plays once, after the loop.
void LayerGameplay::knockOffNeighbourCovers(PlateIdx cell) {
  bool knocked = false;
  for (Bubble* neighbour : getNeighbourBubbles(cell))
    if (neighbour->hasAttachment(BubbleAttachment::Cloud)) {
      neighbour->setAttachment(BubbleAttachment::Cloud, false);
      neighbour->refresh();
      knocked = true;
    }
  if (knocked) playSound("bd_che_topological", false);
}

void LayerGameplay::landShotBubble(Bubble* shot) {
  // The extra reference keeps the shot alive to the end of the method, even when a step below
  // takes it off its parent.
  engine::RefPtr<Bubble> keep(shot);
  const PlateIdx cell = landingCell;
  if (levelMode == kModeRotating && aimEndPoint.y > 0) {
    // The delay runs on its own temporary node, which removes itself after setting the spin.
    createTempNode()->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSpinAfter), engine::CallFunc::create([this] { rotationSpin = spinImpulse; }),
        engine::RemoveSelf::create()));
  }
  if (levelMode == kModeDefeatCreature) defeatHitThisWave = false;
  if (getIntSetting(kPlayTimesKey, 0) != levelPlayTimes) setIntSetting(kPlayTimesKey, levelPlayTimes);
  // The scan runs before a normal shot is put into its cell, so goalCountCopy keeps the goal count
  // from before this landing.
  updateGoals();
  shotRemovalCount = 0;
  goalCountCopy = goalCount;

  // The bird ball is let through because its area is the bottom row and needs no landing cell.
  // Other shots return from here, so they tick neither the countdowns nor the creature's turn.
  if (aimLeftBoard && shot->kind != static_cast<int>(BubbleTypes::BirdBall)) {
    // A shooter bubble that leaves the board is spent like any other shot.
    if ((shot->isSolidNormal() || shot->kind == static_cast<int>(BubbleTypes::IceBallShot)) && shotsCounter)
      shotsCounter->changeShotsLeft(-1, false);
    shot->removeFromParent();
    dropUnconnectedBubbles();
    runTurnEnd();
    updateShooterColours();
    updateGoals();
    return;
  }

  shot->setRotation(0);
  shot->setScale(bubbleScale);
  knockOffNeighbourCovers(cell);
  playSound("bd_han_wide", false);
  const int counters = tickCounterBubbles();
  fireCannons();
  // The wipe sits after the counters and cannons and before checkContinueBubbles and the group
  // search, so the removal below works on marks set from here on.
  clearAllMarks();
  if (shot->isSolidNormal()) pushNeighboursAway(cell);
  const bool continues = checkContinueBubbles();

  if (shot->isSolidNormal()) {
    const auto colour = static_cast<BubbleColors>(shotColour(shot));
    if (shotsCounter) shotsCounter->changeShotsLeft(-1, false);
    if (levelMode == kModeDefault && hud) hud->changeTargetCount(1);
    setBubbleAt(cell, shot, true);
    const int check = checkBlackHoleOrManEater(shot, cell, true);
    int contacts = kContactNothing;
    int group = 0;
    bool fishGroup = false;
    // A full man-eater's burst (1) is a removal of its own: its area stays marked.
    if (check == kContactSwallowed || check == kContactEaten || check == kContactTriggered) {
      contacts = check;
    } else {
      // The group search is skipped when the shot was swallowed, eaten or triggered a burst, which
      // leaves group at 0. Otherwise a result of 3 passes the test for more than 2 below, while 2
      // counts as a miss unless another condition holds.
      group = findColourGroup(cell, colour, 3, 0, false);
      contacts = onShotLanded(shot, cell, true);
      fishGroup = recolourFishAround(cell, colour);
    }
    if (continues || counters != 0 || contacts == kContactTriggered || group > 2 || fishGroup) {
      removeMarkedBubbles(true);
      clearAllMarks();
    } else {
      // A miss: the cases that remove something continue the turn through the
      // removal; only a plain miss continues it here, so the turn ends once.
      const MissSteps steps{[this, cell, colour] { findColourGroup(cell, colour, 1, 0, false); },
                            [this] { removeMarkedBubbles(true); }, [this] { clearAllMarks(); }};
      const bool continued = playLandingMiss(contacts, *shot, steps);
      // A miss resets the green jar and the combo even when playLandingMiss has already continued
      // the turn.
      if (colourJar) colourJar->resetGreenJar();
      comboCount = 0;
      if (!continued) {
        dropUnconnectedBubbles();
        checkBeforeNextTurn(true);
      }
      updateShooterColours();
      updateGoals();
      // Only an odd draw makes the boss taunt, and an invalid cell or one without a boss is
      // skipped.
      if (levelMode == kModeVillainStart && engine::Random::next() % 2 == 1) {
        const PlateIdx bossCell{static_cast<int>(LevelStore::defeatData.bossPos.x),
                                static_cast<int>(LevelStore::defeatData.bossPos.y)};
        if (BossBubble* boss = isValidCell(bossCell) ? dynamic_cast<BossBubble*>(bubbleAt(bossCell)) : nullptr) {
          boss->playLose();
          playSound("bd_suc_inorder", false);
        }
      }
      // The miss steps can mark a group as small as one bubble; marks left over would leak into
      // the next landing.
      clearAllMarks();
    }
  } else {
    landSpecialBall(shot, cell);
  }

  // Every shot that landed on the board counts on the countdowns.
  tickCountdownBubbles();
  refillAfterPlus5();
  // The flag was cleared at the start of this landing, so a hit registered since then holds the
  // creature's counter where it is.
  if (levelMode == kModeDefeatCreature && !defeatHitThisWave) {
    ++villainTurnCounter;
    // An enabled gate closes the board to touches, the reverse of the argument setBoardTouchable
    // takes.
    if (touchGate) touchGate->setEnabled(true);
    // Counts 1 and 2 give stages 1 and 2, which play idle_1 or idle_2 once and then loop the
    // matching xh animation. Count 3 gives stage 0, the throw, after which idle_1 loops.
    const int stage = villainTurnCounter % kVillainTurnCycle;
    if (defeatCreature) {
      if (stage == 0) {
        defeatCreature->setAnimation(0, "idle_throw_ball", false);
        defeatCreature->addAnimation(0, "idle_1", true);
      } else {
        const std::string idle = "idle_" + std::to_string(stage);
        defeatCreature->setAnimation(0, idle, false);
        defeatCreature->addAnimation(0, idle + "xh", true);
      }
    }
    // Kept outside the figure test, so the bubbles are added even when there is no creature to
    // animate.
    if (stage == 0) villainAddBubbles();
  }
}

// Each handled kind marks its area, removes what is marked, plays its effect and then takes the
// ball off the board layer. The position is read first because the effects use it after the
// removal.
void LayerGameplay::landSpecialBall(Bubble* shot, PlateIdx cell) {
  const engine::Vec2 at = shot->getPosition();
  const SpecialBallStage stage{effectLayer.get(), this, at, bubbleScale, cell.row % 2 != 0, boardSize.height};
  auto removeAndClear = [this] {
    removeMarkedBubbles(true);
    clearAllMarks();
  };

  switch (static_cast<BubbleTypes>(shot->kind)) {
    case BubbleTypes::BigBomb:
      // The big bomb reports its landing before marking its area; the other balls that call
      // onShotLanded mark first.
      onShotLanded(shot, cell, true);
      markKind4Area(cell, 0);
      removeAndClear();
      playSpecialBallLanding(shot->kind, stage);
      break;
    case BubbleTypes::MagicBall:
      markColourWave(cell);
      onShotLanded(shot, cell, true);
      removeAndClear();
      playSpecialBallLanding(shot->kind, stage);
      break;
    case BubbleTypes::Rainbow:
      markRainbowArea(cell, 0);
      onShotLanded(shot, cell, true);
      removeAndClear();
      playSpecialBallLanding(shot->kind, stage);
      break;
    case BubbleTypes::Booster7:
      markKind7Area(cell, 0);
      onShotLanded(shot, cell, true);
      removeAndClear();
      playSpecialBallLanding(shot->kind, stage);
      break;
    case BubbleTypes::Prop:
      markPropArea(cell, 0);
      onShotLanded(shot, cell, true);
      removeAndClear();
      playSpecialBallLanding(shot->kind, stage);
      break;
    case BubbleTypes::BirdBall: {
      markBottomRowArea();
      removeAndClear();
      playSpecialBallLanding(shot->kind, stage);
      break;
    }
    case BubbleTypes::IceBallShot:
      // Among these balls only the ice ball spends a shot here, matching the charge it gets when
      // it leaves the board.
      if (shotsCounter) shotsCounter->changeShotsLeft(-1, false);
      markKind65Area(cell, 0);
      onShotLanded(shot, cell, true);
      removeAndClear();
      playSound("bd_cli_lvalue", false);
      playSkeletonEffect("att_online/att_load/ice_ball.skel", "att_online/att_load/ice_ball.atlas", "change", 2.0f, at);
      break;
    // Returning instead of breaking skips the removeFromParent below.
    default: return;  // the shot stays
  }
  shot->removeFromParent();
}
