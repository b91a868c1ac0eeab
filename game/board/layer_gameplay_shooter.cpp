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

constexpr int kPercent = 100;
constexpr int kMinimumGroup = 2;
constexpr int kNormalKind = static_cast<int>(BubbleTypes::Normal);
constexpr float kNextScale = 0.85f;

// Swap zone around the cannon mouth.
constexpr float kSwapHalfWidth = 100;
constexpr float kSwapTop = 30;
constexpr float kSwapBottom = -160;
constexpr float kSwapSeconds = 0.2f;
constexpr const char* kSwapSound = "bd_sol_forward";

// The confetti of the level end.
constexpr const char* kConfettiSound = "bd_hea_fossil";
constexpr const char* kConfettiFrame = "terrible/yipp_vertex.png";
constexpr int kConfettiPairs = 70;
constexpr engine::Vec2 kMirrorPosition{720, 0};
const std::array<engine::Color3B, 6> kConfettiTints{
    {{158, 234, 63}, {70, 128, 236}, {235, 208, 67}, {244, 68, 115}, {236, 126, 67}, {66, 235, 154}}};

engine::BezierConfig swapFlight(engine::Vec2 from, engine::Vec2 to) {
  return {getCurveControlPointRight(from, to, 0.5f, 0.3f), getCurveControlPointRight(from, to, 0.5f, 0.7f), to};
}

// One confetti sprite set up with its own draws: height, scale, turn.
engine::Sprite* makeConfetti(engine::Node* parent, const engine::Color3B& tint) {
  const int height = LayerGameplay::randomInt() % 500;
  const float scaleX = static_cast<float>(engine::Random::next() % 20) / 100.0f + 0.3f;
  const float scaleY = static_cast<float>(engine::Random::next() % 20) / 100.0f + 0.3f;
  const int turn = engine::Random::next() % 360;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kConfettiFrame);
  if (sprite == nullptr) return nullptr;
  parent->addChild(sprite);
  sprite->setPosition(0, static_cast<float>(360 + height));
  sprite->setScale(scaleX, scaleY);
  sprite->setRotation(static_cast<float>(turn));
  sprite->setVisible(false);
  sprite->setColor(tint);
  return sprite;
}

}  // namespace

BubbleColors LayerGameplay::randomLevelColour() {
  if (boardColours.empty()) return BubbleColors::Red;
  const int r = randomInt();
  auto it = boardColours.begin();
  std::advance(it, r % static_cast<int>(boardColours.size()));
  return *it;
}

int LayerGameplay::shooterHelpThreshold(int level, int playTimes) { return shooterHelpChance(level, playTimes); }

BubbleColors LayerGameplay::pickNextShooterColour() {
  const int chance = shooterHelpThreshold(level, levelPlayTimes);
  // The level colour is drawn first, whatever decides.
  const BubbleColors levelColour = randomLevelColour();
  return pickShooterColour(chance, levelColour, &LayerGameplay::randomInt, [this] { return findBestShotColours(); });
}

std::vector<BubbleColors> LayerGameplay::findBestShotColours() {
  const auto value = [this](Bubble* target) {
    int v = findGroupMatching(PlateIdx{target->column, target->row}, target, kMinimumGroup, 0, false);
    // A group that goes takes what hangs from it.
    if (v > 2) v += markConnectedToTop();
    return v;
  };
  return bestShotColours(gridView(), lowestRowCount, findReachableBubbles(), value, [this] { clearAllMarks(); });
}

void LayerGameplay::replaceImpossibleColours() {
  if (boardColours.empty()) return;
  for (std::size_t i = 0; i < shooterBubbles.size(); ++i) {
    Bubble* bubble = shooterBubbles[i].get();
    if (bubble == nullptr || bubble->kind != kNormalKind || boardColours.count(bubble->color()) != 0) continue;
    NormalBubble* normal = bubble->asNormalBubble();
    if (normal == nullptr) continue;
    normal->colour = randomLevelColour();
    normal->refresh();
    if (i == 0) {
      updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);
      updateAimLineColour();
    }
  }
}

bool LayerGameplay::swapShooterBubbles(engine::Vec2 touch) {
  if (!(kSwapBottom < touch.y && touch.y < kSwapTop) || std::fabs(touch.x) >= kSwapHalfWidth) return false;
  if (shooterBubbles.size() != 2 || LayerCannonSpecialBall::isArmed()) return false;
  if (shotsCounter == nullptr || shotsCounter->shotsLeft < 2) return false;
  playSound(kSwapSound, false);
  std::swap(shooterBubbles[0], shooterBubbles[1]);
  updateCrownColours(visibleRowLimit + kCrownRowsBeyondVisible);
  const engine::Vec2 current = shooterSlot(0);
  const engine::Vec2 next = shooterSlot(1);

  Bubble* incoming = shooterBubbles[0].get();
  if (shooterQueueOrnament != nullptr && incoming != nullptr) {
    shooterQueueOrnament->removeFromParentAndCleanup(false);
    incoming->addChild(shooterQueueOrnament.get());
    shooterQueueOrnament->setVisible(false);
  }
  if (incoming != nullptr) {
    incoming->stopAllActions();
    incoming->refresh();
    incoming->setPosition(next);
    incoming->setScale(bubbleScale * kNextScale);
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

int LayerGameplay::getShooterKind() const {
  return shooterBubbles.empty() || shooterBubbles[0] == nullptr ? 0 : shooterBubbles[0]->kind;
}

BubbleColors LayerGameplay::getShooterColour() const {
  return shooterBubbles.empty() || shooterBubbles[0] == nullptr ? BubbleColors::None : shooterBubbles[0]->color();
}

void LayerGameplay::cancelSpecialBall() {
  if (specialBallLayer != nullptr) specialBallLayer->armSpecialBall(LayerCannonSpecialBall::kNoBall);
  if (shotsCounter != nullptr) shotsCounter->showCount(true);
  if (hud != nullptr) hud->refreshBoosterBar();
  showShooterBubbles(0, false);
}

void LayerGameplay::playShooterParticles() {
  engine::Node* mirror = engine::Node::create();
  mirror->setPosition(kMirrorPosition);
  mirror->setScaleX(-1);
  addChild(mirror);
  playSound(kConfettiSound, false);
  for (int pair = 0; pair < kConfettiPairs; ++pair) {
    const engine::Color3B& tint = kConfettiTints[static_cast<std::size_t>(pair) % kConfettiTints.size()];
    engine::Sprite* left = makeConfetti(this, tint);
    engine::Sprite* right = makeConfetti(mirror, tint);
    const int d = randomInt();
    const int e = randomInt() % kPercent;
    const int factor = e <= 4 ? 4 : e <= 14 ? 2 : e <= 29 ? 3 : 1;
    const float distance = static_cast<float>((d % 250) * factor);
    const int v = randomInt();
    const int k = randomInt();
    const int degrees = k % kPercent > 9 ? v % 40 + 50 : randomInt() % 50 + 45;
    const float radians = static_cast<float>(degrees) * 3.1415925f / 180.0f;
    const engine::Vec2 firstMove{distance * std::sin(radians), distance * std::cos(radians)};
    const int l = randomInt();
    const int m = randomInt();
    const int n = randomInt();
    const int o = randomInt();
    const int p = randomInt();
    const int q = randomInt();
    const float burst = distance * 0.5f / 250.0f + static_cast<float>(l % 10) * 0.01f;
    for (engine::Sprite* sprite : {left, right}) {
      if (sprite == nullptr) continue;
      sprite->runAction(engine::Sequence::create(
          engine::DelayTime::create(0.05f), engine::Show::create(),
          engine::Spawn::create(engine::EaseCubicOut::create(engine::MoveBy::create(burst, firstMove)),
                                engine::RotateBy::create(burst, static_cast<float>(p % 720 - 360))),
          engine::Spawn::create(
              engine::EaseSineIn::create(engine::MoveBy::create(
                  3.0f, engine::Vec2{distance / 250.0f * static_cast<float>(q % 500 - 250), -1000.0f})),
              engine::RotateBy::create(
                  3.0f, engine::Vec3{static_cast<float>(m % 3600 - 1800), static_cast<float>(n % 3600 - 1800),
                                     static_cast<float>(o % 3600 - 1800)}),
              engine::FadeOut::create(3.0f)),
          engine::RemoveSelf::create()));
    }
  }
}
