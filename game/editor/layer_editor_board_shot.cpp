// The editor board's shot: its flight along the aim path with the trail and the
// leaves and tokens it knocks off, the landing of plain and special shots, the
// reactions of the specials next to the landing cell, the wobble around it and
// the countdowns' tick at the end of the shot.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "game/board/board_marks.h"
#include "game/board/flight_rules.h"
#include "game/board/landing_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/countdown_bubble.h"
#include "game/bubbles/kinds/cracking_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_color_charge_jar.h"
#include "game/play/node_shots_counter.h"

namespace {

constexpr const char* kPlayTimesKey = "level_play_times";
constexpr const char* kTurnSound = "bd_han_wide";
constexpr float kBirdBallX = 360;
constexpr float kBirdBallBelowTop = 500;
constexpr int kClearBoardMode = 0;
// Seconds for which an expired countdown stays in view before the normal bubble behind it is
// shown.
constexpr float kCountdownSwapAfter = 0.48333332f;
constexpr int kLastRainbowColour = 9;
constexpr int kTokenZOrder = 100;
constexpr float kTokenCatchSeconds = 0.2f;

// The editor board's markers and scene steps for the landing contacts.
class EditorContactSteps final : public ContactSteps {
 public:
  // onShotLanded builds this on the stack for a single landing, so the board it refers to outlives
  // it.
  explicit EditorContactSteps(LayerEditorBoard& board) : board_(board) {}
  void markArea(BubbleTypes kind, PlateIdx cell) override {
    // This only sets marks. The bubbles go later, when the landing code calls removeMarkedBubbles,
    // so the areas of several specials can add up first. Kinds not listed mark nothing.
    switch (kind) {
      case BubbleTypes::Bomb: board_.markNeighbourRing(cell, 0); break;
      case BubbleTypes::BigBomb: board_.markBombArea(cell, 0); break;
      case BubbleTypes::Booster7: board_.markRowLine(cell, 0); break;
      case BubbleTypes::Prop: board_.markColumnUp(cell, 0); break;
      case BubbleTypes::Arrow: board_.markArrowPath(cell, 0); break;
      case BubbleTypes::ColourBottle: board_.markColourTargets(cell, 0); break;
      case BubbleTypes::Crystal: board_.markGlassGroup(cell, 0); break;
      case BubbleTypes::LineBlaster: board_.markBeamArea(cell, 0); break;
      default: break;
    }
  }
  BubbleColors drawPaintColour() override { return board_.pickLevelColour(); }
  void crackChain(CrackingBubble* cracking) override { board_.crackAlongBar(cracking); }

 private:
  LayerEditorBoard& board_;
};

}  // namespace

// --- Flight -----------------------------------------------------------------------------------

void LayerEditorBoard::moveShotBubble(Bubble* shot) {
  // Flies one leg per call: the move's callback raises shotPathStep and calls this again until the
  // points run out. With 3 points, steps 1 and 2 are flown and step 3 lands the shot. The caller
  // must have placed the shot and set the step to 1.
  if (shot == nullptr) return;
  const int points = static_cast<int>(aimPathPoints.size());
  if (shotPathStep >= points) {
    landShot(shot);
    return;
  }
  if (shotPathStep == 1)
    ENGINE_LOG_INFO("editor board: shot towards (%d, %d) over %d path points", aimEndCell.column, aimEndCell.row,
                    points);
  // The first leg is left out because tryShoot has already played the shot sound; each later leg
  // starts at a turn.
  if (shotPathStep != 1) playSound(kTurnSound, false);
  const engine::Vec2 from = shot->getPosition();
  engine::Vec2 target = aimPathPoints[static_cast<std::size_t>(shotPathStep)];
  const float angle = std::atan2(target.y - from.y, target.x - from.x);
  shot->setRotation(flightRotation(angle));
  // Squeeze and rotation last for the flight only; landShot resets both before the shot takes its
  // place.
  shot->setScaleX(bubbleScale * kFlightSqueeze);
  // The last leg ends at the centre of the end cell instead of the path's last point. The angle
  // was taken before this change, so the heading stays that of the path. The tag carries the angle
  // to wobbleAroundCell, which divides it by 100.
  if (shotPathStep == points - 1) {
    target = cellToPosition(aimEndCell);
    shot->setTag(flightTag(angle));
  }
  // A bird ball overrides the target on each leg: with a height of 1280 it flies to (360, 780).
  // Should the path have more legs, they cover no distance and take no time.
  if (LayerCannonSpecialBall::isBirdBall()) target = engine::Vec2{kBirdBallX, visibleSize.height - kBirdBallBelowTop};
  // The time follows from the length, so the speed is the same on short and long legs.
  const float duration = from.distance(target) / kShotSpeed;
  playShotTrail(from, target);
  knockPassThroughBubbles(from, target, duration);
  // The callback holds a reference of its own, so the shot still exists when the leg ends.
  const engine::RefPtr<Bubble> kept(shot);
  shot->runAction(
      engine::Sequence::create(engine::MoveTo::create(duration, target), engine::CallFunc::create([this, kept] {
                                 ++shotPathStep;
                                 moveShotBubble(kept.get());
                               })));
}

// The trail is drawn on sceneLayout when there is one and on the board itself otherwise.
void LayerEditorBoard::playShotTrail(engine::Vec2 from, engine::Vec2 to) {
  ::playShotTrail(sceneLayout ? sceneLayout.get() : this, from, to, [this] { return randomInt(); });
}

// Clears the cells at the start of the leg, but delays each bubble's own effect until the shot
// reaches it. The grid is therefore ahead of the picture for up to the length of the leg.
void LayerEditorBoard::knockPassThroughBubbles(engine::Vec2 from, engine::Vec2 to, float duration) {
  const auto take = [this, duration](PlateIdx cell, Bubble* taken, float t) {
    // Taken before the cell is overwritten, since the grid may hold one of the last references;
    // the delayed callbacks below need the bubble alive.
    const engine::RefPtr<Bubble> bubble(taken);
    const bool leaf = isKind(bubble.get(), BubbleTypes::Leaf);
    // Knocked out of the grid: an empty cell takes its place at once.
    if (Bubble* placeholder = Bubble::createFromCodes(0, 0, cell.column, cell.row)) {
      if (boardNode) boardNode->addChild(placeholder);
      setBubbleAt(cell, placeholder, false);
    }
    // t is the share of the leg at which the shot passes: 0.25 on a leg of 0.8 s starts the effect
    // after 0.2 s.
    const float when = t * duration;
    if (leaf) {
      bubble->runAction(engine::Sequence::create(
          engine::DelayTime::create(when), engine::CallFunc::create([this, bubble] {
            playSound("bd_ins_single_threaded", false);
            if (engine::Node* effect =
                    playLayoutEffectOnce(effectsNode.get(), "begin/sql_login.csb", bubble->getPosition(), 60))
              effect->setScale(bubbleScale);
            clearNetFlag(bubble.get());
          }),
          engine::RemoveSelf::create()));
    } else {
      bubble->setLocalZOrder(kTokenZOrder);
      const engine::Vec2 at = bubble->getPosition();
      // Two separate statements fix the order of the draws, which function arguments would not.
      // They shift the token by -60 to 59 sideways and 60 to 179 upwards.
      const int r1 = std::rand();
      const int r2 = std::rand();
      bubble->runAction(engine::Sequence::create(
          engine::DelayTime::create(when), engine::CallFunc::create([this, bubble] {
            playSound("bd_by_soon", false);
            // The list keeps the token until flyCaughtBubblesToShooter sends it to the cannon at
            // the turn end.
            caughtColourBubbles.push_back(bubble);
          }),
          engine::MoveTo::create(kTokenCatchSeconds, engine::Vec2{at.x + static_cast<float>(r1 % 120) - 60,
                                                                  at.y + static_cast<float>(r2 % 120) + 60})));
    }
  };
  takePassedBubbles(gridView(), BoardCells(*this), from, to, cellSize, kEditorPassThrough, take);
}

// --- Landing -----------------------------------------------------------------------------------

void LayerEditorBoard::landShot(Bubble* shot) {
  // Writes the setting only when the number differs from the stored one.
  if (getIntSetting(kPlayTimesKey, 0) != levelPlayTimes) setIntSetting(kPlayTimesKey, levelPlayTimes);
  updateGoals();
  // Both values must be taken before the landing changes the board. runTurnEnd compares them with
  // the later ones to decide on the praise and on laying out the rows again.
  goalCountAtShot = goalCount;
  filledRowCountAtShot = filledRowCount;
  const engine::RefPtr<Bubble> kept(shot);
  // A path that leaves at the bottom puts nothing in the grid, so the turn ends here and the
  // countdowns below do not tick. The bird ball is exempt in both tests because it flies to a
  // fixed spot and needs no end cell.
  if (aimPathLeavesBottom && !isKind(shot, BubbleTypes::BirdBall)) {
    shot->removeFromParent();
    dropUnconnectedBubbles();
    runTurnEnd();
    recolourShooterBubbles();
    updateGoals();
    return;
  }
  if (!isValidCell(aimEndCell) && !isKind(shot, BubbleTypes::BirdBall)) {
    // Nowhere to land: the shot goes and the turn goes on.
    ENGINE_LOG_WARN("editor board: the shot has no end cell (%d, %d); dropped", aimEndCell.column, aimEndCell.row);
    shot->removeFromParent();
    runTurnEnd();
    return;
  }
  shot->setRotation(0);
  shot->setScale(bubbleScale);
  clearNeighbourAttachment2(aimEndCell);
  playSound(kTurnSound, false);
  // The second branch relies on the special kinds lying without a gap between BigBomb and BirdBall
  // in the enum. A kind outside that range gets neither landing.
  if (shot->isSolidNormal()) {
    landPlainShot(shot);
  } else if (shot->kind >= static_cast<int>(BubbleTypes::BigBomb) &&
             shot->kind <= static_cast<int>(BubbleTypes::BirdBall)) {
    landSpecialShot(shot);
  }
  tickCountdownBubbles();
}

void LayerEditorBoard::landPlainShot(Bubble* shot) {
  if (shotsCounter) shotsCounter->changeShotsLeft(-1, false);
  if (levelMode == kClearBoardMode && hud) hud->changeTargetCount(1);
  // The shot enters the grid before the searches below, so it counts in its own group: landing
  // beside two touching bubbles of its colour gives 3.
  setBubbleAt(aimEndCell, shot, true);
  // Has to come before the group search: the wobble uses the same marks and wipes them at both
  // ends, which would erase a group found earlier.
  wobbleAroundCell(aimEndCell);
  const BubbleColors colour = shot->color();
  const int n = findColourGroup(aimEndCell, colour, 3, 0, false);
  const int r = onShotLanded(shot, aimEndCell, true);
  // Group, contacts and fish are each worked out before the test. Written inside the condition, ||
  // would skip the later ones after a first success, and their marks or colour changes would be
  // missing.
  const bool fish = recolourAdjacentColourFish(aimEndCell, colour);
  ENGINE_LOG_INFO("editor board: shot of colour %d landed at (%d, %d): group %d, neighbours %d",
                  static_cast<int>(colour), aimEndCell.column, aimEndCell.row, n, r);
  if (n >= 3 || r == kContactTriggered || fish) {
    removeMarkedBubbles(true);
  } else {
    // On a miss the rule receives these steps to call as needed. Its answer says whether a removal
    // was started, which decides who ends the turn.
    const MissSteps steps{[this, colour] { findColourGroup(aimEndCell, colour, 1, 0, false); },
                          [this] { removeMarkedBubbles(true); }, [this] { clearAllMarks(); }};
    const bool removing = playLandingMiss(r, *shot, steps);
    if (colourJar) colourJar->resetGreenJar();
    dropCount = 0;
    dropUnconnectedBubbles();
    // A removal's follow-up ends the turn itself: the turn ends once.
    if (!removing) runTurnEnd();
    recolourShooterBubbles();
    updateGoals();
  }
  clearAllMarks();
}

// A special shot is never put into the grid: it marks its area from the end cell, plays its
// landing and is removed. landShot holds the reference that keeps it alive until then.
void LayerEditorBoard::landSpecialShot(Bubble* shot) {
  clearAllMarks();
  const auto kind = static_cast<BubbleTypes>(shot->kind);
  bool removes = true;
  switch (kind) {
    case BubbleTypes::BigBomb: markBombArea(aimEndCell, 0); break;
    case BubbleTypes::MagicBall: markColourSweep(aimEndCell); break;
    case BubbleTypes::Rainbow: {
      int sizes = 0;
      // Tries colours 1 to 9 with a minimum group of 1, so a single touching bubble is enough. The
      // sum serves just to tell nothing from something: groups of 2 and 1 give 3, and 0 means no
      // colour was met.
      for (int colour = 1; colour <= kLastRainbowColour; ++colour)
        sizes += findColourGroup(aimEndCell, static_cast<BubbleColors>(colour), 1, 0, false);
      const int r = onShotLanded(shot, aimEndCell, false);
      if (sizes < 1 && r != kContactTriggered) {
        // Nothing was met and no contact triggered, so the turn is ended right here. The flag then
        // keeps the removal below from running after a turn that is already over.
        removes = false;
        clearAllMarks();
        runTurnEnd();
        recolourShooterBubbles();
      }
      break;
    }
    case BubbleTypes::Booster7:
      markRowLine(aimEndCell, 0);
      // The result is not needed, as the marked line is removed whatever the contacts did; their
      // marks join the same removal.
      onShotLanded(shot, aimEndCell, false);
      break;
    case BubbleTypes::Prop:
      markColumnUp(aimEndCell, 0);
      onShotLanded(shot, aimEndCell, false);
      break;
    case BubbleTypes::BirdBall: markBottomRows(); break;
    default: break;
  }
  if (removes) removeMarkedBubbles(true);
  clearAllMarks();
  // Uses the shot's position and must therefore come before the shot leaves its parent.
  playSpecialBallLanding(shot->kind, SpecialBallStage{effectsNode.get(), this, shot->getPosition(), bubbleScale,
                                                      (aimEndCell.row & 1) != 0, visibleSize.height});
  shot->removeFromParent();
}

// Runs the shared contact rule with this board's markers. landPlainShot compares the result with
// kContactTriggered; byPlainShot tells the rule which of the two landings is asking.
int LayerEditorBoard::onShotLanded(Bubble* shot, PlateIdx cell, bool byPlainShot) {
  EditorContactSteps steps(*this);
  return reactToLanding(gridView(), kEditorContactRule, steps, shot, cell, byPlainShot);
}

void LayerEditorBoard::clearNeighbourAttachment2(PlateIdx cell) {
  for (Bubble* bubble : getNeighbourBubbles(cell)) {
    if (!bubble->hasAttachment(BubbleAttachment::Cloud)) continue;
    bubble->setAttachment(BubbleAttachment::Cloud, false);
    bubble->refresh();
  }
}

// --- Wobble ------------------------------------------------------------------------------------

int LayerEditorBoard::markRings(PlateIdx centre, int rings, BubbleMarkTypes type) {
  // Grows outwards in passes: pass k gives delay k + 1 to each unmarked bubble beside one with
  // delay k. With rings = 2 the centre has 0, its neighbours 1 and theirs 2. Marks must be clear
  // beforehand, or old delays would seed rings of their own.
  constexpr int kEmptyCellsType = 3;
  int count = 0;
  Bubble* first = isValidCell(centre) ? getBubbleAt(centre) : nullptr;
  // A centre that cannot be removed by an effect stays unmarked. On a cleared board the first pass
  // then finds no delay 0 and the result is 0.
  if (first != nullptr && first->isRemovableByEffect()) {
    first->markDelay = 0;
    first->markType = type;
    count = 1;
  }
  for (int k = 0; k < rings; ++k) {
    bool marked = false;
    for (int row = rowCount - 1; row >= 0; --row)
      for (int column = 0; column < columnCount; ++column) {
        const PlateIdx cell{column, row};
        Bubble* bubble = getBubbleAt(cell);
        if (bubble == nullptr || bubble->markDelay != kUnmarked) continue;
        // For other types an empty cell is not marked, so the rings do not spread across gaps.
        if (bubble->isEmpty() && type != kEmptyCellsType) continue;
        for (Bubble* next : getNeighbourBubbles(cell)) {
          if (next->markDelay != static_cast<float>(k)) continue;
          bubble->markDelay = static_cast<float>(k + 1);
          bubble->markType = type;
          ++count;
          marked = true;
          // One marked neighbour is enough; going on would count the same bubble again.
          break;
        }
      }
    if (!marked) break;
  }
  return count;
}

// Borrows the board's marks to store each bubble's distance from the landing cell, and clears them
// before and after. Marks meant for a removal must be set after this call.
void LayerEditorBoard::wobbleAroundCell(PlateIdx cell) {
  clearAllMarks();
  markRings(cell, kWobbleRings, MarkNone);
  const Bubble* centre = getBubbleAt(cell);
  const engine::Vec2 from = centre != nullptr ? centre->getPosition() : cellToPosition(cell);
  for (int row = rowCount - 1; row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      Bubble* bubble = getBubbleAt(PlateIdx{column, row});
      if (bubble == nullptr || bubble->markDelay < 0 || bubble->markDelay >= static_cast<float>(kWobbleRings + 1))
        continue;
      const int ring = static_cast<int>(bubble->markDelay);
      const engine::Vec2 to = bubble->getPosition();
      // The centre has no direction away from itself, so it takes the flight angle from its tag:
      // 157 stands for 1.57 radians. The others move along the line from the centre to themselves.
      const float angle =
          ring == 0 ? static_cast<float>(bubble->getTag()) / 100.0f : std::atan2(to.y - from.y, to.x - from.x);
      if (bubble->isSolidNormal()) bubble->setLocalZOrder(static_cast<int>(5 - bubble->markDelay));
      // Bouncers, linked and cracking bubbles and chained ones stay still. They
      // have no moves whose end would release a hold, so they never take one.
      if (isKind(bubble, BubbleTypes::Bounce) || isKind(bubble, BubbleTypes::Linked) ||
          isKind(bubble, BubbleTypes::Cracking) || bubble->ironChainCode >= 0 || bubble->vineChainCode >= 0)
        continue;
      // The wobble's z-order holds against look refreshes until its moves end.
      bubble->wobbling = 1;
      engine::Node* body = bubble->overlayNode ? bubble->overlayNode.get() : bubble;
      std::vector<engine::FiniteTimeAction*> steps = wobbleMoves(ring, angle);
      const engine::RefPtr<Bubble> kept(bubble);
      steps.push_back(engine::CallFunc::create([kept] {
        kept->wobbling = 0;
        kept->refresh();
      }));
      body->runAction(engine::Sequence::create(steps));
    }
  clearAllMarks();
}

// --- End of shot ---------------------------------------------------------------------------------

bool LayerEditorBoard::tickCountdownBubbles() {
  bool turned = false;
  // firstVisibleRow may be below zero, hence the second bound.
  for (int row = filledRowCount - 1; row >= firstVisibleRow() && row >= 0; --row)
    for (int column = 0; column < columnCount; ++column) {
      const PlateIdx cell{column, row};
      Bubble* bubble = getBubbleAt(cell);
      // decrementCount is called inside the test, so each countdown found ticks once per pass;
      // false means that its count has run out.
      if (auto* countdown = dynamic_cast<CountdownBubble*>(bubble);
          countdown != nullptr && !countdown->decrementCount()) {
        NormalBubble* normal = NormalBubble::create(pickLevelColour());
        if (normal != nullptr) {
          normal->refresh();
          normal->setVisible(false);
          normal->setPosition(countdown->getPosition());
          if (boardNode) boardNode->addChild(normal);
          setBubbleAt(cell, normal, false);
          // The grid already holds the new bubble, hidden until the swap. This reference keeps the
          // old one alive until the callback takes it off the scene.
          const engine::RefPtr<Bubble> old(countdown);
          normal->runAction(engine::Sequence::create(engine::DelayTime::create(kCountdownSwapAfter),
                                                     engine::CallFunc::create([old] { old->removeFromParent(); }),
                                                     engine::Show::create()));
          turned = true;
        }
      }
      // The cell is read again because the countdown may just have been replaced.
      if (Bubble* now = getBubbleAt(cell); now != nullptr && now->tibboState > 0) now->toggleTibboFacing();
    }
  return turned;
}
