// The shot: its launch from the cannon (the shooter bubble or a special ball, with
// the ball's payment), its flight along the aim path with the trail and the
// pick-ups it passes, and the automatic aim.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/system/random.h"
#include "engine/actions/actions.h"
#include "engine/core/notification_center.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/widget.h"
#include "game/board/board_marks.h"
#include "game/board/flight_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/ice_ball_shot_bubble.h"
#include "game/bubbles/kinds/magic_ball_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/node_actions.h"
#include "game/core/sound.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/node_shots_counter.h"

namespace {

using Ball = LayerCannonSpecialBall;

// Radians to the engine's clockwise degrees, with the constant the board has always used.
constexpr float kFullTurn = 6.283185f;
float toNodeRotation(float radians) { return flightRotation(radians); }
// Only scales the angle and keeps its sign and turning direction, unlike toNodeRotation: a quarter
// turn of pi / 2 gives 90.
float toDegrees(float radians) { return radians * 360 / kFullTurn; }

// The bought ball is paid just after the shot, the blue ball once its line has fired;
// either way the ball is disarmed at the same moment.
constexpr float kBlueBallPayAt = 1.1666666f;
// This is about one frame at 60 frames a second, so the payment follows the launch almost at once.
constexpr float kBallPayAt = 0.016666668f;
constexpr float kBallDisarmAt = 1.1833333f;
constexpr float kBlueBallRemovalAfter = 0.33333334f;

// The bird ball flies to its ribbon above the board, this far below the top.
constexpr float kBirdBallX = 360;
constexpr float kBirdBallBelowTop = 500;
constexpr float kSpinWrapBelow = -200;

// The aim sweep of autoShoot: touch x across the screen, 200 above the cannon.
constexpr int kSweepFrom = -360;
// From -360 to 358 in steps of 2 the sweep tries 360 aims.
constexpr int kSweepTo = 358;
constexpr int kSweepStep = 2;
constexpr float kSweepHeight = 200;

// Leaves play their sound once per flight segment.
bool leafSoundPlayed = false;

}  // namespace

// Hides the line and drops its marks. tryShoot calls this before it reads aimPoints and
// landingCell, so nothing called here may reset the aimed path.
void LayerGameplay::hideAimLine() {
  if (aimRoot) aimRoot->setVisible(false);
  clearAllMarks();
  refreshAimHelpers();
}

// Fires along the path last set by the aim line. All refusals come first; then a ball's payment is
// scheduled, and the shot starts in one of three ways: the blue ball's line, another special ball,
// or the shooter bubble.
void LayerGameplay::tryShoot() {
  if (shooterBubbles.empty()) return;
  // The kind is read now because the front bubble is replaced by a placeholder further down.
  const int cannonKind = shooterBubbles.front()->kind;
  hideAimLine();
  // A layer without its board (its level did not build) has nothing to shoot at.
  if (aimPoints.size() < 2 || goalReached || !bubbleLayer) return;
  // A path that found no cell to land in and does not leave the board has
  // nowhere to put the shot: no shot, as with no path (the blue ball needs no cell).
  if (!Ball::isBlueBall() && !aimLeftBoard && !isValidCell(landingCell)) return;

  const bool armed = Ball::isArmed();
  // Read once up front, so every later step of this shot goes by the same answer.
  const bool free = armed && Ball::armedBallIsFree();
  if (armed && !free && Ball::boughtBall && !Ball::armedBallCanBePaid()) {
    // Neither an owned ball nor the coins for one: the ball goes back and the coin store opens.
    cancelSpecialBall();
    // cancelSpecialBall disarms through the special ball layer and skips that when there is none.
    // Setting the index here covers that case.
    Ball::boosterIndex = Ball::kNoBall;
    engine::NotificationCenter::getInstance()->postNotification("show_coins_store");
    return;
  }

  // Set after all refusals, so a touch that fires nothing does not count as having played.
  LayerQuitLevelConfirm::hasPlayed = true;
  playSound("bd_ven_shared", false);
  const engine::Vec2 slot0 = bottomBubblePoses.empty() ? cannonPosition : bottomBubblePoses.front();

  // A free ball skips this whole sequence. For the others it runs on the hud and measures both
  // times from the launch.
  if (armed && !free && hud) {
    const float payAt = Ball::isBlueBall() ? kBlueBallPayAt : kBallPayAt;
    // Until the disarm the ball still reads as armed. moveShotBubble needs that, since it asks
    // isBirdBall at the start of each flight segment.
    hud->runAction(engine::Sequence::create(engine::DelayTime::create(payAt), engine::CallFunc::create([this] {
                                              if (Ball::boughtBall) Ball::payForSpecialBall();
                                              if (specialBallLayer) specialBallLayer->setVisible(false);
                                              if (shotsCounter) shotsCounter->showCount(true);
                                              showShooterBubbles(0, false);
                                              if (hud) hud->showBoosterBar();
                                            }),
                                            engine::DelayTime::create(kBallDisarmAt - payAt),
                                            engine::CallFunc::create([this] {
                                              if (specialBallLayer)
                                                specialBallLayer->armSpecialBall(Ball::kNoBall);
                                              else
                                                Ball::boosterIndex = Ball::kNoBall;
                                              // Runs after the disarm, so that the crowns are
                                              // worked out with the ball gone.
                                              updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);
                                            })));
  }

  // The blue ball sends no bubble along the path. Its line is marked at once in the direction of
  // the first aim segment, and the marked bubbles go a third of a second later, while the fire
  // animation plays.
  if (Ball::isBlueBall()) {
    const engine::Vec2 way = aimPoints[1] - aimPoints[0];
    const float angle = toNodeRotation(std::atan2(way.y, way.x));
    if (specialBallLayer) specialBallLayer->playFireAnimation();
    // The marks must survive until the delayed removal reads them, so clearing the marks in
    // between would lose the line. They are cleared right after, or they would block the next
    // group search.
    markBlueBallLine(angle);
    shotPathIndex = 1;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kBlueBallRemovalAfter), engine::CallFunc::create([this] {
                                   removeMarkedBubbles(true);
                                   clearAllMarks();
                                 })));
  } else if (armed) {
    if (Bubble* ball = createArmedBallBubble(Ball::armedBall())) {
      // The magic ball takes the colour of the bubble at its landing cell. If it leaves the board
      // or finds no bubble there, it keeps its own colour. This comes before refresh so that the
      // ball is drawn in the new colour.
      if (MagicBallBubble* magic = dynamic_cast<MagicBallBubble*>(ball); magic != nullptr && !aimLeftBoard)
        if (const Bubble* target = bubbleAt(landingCell)) magic->colour = target->color();
      ball->setScale(bubbleScale);
      ball->setPosition(slot0);
      bubbleLayer->addChild(ball);
      ball->refresh();
      shotPathIndex = 1;
      moveShotBubble(ball);
    }
  } else {
    // A fresh bubble flies and the one in the cannon is taken away. An ice ball shot keeps its
    // kind; any other shooter becomes a normal bubble of the cannon's colour.
    Bubble* cannon = shooterBubbles.front().get();
    shotIsKind65 = cannonKind == static_cast<int>(BubbleTypes::IceBallShot);
    Bubble* shot = shotIsKind65 ? static_cast<Bubble*>(IceBallShotBubble::create())
                                : static_cast<Bubble*>(NormalBubble::create(
                                      cannon->asNormalBubble() ? cannon->asNormalBubble()->colour : cannon->color()));
    if (shot != nullptr) {
      shot->setScale(bubbleScale);
      // The shot already carries its landing cell during the flight, though the grid does not hold
      // it yet.
      shot->column = landingCell.column;
      shot->row = landingCell.row;
      // The glowworms a shooter bubble carries fly with it.
      shot->setAttachment(BubbleAttachment::Glowworms, cannon->hasAttachment(BubbleAttachment::Glowworms));
      shot->glowwormCount = cannon->glowwormCount;
      shot->refresh();
      shot->setPosition(slot0);
      bubbleLayer->addChild(shot);

      // An invisible bubble takes the front slot, so shooterBubbles keeps its size and front()
      // stays valid until the next bubble arrives. Without a placeholder the old bubble stays in
      // its slot.
      if (Bubble* placeholder = Bubble::createFromCodes(0, 0, 0, 0)) {
        addChild(placeholder);
        placeholder->setScale(bubbleScale);
        placeholder->setPosition(slot0);
        placeholder->setVisible(false);
        // The ornament moves over before the cannon bubble is removed, or it would leave the scene
        // together with its parent.
        if (shooterQueueOrnament) moveToParent(shooterQueueOrnament.get(), placeholder);
        cannon->removeFromParent();
        // This can release the cannon bubble, so everything needed from it has been copied into
        // the shot by now.
        shooterBubbles.front() = placeholder;
      }
      // Point 0 is the start of the path, so the first segment flies to point 1. The index must be
      // set before moveShotBubble reads it.
      shotPathIndex = 1;
      moveShotBubble(shot);
    }
  }
  if (touchGate) touchGate->setEnabled(true);
}

// Flies one segment per call and calls itself again from the end of the move, until the index
// passes the last point and the shot lands. With three aim points there are two segments, and the
// third call lands the shot.
void LayerGameplay::moveShotBubble(Bubble* shot) {
  const int points = static_cast<int>(aimPoints.size());
  if (shotPathIndex >= points) {
    landShotBubble(shot);
    return;
  }
  // Segments after the first begin at a bend of the path, so the sound marks each bend and not the
  // launch.
  if (shotPathIndex != 1) playSound("bd_han_wide", false);
  const engine::Vec2 from = shot->getPosition();
  engine::Vec2 target = aimPoints[static_cast<std::size_t>(shotPathIndex)];
  // The direction is taken towards the aim point, before the target is moved to a cell centre
  // below. Rotation and tag therefore keep the aimed angle.
  const float dir = std::atan2(target.y - from.y, target.x - from.x);
  shot->setRotation(toNodeRotation(dir));
  shot->setScaleX(bubbleScale * kFlightSqueeze);
  if (shotPathIndex == points - 1) {
    // The last segment ends at the centre of the landing cell, not at the end of the aim line, so
    // the shot arrives where the grid will hold it.
    target = cellToPosition(landingCell);
    if (levelMode == kModeRotating && shotPathIndex >= 1) {
      const engine::Vec2 last = aimPoints[static_cast<std::size_t>(shotPathIndex)];
      const engine::Vec2 before = aimPoints[static_cast<std::size_t>(shotPathIndex - 1)];
      const engine::Vec2 pivot = cellToPosition(rotationPivot);
      // The spin is the angle from the flight direction to the direction from the hit point to the
      // pivot. Flying straight up at 90 with the pivot at 135 gives 45; a line straight through
      // the pivot gives 0.
      const float d1 = toDegrees(std::atan2(last.y - before.y, last.x - before.x));
      const float d2 = toDegrees(std::atan2(pivot.y - last.y, pivot.x - last.x));
      spinImpulse = d2 - d1;
      // Joins the angles across the half turn: 170 and -170 differ by -340, which becomes 20.
      if (spinImpulse < kSpinWrapBelow) spinImpulse += 360;
    }
    shot->setTag(flightTag(dir));
  }
  // Overrides any target set above, including the landing cell, so the bird ball heads for its
  // ribbon on every segment.
  if (Ball::isBirdBall()) target = engine::Vec2(kBirdBallX, boardSize.height - kBirdBallBelowTop);
  // The time follows from the distance, so the speed is the same on short and long segments. It
  // has to be worked out after the last change of target, since the trail and pick-ups use the
  // same values.
  const float duration = from.distance(target) / kShotSpeed;
  spawnShotTrail(from, target);
  collectPassedBubbles(from, target, duration);
  shot->runAction(
      engine::Sequence::create(engine::MoveTo::create(duration, target), engine::CallFunc::create([this, shot] {
                                 // The index goes up before the next call, or the same segment
                                 // would be flown again.
                                 ++shotPathIndex;
                                 moveShotBubble(shot);
                               })));
}

void LayerGameplay::spawnShotTrail(engine::Vec2 from, engine::Vec2 to) {
  ::playShotTrail(rootLayout ? rootLayout.get() : this, from, to, [] { return randomInt(); });
}

// Works out at the start of a segment what the shot will pass. The grid gives up each bubble at
// once, while its sound, effect and removal wait until the shot gets there.
void LayerGameplay::collectPassedBubbles(engine::Vec2 from, engine::Vec2 to, float duration) {
  leafSoundPlayed = false;
  const auto take = [this, duration](PlateIdx cell, Bubble* bubble, float t) {
    const bool leaf = bubble->kind == static_cast<int>(BubbleTypes::Leaf);
    const bool token = bubble->kind == static_cast<int>(BubbleTypes::ColourToken);
    // A roped token is freed and redrawn before it is collected.
    if (token && bubble->ropeState > 0) {
      bubble->ropeState = 0;
      bubble->refresh();
    }
    // The empty bubble takes the cell now, so the grid no longer reports the passed bubble
    // although it is still on screen.
    if (Bubble* empty = Bubble::createFromCodes(0, 0, cell.column, cell.row)) {
      bubbleLayer->addChild(empty);
      setBubbleAt(cell, empty, false);
    }
    // t is the share of the segment flown when the bubble is met: 0.5 on a segment of 0.4 s waits
    // 0.2 s.
    const float at = t * duration;
    if (token) {
      bubble->setLocalZOrder(100);
      bubble->runAction(
          engine::Sequence::create(engine::DelayTime::create(at), engine::CallFunc::create([this, bubble] {
                                     playSound("bd_by_soon", false);
                                     // A token is not removed here. pendingFairies keeps it for
                                     // later, so its sequence has no RemoveSelf, unlike the one
                                     // for other bubbles below.
                                     pendingFairies.emplace_back(bubble);
                                     // The fairy hops up from its cell: x is drawn before y.
                                     const engine::Vec2 p = bubble->getPosition();
                                     const float x = p.x + static_cast<float>(engine::Random::next() % 120 - 60);
                                     // For draws of zero or more the hop goes up by 60 to 179
                                     // points, and sideways by -60 to 59.
                                     const float y = p.y + static_cast<float>(engine::Random::next() % 120 + 60);
                                     bubble->runAction(engine::MoveTo::create(0.2f, engine::Vec2(x, y)));
                                   })));
      return;
    }
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(at), engine::CallFunc::create([this, bubble, leaf] {
          const engine::Vec2 p = bubble->getPosition();
          if (leaf) {
            const std::string animation = engine::Random::next() % 2 == 0 ? "blast1" : "blast2";
            if (engine::SkeletonAnimation* effect = playSkeletonEffect(
                    "att_online/att_micro/leaf.skel", "att_online/att_micro/leaf.atlas", animation, 1.5f, p))
              moveToParent(effect, bubbleLayer.get())->setLocalZOrder(-1);
            if (!leafSoundPlayed) {
              playSound("bd_piz_mum", false);
              leafSoundPlayed = true;
            }
          } else {
            playSound("bd_ins_single_threaded", false);
            if (engine::Node* effect = playLayoutEffect(effectLayer.get(), "begin/sql_login.csb", p, 60))
              effect->setScale(bubbleScale);
          }
          if (bubble->hasAttachment(BubbleAttachment::Net)) {
            bubble->setAttachment(BubbleAttachment::Net, false);
            bubble->refresh();
          }
        }),
        engine::RemoveSelf::create()));
  };
  takePassedBubbles(gridView(), ScreenCells(*this), from, to, cellWidth, kPlayPassThrough, take);
}

// Tries every aim of the sweep and shoots with the best. Each updateAimLine replaces the current
// path, and tryShoot fires along whichever was set last.
void LayerGameplay::autoShoot() {
  refreshAimHelpers();
  updateAimLineColour();
  int bestScore = -1;
  int bestX = kSweepFrom;
  for (int x = kSweepFrom; x <= kSweepTo; x += kSweepStep) {
    const int score = updateAimLine(engine::Vec2(static_cast<float>(x), kSweepHeight));
    // Only a strictly better score replaces the best, so among equal aims the leftmost wins.
    if (score > bestScore) {
      bestScore = score;
      bestX = x;
    }
    const Bubble* end = bubbleAt(positionToCell(aimEndPoint));
    // An aim that ends on a netted bubble with a score of at least 2 is fired at once, even if a
    // later one would score higher.
    if (end != nullptr && end->hasAttachment(BubbleAttachment::Net) && score >= 2) {
      tryShoot();
      return;
    }
  }
  // When no aim scores at least 1, nothing is fired.
  if (bestScore < 1) return;
  // After the sweep the path still belongs to x 358, so the best aim is set again before the shot.
  updateAimLine(engine::Vec2(static_cast<float>(bestX), kSweepHeight));
  tryShoot();
}
