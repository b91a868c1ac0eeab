// What a popped egg or paint splash gives: a booster ball flying into the
// cannon, or ten coins flying to the HUD. The reward counts on arrival. A ball
// given this way is armed as a given ball, so shooting it costs nothing.
#include <optional>

#include "engine/actions/actions.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/rainbow_bubble.h"
#include "game/core/layout_math.h"
#include "game/core/sound.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"

namespace {
// One egg in four gives a ball: draws 0 to 24 of 100.
constexpr int kEggBallShare = 24;
constexpr float kEggBallGrow = 0.33f;
constexpr float kEggBallWait = 0.2f;
constexpr float kEggBallFlight = 0.33f;

constexpr int kSlotCoin = 325;
constexpr int kCoinLoopEndFrame = 11;
constexpr int kCoinZ = 1;
constexpr int kCoinsPerEgg = 10;
constexpr float kCoinGrow = 1.0f / 3;
constexpr float kCoinRise = 5.0f / 12;
constexpr float kCoinRiseBy = -100;
constexpr int kCoinArrivalFrames = 60;

constexpr float kSplashSeconds = 1.0f;
constexpr float kSplashTimeScale = 0.5f;
constexpr int kSplashZ = 2;
constexpr int kRainbowZ = 1;
constexpr int kRainbowBall = 1;
constexpr float kRainbowGrow = 0.23f;
constexpr float kRainbowWait = 0.1f;
constexpr float kRainbowFlight = 0.5f;
constexpr float kRainbowTrailWait = 0.33f;

}  // namespace

std::optional<int> LayerGameplay::eggBallIndex(int kind) {
  switch (static_cast<BubbleTypes>(kind)) {
    case BubbleTypes::BigBomb: return 4;
    case BubbleTypes::Rainbow: return 1;
    case BubbleTypes::Booster7: return 2;
    case BubbleTypes::Prop: return 6;
    case BubbleTypes::Laser: return 0;
    default: return std::nullopt;
  }
}

void LayerGameplay::grantGivenBall(int index) {
  useBooster(index, false);
  if (hud && hud->cancelButton) hud->cancelButton->setVisible(false);
}

void LayerGameplay::openEgg(engine::Vec2 position) {
  if (randomInt() % 100 > kEggBallShare || LayerCannonSpecialBall::isArmed()) {
    flyCoinsToHud(position);
    return;
  }
  if (Bubble* booster = Bubble::createRandomBoosterBubble()) sendEggBallToCannon(booster, position);
}

void LayerGameplay::sendEggBallToCannon(Bubble* booster, engine::Vec2 position) {
  if (booster == nullptr || !bubbleLayer) return;
  const std::optional<int> index = eggBallIndex(booster->kind);
  // Armed before the flight, so that another egg on its way gives coins.
  if (index) LayerCannonSpecialBall::boosterIndex = *index;
  booster->setPosition(position);
  booster->setScale(0);
  booster->refresh();
  bubbleLayer->addChild(booster);
  const engine::Vec2 cannon = bubbleLayer->convertToNodeSpace(shooterSlot(0));
  booster->runAction(engine::Sequence::create(engine::ScaleTo::create(kEggBallGrow, bubbleScale),
                                              engine::DelayTime::create(kEggBallWait),
                                              engine::MoveTo::create(kEggBallFlight, cannon),
                                              engine::CallFunc::create([this, index] {
                                                if (index) grantGivenBall(*index);
                                              }),
                                              engine::RemoveSelf::create()));
}

void LayerGameplay::flyCoinsToHud(engine::Vec2 position) {
  engine::Node* coin = createSlotLayout(kSlotCoin);
  if (coin == nullptr) coin = engine::Node::create();
  coin->setName("egg coins");
  // Drawn even without a spin timeline, so that the draws after it stay the same.
  const float spin = 0.5f + static_cast<float>(randomInt() % 10) * 0.03f;
  if (engine::Timeline* timeline = runSlotLayoutTimeline(kSlotCoin, coin)) {
    timeline->setTimeSpeed(spin);
    timeline->gotoFrameAndPlay(0, kCoinLoopEndFrame, true);
  }
  coin->setPosition(position);
  coin->setScale(0);
  addChild(coin, kCoinZ);
  const float flight = static_cast<float>(randomInt() % 20 + 40) / 60.0f;
  const engine::Vec2 icon = hud ? hud->getCoinsIconWorldPosition() : engine::Vec2{};
  coin->runAction(engine::Sequence::create(
      engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(kCoinGrow, 1.0f),
                                                       engine::MoveBy::create(kCoinRise, {0, kCoinRiseBy}))),
      engine::CallFunc::create([this, coin, icon, flight] { startCoinTrail(coin->getPosition(), icon, flight); }),
      engine::EaseCubicIn::create(engine::MoveTo::create(flight, icon)), engine::CallFunc::create([this, icon] {
        playSound("bd_bee_two_phase", false);
        LayerLevelHud::changeCoins(kCoinsPerEgg);
        playLayoutEffect(this, "begin/sql_map.csb", icon, kCoinArrivalFrames);
      }),
      engine::RemoveSelf::create()));
}

void LayerGameplay::openPaintSplash(engine::Vec2 position) {
  if (!bubbleLayer) return;
  if (engine::SkeletonAnimation* splash =
          engine::SkeletonAnimation::createWithFile("att_online/att_initialization/PaintEffect.skel",
                                                    "att_online/att_initialization/PaintEffect.atlas", 1.0f)) {
    splash->setAnimation(0, "Bomb", false);
    splash->setTimeScale(kSplashTimeScale);
    splash->setPosition(position);
    splash->setScale(bubbleScale);
    bubbleLayer->addChild(splash, kSplashZ);
    splash->runAction(engine::Sequence::create(engine::DelayTime::create(kSplashSeconds), engine::RemoveSelf::create()));
  }
  LayerCannonSpecialBall::boosterIndex = kRainbowBall;
  RainbowBubble* ball = RainbowBubble::create();
  if (hud) hud->stopAllActions();
  if (ball == nullptr) return;
  ball->setName("paint ball");
  ball->setPosition(position);
  ball->setScale(0);
  bubbleLayer->addChild(ball, kRainbowZ);
  const engine::Vec2 cannon = bubbleLayer->convertToNodeSpace(shooterSlot(0));
  const engine::BezierConfig curve{position + (position - cannon) / 7,
                                   getCurveControlPointRight(position, cannon, 0.15f, 0.7f), cannon};
  ball->runAction(engine::Sequence::create(
      engine::ScaleTo::create(kRainbowGrow, bubbleScale), engine::DelayTime::create(kRainbowWait),
      engine::EaseCubicIn::create(engine::BezierTo::create(kRainbowFlight, curve)),
      engine::CallFunc::create([this] { grantGivenBall(kRainbowBall); }), engine::RemoveSelf::create()));
  playMotionStreak(bubbleLayer.get(), position,
                   engine::Sequence::create(engine::DelayTime::create(kRainbowTrailWait),
                                            engine::EaseCubicIn::create(engine::BezierTo::create(kRainbowFlight, curve)),
                                            engine::RemoveSelf::create()));
}
