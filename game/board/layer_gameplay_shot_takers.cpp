// A popped bubble with a minus-two marker or a negative shots value takes that
// many shots away: the counter drops at once and one token per shot flies from
// the bubble into the counter, which shows each arrival.
#include <algorithm>
#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/sprites/sprite.h"
#include "game/board/flight_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/core/layout_math.h"
#include "game/core/sound.h"
#include "game/play/node_shots_counter.h"

namespace {
// Charges a popped bubble's penalty in two halves. The loop lowers the counter's number at once,
// so game logic sees the loss before any token moves. The tokens are only the delayed picture of
// it: each waits, appears, flies to the counter and there refreshes the counter and the shooter's
// display before it removes itself.
constexpr int kMinusTwoShots = 2;
constexpr int kTokenSpread = 120;
constexpr float kTokenWait = 0.3f;
constexpr float kTokenWaitStep = 0.2f;
constexpr float kTokenFlight = 0.7f;
constexpr int kPopEffectFrames = 60;
constexpr int kArrivalEffectFrames = 29;
}  // namespace

// Returns false, with nothing changed, for a null bubble or one without a penalty, and true once
// the shots are charged.
bool LayerGameplay::takeShotsForBubble(Bubble* bubble) {
  if (bubble == nullptr || (!bubble->minusTwo && bubble->movesChange >= 0)) return false;
  // Both causes add up: the marker with movesChange -3 costs 2 + 3 = 5 shots, while a positive
  // movesChange adds nothing here.
  const int shots = (bubble->minusTwo ? kMinusTwoShots : 0) + (bubble->movesChange < 0 ? -bubble->movesChange : 0);
  const engine::Vec2 at = bubble->getPosition();
  if (engine::Node* effect = playLayoutEffect(effectLayer.get(), "begin/sql_pennypence.csb", at, kPopEffectFrames))
    effect->setScale(bubbleScale);
  const engine::Vec2 end = shotsCounterTarget(at);
  for (int i = 0; i < shots; ++i) {
    // Stops at zero, but the tokens do not: with 1 shot left and a penalty of 2 the counter ends
    // at 0 and two tokens still fly.
    if (shotsCounter) shotsCounter->shotsLeft = std::max(shotsCounter->shotsLeft - 1, 0);
    // The spread comes from the C library generator: the board's prepared draws stay for the game's choices.
    const engine::Vec2 start = at + randomSpread(kTokenSpread);
    // The first point lies a seventh of the way beyond the start, away from the counter: start x
    // 700 and end x 0 give 800.
    const engine::BezierConfig curve{start + (start - end) / 7, getCurveControlPointRight(start, end, 0.15f, 0.7f),
                                     end};
    // Staggers the tokens: the third (i = 2) leaves after 0.7 s and lands at 1.4 s.
    const float wait = kTokenWait + kTokenWaitStep * static_cast<float>(i);
    // Gives the streak the token's own wait and curve, so both travel together. The curve is
    // captured by reference, so this must be called within the same pass of the loop.
    auto flight = [&curve, wait] {
      return engine::Sequence::create(engine::DelayTime::create(wait),
                                      engine::EaseCubicIn::create(engine::BezierTo::create(kTokenFlight, curve)));
    };
    engine::Sprite* token = engine::Sprite::createWithSpriteFrameName("begin/moscow/cake/take_computer.png");
    if (token == nullptr) token = engine::Sprite::create();
    token->setName("shot token");
    token->setPosition(start);
    token->setVisible(false);
    addChild(token);
    token->runAction(
        engine::Sequence::create(engine::DelayTime::create(wait), engine::Show::create(),
                                 engine::EaseCubicIn::create(engine::BezierTo::create(kTokenFlight, curve)),
                                 engine::CallFunc::create([this, end] {
                                   playSound("bd_sub_skeleton", false);
                                   // The shot was already taken off in the loop, so the arrival
                                   // passes a change of 0.
                                   if (shotsCounter) shotsCounter->changeShotsLeft(0, false);
                                   updateShooterDisplay();
                                   playLayoutEffect(this, "begin/sql_symbol.csb", end, kArrivalEffectFrames);
                                 }),
                                 engine::RemoveSelf::create()));
    playMotionStreak(this, start, flight());
  }
  return true;
}
