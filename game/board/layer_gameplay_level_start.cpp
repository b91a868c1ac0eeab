// The level start: the shooter queue shows, the chosen and video-won pre-level
// boosters apply one after the other, then the first guides and the board opens.
#include <algorithm>
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_sequence.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/boss_bubble.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/guide/layer_guide.h"
#include "game/home/item_pre_level_booster.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_start.h"
#include "game/play/level_start_boosters.h"
#include "game/play/node_lightning_effect.h"
#include "game/play/node_shots_counter.h"
#include "game/shop/layer_add_bubbles_animation.h"
#include "game/shop/layer_elf_fly_effect.h"
#include "game/shop/layer_special_bubble_fly.h"

namespace {

// The first level starts sooner; each step of the sequence runs 0.1 s after its pause.
constexpr float kFirstLevelShooterDelay = 0.5f;
// Levels after the first show the shooter at 1.5 s and try the first booster at 1.6 s; the first
// level does so at 0.5 s and 0.6 s.
constexpr float kShooterDelay = 1.5f;
constexpr float kStepAfterPause = 0.1f;
// Mode 4: the villain throws 1.5 s in; the shooter waits for the routes, 0.15 s a step.
constexpr float kVillainThrowDelay = 1.5f;
constexpr float kRouteStep = 0.15f;

// The extra bubbles' layer on the board.
constexpr const char* kAddBubblesLayerName = "LayerBubbleAddBubbles";
constexpr const char* kBoosterSound = "bd_sli_algorithm";

// After the lightning's last removal, what hangs loose falls.
constexpr float kDropAfterRemoval = 0.05f;
}  // namespace

// Both branches show the shooter and start the booster sequence with the same delay. They differ
// in where the delay comes from: a constant in ordinary modes, the length of the boss routes in
// the villain mode, where everything also waits for the throw time first.
void LayerGameplay::startLevel() {
  if (levelMode != kModeVillainStart) {
    const float delay = level == kFirstLevel ? kFirstLevelShooterDelay : kShooterDelay;
    showShooterBubbles(delay, true);
    startBoosterSequence(delay);
    return;
  }
  runAfterDelay(this, engine::CallFunc::create([this] {
                  const PlateIdx cell{static_cast<int>(LevelStore::defeatData.bossPos.x),
                                      static_cast<int>(LevelStore::defeatData.bossPos.y)};
                  // Negative coordinates mean there is no boss cell to look up. If the cell holds
                  // something other than a boss, the throw is skipped and the start goes on.
                  if (cell.column >= 0 && cell.row >= 0)
                    if (auto* boss = dynamic_cast<BossBubble*>(bubbleAt(cell))) boss->playThrow();
                  // The returned step count gives the wait: 4 steps make 0.6 s, so the shooter
                  // shows then and the first booster is tried at 0.7 s.
                  const float delay = static_cast<float>(advanceBossRoutes(kRouteStep, false)) * kRouteStep;
                  showShooterBubbles(delay, true);
                  startBoosterSequence(delay);
                }),
                kVillainThrowDelay);
}

// Drives the sequence as a chain of delayed calls: applyNextBooster handles one booster and calls
// this again with that booster's pause, until none is left and the board opens.
void LayerGameplay::startBoosterSequence(float delay) {
  runAfterDelay(this, engine::CallFunc::create([this] { applyNextBooster(); }), delay + kStepAfterPause);
}

// Takes the video-won booster and re-enters the sequence. True tells applyNextBooster that another
// round is coming and the board must stay closed; false means there was nothing to take.
bool LayerGameplay::applyVideoBooster() {
  if (!takeVideoBooster(videoBoosterFlag)) return false;
  startBoosterSequence(0);
  return true;
}

// Handles one booster per call. Chosen boosters come first, the video-won one is asked for only
// when those are used up, and the board opens when both are exhausted.
void LayerGameplay::applyNextBooster() {
  if (const std::optional<LevelStartBooster> booster = takeChosenBooster(videoBoosterFlag)) {
    // A booster that does not apply is already taken, so the next one follows after the bare 0.1 s
    // step with no pause.
    if (!booster->applies) {
      startBoosterSequence(0);
      return;
    }
    switch (booster->flag) {
      case 3: addThreeBoosterBubbles(); break;
      case 2: addGlowworms(kBoosterGlowworms); break;
      case 1: addExtraBubbles(kBoosterShots); break;
      default: playLightningBooster(kBoosterStrikes); break;
    }
    // The pause belongs to the booster just started and gives its animation time before the next
    // one begins.
    startBoosterSequence(booster->pause);
    return;
  }
  if (applyVideoBooster()) return;

  ENGINE_LOG_INFO("level start: the board opens");
  // The guides are set up first and touches are allowed last, so the player cannot shoot before
  // they are in place.
  showLevel1Cursor();
  showLevel4Guide();
  showAimLevelCursor();
  if (hud) hud->showNewBoosterGuides();
  showLevel20BubbleGuide();
  setBoardTouchable(true);
}

// Bundles the board operations that the free booster functions need as callbacks, which spares
// them direct access to the board's private members. The callbacks capture this, so a stage must
// not outlive the board.
StartBoosterStage LayerGameplay::startBoosterStage() {
  return StartBoosterStage{this,
                           bubbleLayer.get(),
                           [this] { return pickRandomNormalBubble(true); },
                           [this](PlateIdx cell, Bubble* bubble) { access_.putInCell(cell, bubble); },
                           [this](PlateIdx cell) { return cellToPosition(cell); },
                           [this](PlateIdx cell) { return bubbleAt(cell); }};
}

void LayerGameplay::addThreeBoosterBubbles() { ::addThreeBoosterBubbles(startBoosterStage()); }

void LayerGameplay::addGlowworms(int count) { addBoosterGlowworms(startBoosterStage(), count); }

void LayerGameplay::addExtraBubbles(int count) {
  extraBubblesGiven = false;
  outOfMoves = false;
  playSound(kBoosterSound, false);
  LayerAddBubblesAnimation* animation = LayerAddBubblesAnimation::create();
  if (!animation) return;
  // Shots are credited one by one as they arrive, so the counter climbs with the animation. The
  // callback is set before playing starts, so no arrival goes uncounted.
  animation->onShotArrived = [this] {
    if (shotsCounter) shotsCounter->changeShotsLeft(1, false);
    updateShooterDisplay();
  };
  animation->playAddBubbles(count);
  addChild(animation, 0, kAddBubblesLayerName);
}

// Supplies the strike routine with the board's side of the work: clearing marks, removing what a
// strike hits, dropping loose bubbles afterwards and switching touches.
void LayerGameplay::playLightningBooster(int strikes) {
  playLightningStrikes(LightningStage{startBoosterStage(), [this] { clearAllMarks(); },
                                      [this](PlateIdx cell) {
                                        // The minimum of 1 lets even a lone bubble count as a
                                        // group, so a strike on a single bubble still removes it.
                                        // If the cell holds null, no group is searched.
                                        if (Bubble* struck = bubbleAt(cell))
                                          findGroupMatching(cell, struck, 1, 0, false);
                                        // The strikes are no shot: no turn end follows, only what hangs loose falls.
                                        return removeMarkedBubbles(false);
                                      },
                                      [this](float removal) {
                                        // The drop waits until the removal is over: a removal time
                                        // of 0.6 s leads to a drop at 0.65 s.
                                        runAfterDelay(this,
                                                      engine::CallFunc::create([this] { dropUnconnectedBubbles(); }),
                                                      removal + kDropAfterRemoval);
                                      },
                                      [this](bool touchable) { setBoardTouchable(touchable); }},
                       strikes);
}
