// The editor board's level start: the chosen and video-won pre-level boosters
// one after the other on the rules the play board shares, then the guides of
// the first levels and the board opens; the glowworms' release at a turn end.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "game/board/guide_cursor_rules.h"
#include "game/bubbles/bubble.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/guide/layer_guide_hand.h"
#include "game/guide/layer_guide.h"
#include "game/level/level_store.h"
#include "game/play/layer_level_hud.h"
#include "game/play/level_start_boosters.h"
#include "game/play/node_shots_counter.h"

namespace {

// Each of these is compared with the level by equality, so a guide shows on that one level and on
// no later one.
constexpr int kAimGuideLevel = 7;
constexpr int kGlowwormGuideLevel = 4;
constexpr int kShooterGuideLevel = 2;
// The glowworms' release: a jump of 1/3 s, their last pose, then the groups pop.
constexpr float kGlowwormJump = 1.0f / 3.0f;
// Counted from the end of the jump: a glowworm leaves 1/3 + 0.46666, about 0.8 s, after the
// release starts.
constexpr float kGlowwormLinger = 0.46666f;
// The groups are marked 1/3 + 0.4, about 0.73 s, after the release, shortly before the glowworms
// vanish at 0.8 s, so the two times have to be changed together.
constexpr float kGroupsAfterJump = 0.4f;
// After the lightning's last removal, what hangs loose falls.
constexpr float kDropAfterLightning = 0.05f;

}  // namespace

// Each call handles at most one booster and then schedules itself again, so the boosters play one
// after the other. The chain ends when neither the chosen nor the video boosters have anything
// left to give; only then do the guides show and the board open.
void LayerEditorBoard::startLevelSequence(float delay) {
  runAction(engine::Sequence::create(
      engine::DelayTime::create(delay + kLevelStartStepLag), engine::CallFunc::create([this] {
        if (const std::optional<LevelStartBooster> booster = takeChosenBooster(videoBoosterFlag)) {
          // A booster that does not apply is used up without a pause of its own: the next step
          // follows after just the step lag.
          if (!booster->applies) {
            startLevelSequence(0);
            return;
          }
          // Flags 1, 2 and 3 have their own cases; any other flag value ends up as the lightning.
          switch (booster->flag) {
            case 3: addPreLevelBoosters(); break;
            case 2: addGlowworms(kBoosterGlowworms); break;
            case 1: addExtraBubbles(kBoosterShots); break;
            default: playLightningBooster(kBoosterStrikes); break;
          }
          // The next step waits for the pause this booster asks for plus the step lag, which gives
          // its bubbles or strikes time to play.
          startLevelSequence(booster->pause);
          return;
        }
        // Asked only once no chosen booster is left. A true result means the next step is already
        // scheduled, so going on from here would show the guides and open the board too early.
        if (startVideoBoosterSequence()) return;
        ENGINE_LOG_INFO("editor board: the level starts, the board opens");
        showLevel1Cursor();
        showLevel4Guide();
        showLevel7Guide();
        if (hud) hud->showNewBoosterGuides();
        // Touch comes last, after every guide call, so that no shot can be fired while boosters
        // are still changing the grid.
        setBoardTouchable(true);
      })));
}

// Takes a video booster and restarts the sequence without a pause. Both take functions are handed
// the same videoBoosterFlag, so the restarted step asks takeChosenBooster again with whatever the
// flag holds by then.
bool LayerEditorBoard::startVideoBoosterSequence() {
  if (!takeVideoBooster(videoBoosterFlag)) return false;
  startLevelSequence(0);
  return true;
}

namespace {

// Bundles this board's node, random pick, placing and lookups, so that the shared booster rules
// work on this grid. The callbacks hold a plain pointer to the board, so a stage must not outlive
// it.
StartBoosterStage editorStage(LayerEditorBoard* board) {
  return StartBoosterStage{board,
                           board->boardNode.get(),
                           [board] { return board->pickRandomNormalBubble(true); },
                           [board](PlateIdx cell, Bubble* bubble) {
                             if (board->boardNode) board->boardNode->addChild(bubble);
                             // The bubble joins the node tree first and the grid second, the same
                             // order pasteBrush keeps.
                             board->setBubbleAt(cell, bubble, true);
                           },
                           [board](PlateIdx cell) { return board->cellToPosition(cell); },
                           [board](PlateIdx cell) { return board->getBubbleAt(cell); }};
}

}  // namespace

void LayerEditorBoard::addPreLevelBoosters() { addThreeBoosterBubbles(editorStage(this)); }

void LayerEditorBoard::addGlowworms(int count) { addBoosterGlowworms(editorStage(this), count); }

// Lends the shared lightning routine this board's steps: clear the marks, strike a cell and report
// how long its removal takes, finish after the last strike, and switch touch.
void LayerEditorBoard::playLightningBooster(int strikes) {
  playLightningStrikes(LightningStage{editorStage(this), [this] { clearAllMarks(); },
                                      [this](PlateIdx cell) {
                                        Bubble* struck = getBubbleAt(cell);
                                        // With a minimum of 1 a struck bubble goes even when no
                                        // neighbour shares its colour; matchPendingCells asks for
                                        // 3.
                                        if (struck != nullptr) findColourGroup(cell, *struck, 1, 0, false);
                                        // The strikes are no shot: no turn end follows, only what hangs loose falls.
                                        return removeMarkedBubbles(false);
                                      },
                                      [this](float removal) {
                                        // Ends whatever still moves the board node and puts it
                                        // back at its origin. The drop below runs on the layer and
                                        // not on this node, so stopping these actions cannot
                                        // cancel it.
                                        if (boardNode) {
                                          boardNode->stopAllActions();
                                          boardNode->setPosition(0, 0);
                                        }
                                        runAction(engine::Sequence::create(
                                            engine::DelayTime::create(removal + kDropAfterLightning),
                                            engine::CallFunc::create([this] { dropUnconnectedBubbles(); })));
                                      },
                                      [this](bool touchable) { setBoardTouchable(touchable); }},
                       strikes);
}

// Works in two phases. First every glowworm is given a target and sent off; then one delayed
// action marks the colour group at each target and removes them all together, and the follow-up of
// that removal closes the turn.
void LayerEditorBoard::releaseGlowworms() {
  if (glowworms.empty()) return;
  // Marks are cleared before the picks and again after them, because removeMarkedBubbles takes
  // every marked bubble on the grid and a leftover mark would cost a bubble nobody hit.
  clearAllMarks();
  std::vector<PlateIdx> targets;
  for (const engine::RefPtr<engine::SkeletonAnimation>& glowworm : glowworms) {
    if (!glowworm) continue;
    Bubble* bubble = pickRandomNormalBubble(true);
    // With no bubble left to pick, this glowworm goes at once, while those already given a target
    // still jump.
    if (bubble == nullptr) {
      glowworm->removeFromParent();
      continue;
    }
    // The cell is kept, not the bubble: the groups pop about 0.73 s later, and by then the cell
    // may hold another bubble or none.
    targets.push_back(PlateIdx{bubble->column, bubble->row});
    // A plain pointer is enough, since the action runs on the glowworm itself. A counted reference
    // inside its own action would make the two hold each other until the action ends.
    engine::SkeletonAnimation* jumper = glowworm.get();
    glowworm->runAction(engine::Sequence::create(
        engine::MoveTo::create(kGlowwormJump, bubble->getPosition()), engine::CallFunc::create([jumper] {
          jumper->setAnimation(0, "4_last", true);
          playSound("bd_lon_icecream", false);
        }),
        engine::DelayTime::create(kGlowwormLinger), engine::RemoveSelf::create()));
  }
  clearAllMarks();
  // The glowworms in flight remove themselves. Emptying the list now makes a later call return at
  // its first line instead of sending them again.
  glowworms.clear();
  ENGINE_LOG_INFO("editor board: the glowworms jump onto %zu bubbles", targets.size());
  if (targets.empty()) {
    // Nothing for them to take: the turn closes as any other.
    runTurnEnd();
    return;
  }
  runAction(
      engine::Sequence::create(engine::DelayTime::create(kGlowwormJump), engine::DelayTime::create(kGroupsAfterJump),
                               engine::CallFunc::create([this, targets] {
                                 // The level may have been completed during the wait. Then nothing
                                 // is marked, the removal finds no bubbles, and its follow-up
                                 // skips the turn end.
                                 if (!levelCompleted)
                                   for (const PlateIdx& cell : targets)
                                     if (Bubble* bubble = getBubbleAt(cell); bubble != nullptr && !bubble->isEmpty())
                                       findColourGroup(cell, *bubble, 1, 0, false);
                                 removeMarkedBubbles(true);
                                 // The removal has already read its delays from the marks, so
                                 // clearing them here cancels nothing.
                                 clearAllMarks();
                               })));
}

// --- Guides -----------------------------------------------------------------------------------

void LayerEditorBoard::showLevel1Cursor() {
  if (level == kFirstLevel) sweepCursor(this, kLevel1Cursor, bottomBubblePoses[0]);
}

void LayerEditorBoard::hideLevel1Cursor() {
  // removeCursor is shared with the level 7 guide; the level test keeps each hide call to its own
  // level.
  if (level == kFirstLevel) removeCursor(this);
}

void LayerEditorBoard::showLevel7Guide() {
  if (level == kAimGuideLevel) sweepCursor(this, kAimLevelCursor, bottomBubblePoses[0]);
}

void LayerEditorBoard::hideLevel7Guide() {
  if (level == kAimGuideLevel) removeCursor(this);
}

// Collects the bubbles with a code from the bottom row up, left to right, and hands them to the
// guide in that order. Without such a bubble no guide shows.
void LayerEditorBoard::showLevel4Guide() {
  if (level != kGlowwormGuideLevel) return;
  std::vector<engine::Node*> carriers;
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column)
      if (Bubble* bubble = getBubbleAt(PlateIdx{column, row}); bubble != nullptr && bubble->hasCode())
        carriers.push_back(bubble);
  if (!carriers.empty() && LayerGuide::instance) LayerGuide::instance->showLevel4Guide(carriers);
}

// Not part of the start sequence above. The shots ring, the current bubble and the next one are
// each passed as null when they do not exist, for example the next one when a single shooter
// bubble is left.
void LayerEditorBoard::showLevel2Guide() {
  if (level != kShooterGuideLevel || LayerGuide::instance == nullptr) return;
  engine::Node* ring = shotsCounter ? shotsCounter->ring.get() : nullptr;
  engine::Node* current = !shooterBubbles.empty() ? static_cast<engine::Node*>(shooterBubbles[0].get()) : nullptr;
  engine::Node* next = shooterBubbles.size() > 1 ? static_cast<engine::Node*>(shooterBubbles[1].get()) : nullptr;
  LayerGuide::instance->tryShowBubbleGuide(ring, current, next);
}
