// The shooter: the colour of each new shooter bubble (the level's fixed queue,
// then helpful or random board colours), the swap of the two bubbles, their
// display by the shots left, recolouring when a colour leaves the board, taking
// a special ball out again, and the level end's confetti.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/sprites/sprite.h"
#include "engine/system/random.h"
#include "game/board/layer_gameplay.h"
#include "game/board/level_end_rules.h"
#include "game/board/shooter_rules.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/sound.h"
#include "game/level/level_store.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/node_shots_counter.h"

namespace {

// Two alike on the board become a group of three once the shot joins them, so pairs are worth
// valuing.
constexpr int kMinimumGroup = 2;
constexpr int kNormalKind = static_cast<int>(BubbleTypes::Normal);
constexpr float kNextScale = 0.85f;

// Swap zone around the cannon mouth.
constexpr float kSwapHalfWidth = 100;
constexpr float kSwapTop = 30;
constexpr float kSwapBottom = -160;
constexpr float kSwapSeconds = 0.2f;
constexpr const char* kSwapSound = "bd_sol_forward";

engine::BezierConfig swapFlight(engine::Vec2 from, engine::Vec2 to) {
  return {getCurveControlPointRight(from, to, 0.5f, 0.3f), getCurveControlPointRight(from, to, 0.5f, 0.7f), to};
}

}  // namespace

// The fallback to red also keeps the modulo below from dividing by zero. With four colours a draw
// of 10 lands on index 2. The draw must not be negative, or the iterator would step back before
// begin.
BubbleColors LayerGameplay::randomLevelColour() {
  if (boardColours.empty()) return BubbleColors::Red;
  const int r = randomInt();
  auto it = boardColours.begin();
  std::advance(it, r % static_cast<int>(boardColours.size()));
  return *it;
}

int LayerGameplay::shooterHelpThreshold(int level, int playTimes) { return shooterHelpChance(level, playTimes); }

// Draws the next colour for the shooter. The level colour uses up a random number even when the
// rule then chooses otherwise, so moving that draw would change every later result from the same
// random sequence. The board search is handed over as a function, for the rule to run when it
// wants it.
BubbleColors LayerGameplay::pickNextShooterColour() {
  const int chance = shooterHelpThreshold(level, levelPlayTimes);
  // The level colour is drawn first, whatever decides.
  const BubbleColors levelColour = randomLevelColour();
  return pickShooterColour(chance, levelColour, &LayerGameplay::randomInt, [this] { return findBestShotColours(); });
}

// Values each reachable target by what a shot at it would take. findReachableBubbles runs while
// the arguments are built, so the marks it wipes are never those of a group being valued. The last
// argument lets the rule clear the marks a valuation leaves behind.
std::vector<BubbleColors> LayerGameplay::findBestShotColours() {
  const auto value = [this](Bubble* target) {
    int v = findGroupMatching(PlateIdx{target->column, target->row}, target, kMinimumGroup, 0, false);
    // A group that goes takes what hangs from it.
    if (v > 2) v += markConnectedToTop();
    return v;
  };
  return bestShotColours(gridView(), lowestRowCount, findReachableBubbles(), value, [this] { clearAllMarks(); });
}

void LayerGameplay::updateShooterColours() {
  // With no colours known, randomLevelColour would turn the bubbles red, so they are left as they
  // are.
  if (boardColours.empty()) return;
  for (std::size_t i = 0; i < shooterBubbles.size(); ++i) {
    Bubble* bubble = shooterBubbles[i].get();
    // Only normal bubbles whose colour has left the board are changed. Special kinds and colours
    // still in play keep what they have.
    if (bubble == nullptr || bubble->kind != kNormalKind || boardColours.count(bubble->color()) != 0) continue;
    NormalBubble* normal = bubble->asNormalBubble();
    if (normal == nullptr) continue;
    normal->colour = randomLevelColour();
    normal->refresh();
    // Slot 0 is the bubble in the cannon, and the crowns and the aim line follow its colour. A
    // change in the waiting slot needs neither update.
    if (i == 0) {
      updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);
      updateAimLineColour();
    }
  }
}

// Returns true only when a swap has started, so the caller can treat any other touch differently.
// The zone's edges are excluded: a touch at x 99, y 29 swaps, one at x 100 does not.
bool LayerGameplay::swapShooterBubbles(engine::Vec2 touch) {
  if (!(kSwapBottom < touch.y && touch.y < kSwapTop) || std::fabs(touch.x) >= kSwapHalfWidth) return false;
  if (shooterBubbles.size() != 2 || LayerCannonSpecialBall::isArmed()) return false;
  // With fewer than two shots left the second bubble is not displayed, as in updateShooterDisplay,
  // so there is nothing to swap with.
  if (shotsCounter == nullptr || shotsCounter->shotsLeft < 2) return false;
  playSound(kSwapSound, false);
  // The slots change owner before the flight starts. getShooterColour therefore gives the new
  // colour during the animation, and the crowns can be updated right away.
  std::swap(shooterBubbles[0], shooterBubbles[1]);
  updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);
  const engine::Vec2 current = shooterSlot(0);
  const engine::Vec2 next = shooterSlot(1);

  Bubble* incoming = shooterBubbles[0].get();
  if (shooterQueueOrnament != nullptr && incoming != nullptr) {
    // The ornament changes parent to the bubble coming into the cannon and is hidden while it
    // travels with it.
    shooterQueueOrnament->removeFromParentAndCleanup(false);
    incoming->addChild(shooterQueueOrnament.get());
    shooterQueueOrnament->setVisible(false);
  }
  if (incoming != nullptr) {
    incoming->stopAllActions();
    incoming->refresh();
    // Both bubbles are stopped and put exactly on their slots first, so a second swap during the
    // flight does not start from a point halfway.
    incoming->setPosition(next);
    incoming->setScale(bubbleScale * kNextScale);
    // Only the incoming bubble carries the finishing call. The outgoing one flies for the same 0.2
    // s, so one call covers both.
    incoming->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::BezierTo::create(kSwapSeconds, swapFlight(next, current)),
                              engine::ScaleTo::create(kSwapSeconds, bubbleScale)),
        engine::CallFunc::create([this] { finishSwapIntoCannon(); })));
  }
  Bubble* outgoing = shooterBubbles[1].get();
  if (outgoing != nullptr) {
    outgoing->stopAllActions();
    outgoing->refresh();
    outgoing->setPosition(current);
    outgoing->setScale(bubbleScale);
    outgoing->runAction(engine::Spawn::create(engine::BezierTo::create(kSwapSeconds, swapFlight(current, next)),
                                              engine::ScaleTo::create(kSwapSeconds, bubbleScale * kNextScale)));
  }
  return true;
}

// Places the bubbles and hides those without a shot by scale 0, not by visibility. With one shot
// left slot 0 has full size and slot 1 has scale 0. A missing counter reads as 0 shots and hides
// both, and slots beyond the second are always hidden.
void LayerGameplay::updateShooterDisplay() {
  const int shots = shotsCounter != nullptr ? shotsCounter->shotsLeft : 0;
  for (std::size_t i = 0; i < shooterBubbles.size(); ++i) {
    Bubble* bubble = shooterBubbles[i].get();
    if (bubble == nullptr) continue;
    if (i >= 2) {
      bubble->setScale(0);
      continue;
    }
    bubble->setPosition(shooterSlot(static_cast<int>(i)));
    const bool shown = i == 0 ? shots >= 1 : shots >= 2;
    if (shown) bubble->setVisible(true);
    bubble->setScale(shown ? (i == 0 ? bubbleScale : bubbleScale * kNextScale) : 0);
  }
}

// Gives 0 when the cannon is empty, so callers need no null test; getShooterColour gives None in
// the same case.
int LayerGameplay::getShooterKind() const {
  return shooterBubbles.empty() || shooterBubbles[0] == nullptr ? 0 : shooterBubbles[0]->kind;
}

BubbleColors LayerGameplay::getShooterColour() const {
  return shooterBubbles.empty() || shooterBubbles[0] == nullptr ? BubbleColors::None : shooterBubbles[0]->color();
}

// Puts the normal shooter back: the ball is disarmed first, and the count, booster bar and bubbles
// are refreshed after it. When there is no special ball layer the armed index is not touched here,
// so a caller that needs it cleared must do so itself.
void LayerGameplay::cancelSpecialBall() {
  if (specialBallLayer != nullptr) specialBallLayer->armSpecialBall(LayerCannonSpecialBall::kNoBall);
  if (shotsCounter != nullptr) shotsCounter->showCount(true);
  if (hud != nullptr) hud->refreshBoosterBar();
  showShooterBubbles(0, false);
}

void LayerGameplay::playShooterParticles() { playLevelEndConfetti(this, &LayerGameplay::randomInt); }
