// What a popped egg or paint splash gives: a booster ball flying into the
// cannon, or ten coins flying to the HUD. The reward counts on arrival. A ball
// given this way is armed as a given ball, so shooting it costs nothing.
#include <optional>

#include "engine/actions/actions.h"
#include "engine/ui/widget.h"
#include "game/board/board_object_rules.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/sound.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"

namespace {

constexpr float kSplashSeconds = 1.0f;
constexpr float kSplashTimeScale = 0.5f;
// One above the rainbow ball's layer, so the splash is drawn over the ball.
constexpr int kSplashZ = 2;
constexpr int kRainbowZ = 1;
constexpr int kRainbowBall = 1;
constexpr float kRainbowGrow = 0.23f;
constexpr float kRainbowWait = 0.1f;
constexpr float kRainbowFlight = 0.5f;
// Equals the ball's grow and wait times together, 0.23 + 0.1, so the trail sets off with the ball.
// Change the three together.
constexpr float kRainbowTrailWait = 0.33f;

}  // namespace

std::optional<int> LayerGameplay::eggBallIndex(int kind) { return prizeBallIndex(kind); }

// Runs when a given ball reaches the cannon. The cancel button is hidden after the booster is
// armed.
void LayerGameplay::grantGivenBall(int index) {
  useBooster(index, false);
  if (hud && hud->cancelButton) hud->cancelButton->setVisible(false);
}

void LayerGameplay::openEgg(engine::Vec2 position) {
  // The choice depends on a random number and on whether a special ball is already armed in the
  // cannon.
  if (prizeIsCoin(randomInt(), LayerCannonSpecialBall::isArmed())) {
    flyCoinsToHud(position);
    return;
  }
  if (Bubble* booster = Bubble::createRandomBoosterBubble()) sendEggBallToCannon(booster, position);
}

void LayerGameplay::sendEggBallToCannon(Bubble* booster, engine::Vec2 position) {
  if (booster == nullptr || !bubbleLayer) return;
  // The cannon slot is converted into the bubble layer's space because the ball flies as part of
  // that layer.
  flyPrizeBallToCannon(bubbleLayer.get(), booster, position, bubbleLayer->convertToNodeSpace(shooterSlot(0)),
                       bubbleScale, LayerCannonSpecialBall::boosterIndex, [this](int index) { grantGivenBall(index); });
}

void LayerGameplay::flyCoinsToHud(engine::Vec2 position) { flyCoinToHud(access_, hudLink_, position); }

void LayerGameplay::openPaintSplash(engine::Vec2 position) {
  if (!bubbleLayer) return;
  // The splash is decoration: if it cannot be created, the ball is still given.
  if (engine::SkeletonAnimation* splash = engine::SkeletonAnimation::createWithFile(
          "att_online/att_initialization/PaintEffect.skel", "att_online/att_initialization/PaintEffect.atlas", 1.0f)) {
    splash->setAnimation(0, "Bomb", false);
    splash->setTimeScale(kSplashTimeScale);
    splash->setPosition(position);
    splash->setScale(bubbleScale);
    bubbleLayer->addChild(splash, kSplashZ);
    splash->runAction(
        engine::Sequence::create(engine::DelayTime::create(kSplashSeconds), engine::RemoveSelf::create()));
  }
  // This shared static is set at launch, so code that reads it during the flight already finds the
  // rainbow ball.
  LayerCannonSpecialBall::boosterIndex = kRainbowBall;
  RainbowBubble* ball = RainbowBubble::create();
  if (hud) hud->stopAllActions();
  if (ball == nullptr) return;
  ball->setName("paint ball");
  ball->setPosition(position);
  ball->setScale(0);
  bubbleLayer->addChild(ball, kRainbowZ);
  const engine::Vec2 cannon = bubbleLayer->convertToNodeSpace(shooterSlot(0));
  // The first control point lies a seventh of the distance behind the start, so the ball backs
  // away before it flies in. From (360, 900) to a cannon at (360, 200) that point is (360, 1000).
  const engine::BezierConfig curve{position + (position - cannon) / 7,
                                   getCurveControlPointRight(position, cannon, 0.15f, 0.7f), cannon};
  // The ball arrives after 0.23 + 0.1 + 0.5 = 0.83 seconds. Granting comes before RemoveSelf,
  // because removal ends the actions of the node.
  ball->runAction(engine::Sequence::create(
      engine::ScaleTo::create(kRainbowGrow, bubbleScale), engine::DelayTime::create(kRainbowWait),
      engine::EaseCubicIn::create(engine::BezierTo::create(kRainbowFlight, curve)),
      engine::CallFunc::create([this] { grantGivenBall(kRainbowBall); }), engine::RemoveSelf::create()));
  playMotionStreak(
      bubbleLayer.get(), position,
      engine::Sequence::create(engine::DelayTime::create(kRainbowTrailWait),
                               engine::EaseCubicIn::create(engine::BezierTo::create(kRainbowFlight, curve)),
                               engine::RemoveSelf::create()));
}
