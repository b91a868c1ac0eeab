// The editor board's shooter queue: the shot start from the last aim, the swap,
// the queue display by shots left, the next colour with its help, the queue's
// and the chameleons' recolouring, and arming a special ball.
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/actions/actions.h"
#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/magic_ball_bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/layout_math.h"
#include "game/core/sound.h"
#include "game/editor/layer_editor_board.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_quit_level_confirm.h"
#include "game/play/node_shots_counter.h"

namespace {

using Ball = LayerCannonSpecialBall;

constexpr float kTwoPi = 6.283185f;
constexpr const char* kShotSound = "bd_ven_shared";
constexpr const char* kSwapSound = "bd_sol_forward";
constexpr const char* kBoosterSound = "bd_hea_bee";
// The bought ball is paid just after the shot, the blue ball once its line has
// fired; either way it is disarmed at the same moment.
constexpr float kBlueBallPayAt = 1.1666666f;
constexpr float kBallPayAt = 0.016666668f;
constexpr float kBallDisarmAt = 1.1833333f;
constexpr float kBlueBallRemovalAfter = 0.33333334f;
// The chameleons the shooter's changes reach: this many rows beyond the visible ones.
constexpr int kChameleonRowsBeyondVisible = 2;
constexpr int kMinimumGroup = 2;
constexpr float kNextScale = 0.85f;
// The swap zone around the cannon.
constexpr float kSwapHalfWidth = 100;
constexpr float kSwapTop = 30;
constexpr float kSwapBottom = -160;
constexpr float kSwapSeconds = 0.2f;
constexpr float kTallTopLimit = 1440;
constexpr float kTopLimit = 1280;

// The two swapped bubbles call this with the ends exchanged, so each gets its own curve between
// the same two slots.
engine::BezierConfig swapFlight(engine::Vec2 from, engine::Vec2 to) {
  return {getCurveControlPointRight(from, to, 0.5f, 0.3f), getCurveControlPointRight(from, to, 0.5f, 0.7f), to};
}

// Does nothing for null or for a bubble that is not a normal one, so callers may pass any queue
// entry. The picture is left alone: the caller has to refresh the bubble afterwards.
void setColour(Bubble* bubble, BubbleColors colour) {
  if (NormalBubble* normal = bubble != nullptr ? bubble->asNormalBubble() : nullptr) normal->colour = colour;
}

}  // namespace

// --- Shot start ------------------------------------------------------------------------

void LayerEditorBoard::tryShoot() {
  hideAimLine();
  // A path needs its start and at least one further point: the blue ball reads points 0 and 1 for
  // its direction, and the flight begins with point 1.
  if (aimPathPoints.size() < 2 || levelCompleted) return;
  const bool armed = Ball::isArmed();
  const bool free = armed && Ball::armedBallIsFree();
  if (armed && !free && Ball::boughtBall && !Ball::armedBallCanBePaid()) {
    // Neither an owned ball nor its price: the ball goes back and is not fired.
    ENGINE_LOG_WARN("editor board: the armed ball %d cannot be paid; it is taken back", Ball::boosterIndex);
    cancelSpecialBall();
    Ball::boosterIndex = Ball::kNoBall;
    // Leaving here, before the sound, the played flag and the touch blocker, means a refused ball
    // starts no shot.
    return;
  }
  LayerQuitLevelConfirm::hasPlayed = true;
  playSound(kShotSound, false);
  const engine::Vec2 slot0 = bottomBubblePoses[0];

  // The timer runs on the board itself, so it does not depend on the flying ball still being
  // there. A free ball skips it altogether.
  if (armed && !free) {
    const float payAt = Ball::isBlueBall() ? kBlueBallPayAt : kBallPayAt;
    runAction(engine::Sequence::create(engine::DelayTime::create(payAt), engine::CallFunc::create([this] {
                                         if (Ball::boughtBall) Ball::payForSpecialBall();
                                         if (specialBallLayer) specialBallLayer->setVisible(false);
                                         if (shotsCounter) shotsCounter->showCount(true);
                                         if (hud) hud->showBoosterBar();
                                       }),
                                       engine::DelayTime::create(kBallDisarmAt - payAt),
                                       engine::CallFunc::create([this] {
                                         // The index is reset before the recolouring because
                                         // recolourChameleonBubbles asks whether a ball is armed
                                         // and would otherwise choose Crown again.
                                         Ball::boosterIndex = Ball::kNoBall;
                                         recolourChameleonBubbles(visibleRowCount + kChameleonRowsBeyondVisible);
                                       })));
  }

  if (Ball::isBlueBall()) {
    const engine::Vec2 way = aimPathPoints[1] - aimPathPoints[0];
    // Turns the direction into clockwise degrees from straight up. Straight up, (0, 1), gives -90
    // + 90 = 0; right, (1, 0), gives 0 + 90 = 90; up and left, (-1, 1), gives -135 + 90 = -45.
    const float degrees = std::atan2(way.y, way.x) * -360.0f / kTwoPi + 90.0f;
    if (specialBallLayer) specialBallLayer->playFireAnimation();
    markBlueBallLine(degrees);
    shotPathStep = 1;
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kBlueBallRemovalAfter), engine::CallFunc::create([this] {
                                   // The marks laid at the shot have to survive until now, because
                                   // the removal works from them; wiping them first would leave it
                                   // nothing to take.
                                   removeMarkedBubbles(true);
                                   clearAllMarks();
                                 })));
  } else {
    Bubble* current = shooterBubbles.empty() ? nullptr : shooterBubbles[0].get();
    // What flies is a new bubble. The queue's own bubble stays in its slot and is hidden below, so
    // reloadShooter can reuse it. Without an armed ball or a current bubble there is nothing to
    // fire and shot stays null.
    Bubble* shot = armed ? createArmedBallBubble(Ball::armedBall())
                   : current != nullptr
                       ? NormalBubble::create(current->asNormalBubble() != nullptr ? current->asNormalBubble()->colour
                                                                                   : current->color())
                       : nullptr;
    if (shot != nullptr) {
      // A magic ball takes the colour of the bubble at the end cell, and does so before refresh so
      // that its picture shows it. A path that leaves at the bottom has no such target.
      if (auto* magic = dynamic_cast<MagicBallBubble*>(shot); magic != nullptr && !aimPathLeavesBottom)
        if (const Bubble* target = getBubbleAt(aimEndCell)) magic->colour = target->color();
      shot->setScale(bubbleScale);
      shot->refresh();
      if (boardNode) boardNode->addChild(shot);
      // Position and step must be set before the flight starts: moveShotBubble measures the first
      // leg from where the shot stands, and step 1 is the first point after the start.
      shot->setPosition(slot0);
      shotPathStep = 1;
      moveShotBubble(shot);
      // Hiding slot 0 is also the signal for the reload: reloadShooter returns early while this
      // bubble is visible. An armed ball leaves it visible, so that shot does not advance the
      // queue.
      if (!armed && current != nullptr) current->setVisible(false);
    }
  }
  if (touchBlocker) touchBlocker->setEnabled(true);
}

// --- The queue ------------------------------------------------------------------------------

void LayerEditorBoard::swapShooterBubbles(engine::Vec2 offset) {
  // Both limits are excluded: an offset of (99, -159) swaps, while (0, 30) and (100, 0) do not.
  if (!(kSwapBottom < offset.y && offset.y < kSwapTop) || std::fabs(offset.x) >= kSwapHalfWidth) return;
  if (shooterBubbles.size() < 2 || Ball::isArmed()) return;
  // With fewer than two shots left the second bubble is shown at scale 0, so there is nothing to
  // swap with.
  if (shotsCounter == nullptr || shotsCounter->shotsLeft < 2) return;
  Bubble* current = shooterBubbles[0].get();
  Bubble* next = shooterBubbles[1].get();
  if (current == nullptr || next == nullptr) return;
  playSound(kSwapSound, false);
  // The colours change places at once; the two bubbles then swing past each other.
  const BubbleColors currentColour = current->color();
  setColour(current, next->color());
  setColour(next, currentColour);
  // Has to follow the colour exchange, since the chameleons take the colour of the current shooter
  // bubble.
  recolourChameleonBubbles(visibleRowCount + kChameleonRowsBeyondVisible);
  if (currentBubbleEffect) currentBubbleEffect->setVisible(false);
  const engine::Vec2 slot0 = bottomBubblePoses[0];
  const engine::Vec2 slot1 = bottomBubblePoses[1];

  // Ends an unfinished swap or reload move; otherwise two moves would pull the bubble at once.
  // Position and scale are set afresh below.
  current->stopAllActions();
  current->refresh();
  // The bubbles keep their places in shooterBubbles and only trade colours. So the current one,
  // now wearing the next one's colour, starts in slot 1 and flies to slot 0, which looks as if the
  // next bubble had moved up.
  current->setPosition(slot1);
  current->setScale(bubbleScale * kNextScale);
  current->runAction(
      engine::Sequence::create(engine::Spawn::create({engine::BezierTo::create(kSwapSeconds, swapFlight(slot1, slot0)),
                                                      engine::ScaleTo::create(kSwapSeconds, bubbleScale)}),
                               engine::CallFunc::create([this] {
                                 if (currentBubbleEffect) currentBubbleEffect->setVisible(true);
                                 updateShooterDisplay();
                                 updateAimLineColour();
                               })));
  next->stopAllActions();
  next->refresh();
  next->setPosition(slot0);
  next->runAction(engine::Spawn::create({engine::BezierTo::create(kSwapSeconds, swapFlight(slot0, slot1)),
                                         engine::ScaleTo::create(kSwapSeconds, bubbleScale * kNextScale)}));
}

// Hides by scale and not by visibility. With one shot left slot 0 gets bubbleScale and slot 1 gets
// 0; with two or more, slot 1 gets 0.85 of bubbleScale. A missing counter counts as no shots, so
// both go to 0.
void LayerEditorBoard::updateShooterDisplay() {
  const int shots = shotsCounter != nullptr ? shotsCounter->shotsLeft : 0;
  for (std::size_t i = 0; i < shooterBubbles.size() && i < 2; ++i) {
    Bubble* bubble = shooterBubbles[i].get();
    if (bubble == nullptr) continue;
    const bool shown = static_cast<int>(i) < shots;
    bubble->setVisible(true);
    bubble->setScale(!shown ? 0 : i == 0 ? bubbleScale : bubbleScale * kNextScale);
  }
}

BubbleColors LayerEditorBoard::pickNextShooterColour() {
  const int chance = shooterHelpChance(level, levelPlayTimes);
  // The level colour is drawn first, whatever decides.
  const BubbleColors levelColour = pickLevelColour();
  // The board search is handed over as a function, so its cost arises only if the rule calls it.
  return pickShooterColour(
      chance, levelColour, [this] { return randomInt(); }, [this] { return findBestShooterColours(); });
}

std::vector<BubbleColors> LayerEditorBoard::findBestShooterColours() {
  // The searches only mark, so the filled rows stay as the first hold count finds them.
  std::optional<HoldBoard> hold;
  // A target's worth is its group size, plus what markConnectedToTop returns once the group
  // reaches three. A group of 2 is worth 2; a group of 3 with 4 more hanging is worth 7.
  const auto value = [this, &hold](Bubble* target) {
    int v = findColourGroup(PlateIdx{target->column, target->row}, *target, kMinimumGroup, 0, false);
    // A group that goes takes what hangs from it.
    if (v >= 3) {
      if (!hold) hold.emplace(holdBoard());
      v += markConnectedToTop(*hold, kEditorHoldRule);
    }
    return v;
  };
  // The sweep lists a bubble at every ray that meets it; a repeat finds what its
  // first listing found and changes no choice, so each is valued once.
  std::vector<Bubble*> targets = findReachableTargets();
  std::vector<Bubble*> once;
  once.reserve(targets.size());
  std::unordered_set<const Bubble*> seen;
  // insert reports true just for the first sight of a bubble, so the order of the sweep is kept:
  // A, B, A becomes A, B.
  for (Bubble* target : targets)
    if (seen.insert(target).second) once.push_back(target);
  return bestShotColours(gridView(), filledRowCount, once, value, [this] { clearAllMarks(); });
}

std::vector<Bubble*> LayerEditorBoard::findReachableTargets() {
  const ReachTargetsSweep sweep{bottomBubblePoses[0], visibleSize.width,
                                cellSize / 2 + static_cast<float>(rowStep() * (rowCount - 1)),
                                isTallScreen() ? kTallTopLimit : kTopLimit};
  // The leading :: is needed, because inside the class the plain name finds this method and not
  // the shared function.
  return ::findReachableTargets(kEditorReachTargets, gridView(), BoardCells(*this), sweep,
                                [](const Bubble*) { return false; });
}

void LayerEditorBoard::recolourShooterBubbles() {
  // An empty set would make each queue colour look as if it had left the board. layOutRows is
  // where the set is rebuilt.
  if (levelColours.empty()) return;
  for (std::size_t i = 0; i < shooterBubbles.size(); ++i) {
    Bubble* bubble = shooterBubbles[i].get();
    if (bubble == nullptr || levelColours.count(bubble->color()) != 0) continue;
    setColour(bubble, pickLevelColour());
    bubble->refresh();
    // Chameleons and aim line follow slot 0 alone, so a new colour in slot 1 does not touch them.
    if (i == 0) {
      recolourChameleonBubbles(visibleRowCount + kChameleonRowsBeyondVisible);
      updateAimLineColour();
    }
  }
}

// Reads the armed state and slot 0 at the moment of the call, so callers change those first and
// call this afterwards.
void LayerEditorBoard::recolourChameleonBubbles(int rows) {
  const BubbleColors colour = Ball::isArmed() ? BubbleColors::Crown : getCurrentShooterColour();
  ::recolourChameleonBubbles(gridView(), filledRowCount, rows, colour);
}

void LayerEditorBoard::useBooster(int index, bool bought) {
  if (levelCompleted) return;
  playSound(kBoosterSound, false);
  // Arming comes before the recolouring and the aim line's colour below, as the chameleons turn to
  // Crown only while a ball is armed.
  if (specialBallLayer) specialBallLayer->armSpecialBall(index, bought);
  // The ball takes the cannon: the queue is hidden and so is the count.
  for (engine::RefPtr<Bubble>& bubble : shooterBubbles)
    if (bubble) bubble->setScale(0);
  if (shotsCounter) shotsCounter->showCount(false);
  if (hud) hud->refreshBoosterBar();
  recolourChameleonBubbles(visibleRowCount + kChameleonRowsBeyondVisible);
  updateAimLineColour();
}
