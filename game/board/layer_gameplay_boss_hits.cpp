// The hits of the two boss figures: the defeat creature above the board, hit
// by removals beside it and below it, and the mirror bosses (kind 46) of the
// raccoon mode, each cracking as it is removed while the raccoon hops from one
// to the next. Either boss's last hit wins the level, once.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/empty_bubble.h"
#include "game/bubbles/kinds/mirror_boss_bubble.h"
#include "game/bubbles/kinds/mirror_boss_part_bubble.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"

namespace {
// The creature's hit and, at no points left, its win.
constexpr float kHitToWin = 0.8f;
// A hit plays frames 77 to 100 of the creature's timeline once; winDefeatLevel later parks the
// same timeline on frame 0.
constexpr int kHitFirstFrame = 77;
constexpr int kHitLastFrame = 100;
constexpr float kSideHitIdleAfter = 0.3333f;
constexpr float kBelowHitLoopAfter = 0.966667f;
constexpr float kDropJumpSeconds = 0.5f;
constexpr float kDropJumpY = 200;
constexpr float kWinLoopAfter = 2.16667f;
constexpr float kLevelEndAfter = 1.5f;
constexpr float kExitJumpSeconds = 0.5f;
constexpr float kExitJumpY = -300;

// The mirror boss's crack and the raccoon's moves.
constexpr float kRingRadiusSlack = 0.1f;
// In a regular hexagonal grid the cells of ring n lie between n x 0.866 (middle of a side) and n
// (corner) cell widths from the centre. Ring 2 with the slack accepts 1.63 to 2.1, which takes in
// 1.73 and 2 but not the inner ring at 1.
constexpr float kRingInnerFactor = 0.86602545f;
// The same two reaches bound the columns, so the scan covers 12 x 12 cells. A ring wider than 5
// would be cut off on the right and below.
constexpr int kRingRowsAbove = 6;
constexpr int kRingRowsBelow = 5;
constexpr int kFacingLeftTag = 1;
constexpr float kDizzyFor = 0.8f;
// Counted from the start of the dizzy animation, not from the scare, hence the subtraction where
// it is queued.
constexpr float kScaredWaitAt = 2.0f;
constexpr float kCrackToRemoval = 0.83333f;
constexpr float kNextBossDelay = 0.8f;
constexpr int kSlotRaccoonName = 260;
constexpr float kRaccoonOverScale = 1.3f;
constexpr float kRaccoonOverFor = 1.8f;
constexpr float kRaccoonJumpSeconds = 0.5f;
constexpr float kRaccoonJumpHeight = 250;
constexpr float kRaccoonJumpLoopAfter = 0.333333f;
constexpr float kRaccoonLandedFor = 1.33333f;
constexpr float kRaccoonWaitAfter = 1.5f;

// Runs the step after the delay on a node of its own that goes afterwards.
void afterDelay(LayerGameplay& layer, float delay, std::function<void()> step) {
  // Each pending step has its own node, so several waits can overlap. RemoveSelf has to stay last,
  // because the step runs as an action of the node it removes.
  layer.createTempNode()->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create(std::move(step)), engine::RemoveSelf::create()));
}
}  // namespace

// Works on the defeat creature; the kind 46 bosses go through hitMirrorBossBubble. The point is
// taken when the delay is over, and the win is checked 0.8 s later. With one point left and hits
// at 0 and 0.3 s, the first takes it, the second finds nothing to take, and both checks reach
// winDefeatLevel, which lets one through.
void LayerGameplay::hitMirrorBoss(float delay, int direction) {
  // Taken at the call, so the drop and the exit jump use this column even if defeatCursor changes
  // during the delay.
  const float x = cellToPosition(defeatCursor).x;
  ENGINE_LOG_INFO("defeat creature: hit from side %d (%s) after %.2f s", direction,
                  direction == kHitFromBelow   ? "below"
                  : direction == kHitFromRight ? "the right"
                                               : "the left",
                  static_cast<double>(delay));
  auto stepA = [this, direction, x] {
    if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPlay(kHitFirstFrame, kHitLastFrame, false);
    if (direction == kHitFromBelow) {
      if (defeatCreature) {
        defeatCreature->setAnimation(0, "Jump1", false);
        defeatCreature->addAnimation(0, "hit", true, kBelowHitLoopAfter);
      }
      // Only the first hit from below counts; the creature drops to the bottom once.
      if (defeatHitsLeft > 0 && !defeatDroppedFromBelow) {
        // The flag is set even when this hit takes the last point. Going from 3 to 2 the creature
        // drops to y 200; going from 1 to 0 the drop is skipped, since the exit jump in
        // winDefeatLevel moves it instead.
        defeatDroppedFromBelow = true;
        if (--defeatHitsLeft > 0 && defeatCreatureNode)
          defeatCreatureNode->runAction(
              engine::Sequence::create(engine::JumpTo::create(kDropJumpSeconds, engine::Vec2(x, kDropJumpY), 0, 1),
                                       engine::CallFunc::create([] { playSound("bd_win_multi_tasking", false); })));
      }
    } else {
      if (defeatCreature) {
        defeatCreature->setAnimation(0, direction == kHitFromRight ? "right1" : "left1", false);
        defeatCreature->addAnimation(0, "idle_1", true, kSideHitIdleAfter);
      }
      playSound("bd_cre_tag", false);
      // Unlike hits from below, every side hit counts, down to zero and no further.
      if (defeatHitsLeft > 0) --defeatHitsLeft;
    }
    if (hud) hud->setTargetCount(defeatHitsLeft);
  };
  auto stepB = [this, x] {
    if (defeatHitsLeft == 0) winDefeatLevel(true, x);
  };
  createTempNode()->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::CallFunc::create(stepA), engine::DelayTime::create(kHitToWin),
      engine::CallFunc::create(stepB), engine::RemoveSelf::create()));
}

// Shared ending for a last hit and for the creature's defeat. With leaves false the creature stays
// where it is and x goes unused, but the board is still cleared.
void LayerGameplay::winDefeatLevel(bool leaves, float x) {
  // Two hits of one wave, or a hit and the creature's defeat, may both find no points left.
  if (goalReached) return;
  // Set before the 1.5 s wait, so a second caller arriving during the wait is turned away.
  goalReached = true;
  ENGINE_LOG_INFO("defeat creature: no hits left, the level is won");
  playSound("bd_ver_soso", false);
  if (defeatCreature) {
    defeatCreature->setAnimation(0, "win1", false);
    defeatCreature->addAnimation(0, "win2", true, kWinLoopAfter);
  }
  if (defeatCreatureTimeline) defeatCreatureTimeline->gotoFrameAndPause(0);
  afterDelay(*this, kLevelEndAfter, [this, leaves, x] {
    if (leaves && defeatCreatureNode)
      defeatCreatureNode->runAction(engine::Sequence::create(
          engine::JumpTo::create(kExitJumpSeconds, engine::Vec2(x, kExitJumpY), 0, 1), engine::Hide::create()));
    dropAllBubbles();
    // The shots are read here, after the wait, not at the moment of the win; without a counter
    // they count as none.
    popRemainingBubbles(shotsCounter ? shotsCounter->shotsLeft : 0);
  });
}

// Returns the bubbles row by row and left to right within a row. hitMirrorBossBubble takes the
// first match, so this order decides the boss's new colour.
std::vector<Bubble*> LayerGameplay::findBubblesAround(PlateIdx cell, int ring) const {
  std::vector<Bubble*> found;
  // Distances below are divided by the cell width, so a board not yet measured yields an empty
  // list.
  if (cellWidth <= 0) return found;
  const engine::Vec2 centre = cellToPosition(cell);
  const float inner = static_cast<float>(ring) * kRingInnerFactor - kRingRadiusSlack;
  const float outer = static_cast<float>(ring) + kRingRadiusSlack;
  for (int r = cell.row - kRingRowsAbove; r <= cell.row + kRingRowsBelow; ++r)
    for (int c = cell.column - kRingRowsAbove; c <= cell.column + kRingRowsBelow; ++c) {
      const PlateIdx next{c, r};
      Bubble* bubble = bubbleAt(next);
      if (!isValidCell(next) || bubble == nullptr) continue;
      const engine::Vec2 offset = cellToPosition(next) - centre;
      const float d = std::sqrt(offset.x * offset.x + offset.y * offset.y) / cellWidth;
      if (inner < d && d < outer) found.push_back(bubble);
    }
  return found;
}

// The board state changes at once, while the crack on screen waits for the delay. A boss without
// points is ignored, so one still playing its last crack can't be hit again.
void LayerGameplay::hitMirrorBossBubble(Bubble* bubble, float delay) {
  auto* boss = dynamic_cast<MirrorBossBubble*>(bubble);
  if (boss == nullptr || boss->hitPoints <= 0) return;
  // Holds the boss to the end of the function, even after an empty bubble has taken its place in
  // the grid.
  const engine::RefPtr<MirrorBossBubble> keep(boss);
  const PlateIdx cell{boss->column, boss->row};
  // Lowered before anything else, because the animation choice, nextMirrorBoss and the delayed
  // crack all go by the new value.
  --boss->hitPoints;

  // The boss takes the first other colour two cells away, and its body with it.
  for (Bubble* near : findBubblesAround(cell, 2)) {
    // For a red boss and a ring of None, Red, Blue, the boss turns blue. If no other colour is
    // found it keeps its own.
    const BubbleColors colour = near->color();
    if (colour == BubbleColors::None || colour == boss->colour) continue;
    // The body parts are redrawn right away, but the boss's own refresh waits until its crack has
    // played.
    boss->colour = colour;
    for (Bubble* part : getNeighbourBubbles(cell))
      if (auto* body = dynamic_cast<MirrorBossPartBubble*>(part)) {
        body->colour = colour;
        body->refresh();
      }
    break;
  }

  const char* dizzy = boss->getTag() == kFacingLeftTag ? "DizzyLeft" : "DizzyRight";
  if (raccoonSkeleton) raccoonSkeleton->setAnimation(0, dizzy, false);
  if (boss->hitPoints > 0) {
    if (raccoonSkeleton && boss->hitPoints == 1) {
      // With one point left the raccoon is dizzy from 0 s, scared from 0.8 s and waiting from 2.0
      // s, as the last delay is 2.0 - 0.8 = 1.2 s after the scare.
      raccoonSkeleton->addAnimation(0, "Scare", false, kDizzyFor);
      raccoonSkeleton->addAnimation(0, "Wait", true, kScaredWaitAt - kDizzyFor);
    } else if (raccoonSkeleton) {
      raccoonSkeleton->addAnimation(0, "Wait", true, kDizzyFor);
    }
    playSound("bd_cre_tag", false);
  } else {
    // The boss's node stays for its last crack; its cell and its body's cells empty now.
    EmptyBubble* empty = EmptyBubble::create();
    if (bubbleLayer) bubbleLayer->addChild(empty);
    setBubbleAt(cell, empty, false);
    for (Bubble* part : getNeighbourBubbles(cell))
      if (part->kind == static_cast<int>(BubbleTypes::MirrorBossPart)) {
        EmptyBubble* gap = EmptyBubble::create();
        if (bubbleLayer) bubbleLayer->addChild(gap);
        setBubbleAt(PlateIdx{part->column, part->row}, gap, true);
      }
    // Has to run before the delayed crack: it takes the raccoon out of the boss's nodes at once,
    // and the crack then clears the element's children and removes the boss.
    moveBossToNext(kNextBossDelay);
    playSound("bd_dat_metre", false);
  }

  // Copied so that the delayed step shows the stage of this hit, even if another hit lowers the
  // points in the meantime. Two left plays Clear1, one left Clear2, none Clear3 with the mirror's
  // Bomb.
  const int points = boss->hitPoints;
  boss->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([boss, points] {
                                 // The element effect shows the crack (as when a boss drops), the mirror bursts at the
                                 // end.
                                 if (points == 0) {
                                   if (boss->elementSkeleton) {
                                     boss->elementSkeleton->setAnimation(0, "Clear3", false);
                                     boss->elementSkeleton->removeAllChildren();
                                   }
                                   if (boss->mirrorSkeleton) boss->mirrorSkeleton->setAnimation(0, "Bomb", false);
                                 } else if (boss->elementSkeleton) {
                                   boss->elementSkeleton->setAnimation(0, points == 2 ? "Clear1" : "Clear2", false);
                                 }
                               }),
                               engine::DelayTime::create(kCrackToRemoval), engine::CallFunc::create([boss, points] {
                                 if (points == 0)
                                   boss->removeFromParent();
                                 else
                                   boss->refresh();
                               })));
}

MirrorBossBubble* LayerGameplay::nextMirrorBoss() const {
  // The boss the raccoon sits on is the one used up; the next is the first other one still on the board.
  const MirrorBossBubble* current = nullptr;
  const engine::Node* n = raccoonSkeleton ? raccoonSkeleton->getParent() : nullptr;
  // The raccoon hangs in a holder inside the boss, not directly on it, so the search climbs the
  // parents until it meets a boss.
  for (; n != nullptr && current == nullptr; n = n->getParent()) current = dynamic_cast<const MirrorBossBubble*>(n);
  for (const engine::RefPtr<Bubble>& bubble : mirrorBossBubbles) {
    auto* boss = dynamic_cast<MirrorBossBubble*>(bubble.get());
    if (boss == nullptr || boss == current || boss->hitPoints <= 0) continue;
    // The list can still hold a boss whose cell has been given to another bubble; the grid decides
    // whether it is on the board.
    if (bubbleAt(PlateIdx{boss->column, boss->row}) != boss) continue;
    return boss;
  }
  return nullptr;
}

// Moves the raccoon, not a boss. It changes parent immediately, and only the animation and the
// jump wait for the delay.
void LayerGameplay::moveBossToNext(float delay) {
  if (!raccoonSkeleton) return;
  const engine::RefPtr<engine::SkeletonAnimation> raccoon(raccoonSkeleton);
  const engine::Node* parent = raccoon->getParent();
  // Noted before the raccoon leaves its parent, so it can be put back at the same spot on screen
  // under the new one.
  const engine::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(raccoon->getPosition()) : engine::Vec2{};
  // Asked while the raccoon is still attached, because nextMirrorBoss finds the current boss
  // through its parents.
  MirrorBossBubble* next = nextMirrorBoss();
  const std::string name = getNameById(kSlotRaccoonName);

  // A boss without an element holder offers no seat and is treated like no boss at all.
  if (next == nullptr || !next->elementHolder) {
    ENGINE_LOG_INFO("raccoon: the last mirror boss is gone");
    raccoon->removeFromParent();
    if (effectLayer) {
      effectLayer->addChild(raccoon.get(), 0, name);
      raccoon->setPosition(effectLayer->convertToNodeSpace(world));
    }
    raccoon->setScale(kRaccoonOverScale * bubbleScale);
    playSound("bd_ver_soso", false);
    raccoon->setAnimation(0, "Over", false);
    // With the usual delay of 0.8 s the goals are updated after 2.6 s, when the Over animation has
    // had its 1.8 s.
    afterDelay(*this, delay + kRaccoonOverFor, [this] {
      updateGoals();
      if (hud) hud->changeTargetCount(-1);
    });
    return;
  }

  ENGINE_LOG_INFO("raccoon: hops to the mirror boss at (%d, %d)", next->column, next->row);
  raccoon->removeFromParent();
  next->elementHolder->addChild(raccoon.get(), 0, name);
  // The old screen position in the holder's coordinates is the start of the jump; the target (0,
  // 0) is the holder's origin.
  raccoon->setPosition(next->elementHolder->convertToNodeSpace(world));
  // The steps run on the raccoon itself, so they hold it by a plain pointer.
  engine::SkeletonAnimation* figure = raccoon.get();
  figure->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([figure] {
                                 playSound("bd_sur_appear", false);
                                 figure->setAnimation(0, "Jump1", false);
                                 figure->addAnimation(0, "Jump2", true, kRaccoonJumpLoopAfter);
                               }),
                               engine::JumpTo::create(kRaccoonJumpSeconds, engine::Vec2(0, 0), kRaccoonJumpHeight, 1),
                               engine::CallFunc::create([figure] { figure->setAnimation(0, "Jump3", false); }),
                               engine::DelayTime::create(kRaccoonLandedFor), engine::CallFunc::create([this, figure] {
                                 playSound("bd_suc_inorder", false);
                                 figure->setAnimation(0, "Sneer", false);
                                 figure->addAnimation(0, "Wait", true, kRaccoonWaitAfter);
                                 // Reached about 2.63 s after the call: 0.8 s delay, 0.5 s jump
                                 // and 1.33 s on landing.
                                 if (levelMode == kModeRaccoon && hud) hud->changeTargetCount(-1);
                               })));
}
