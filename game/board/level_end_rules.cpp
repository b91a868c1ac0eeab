/*
 * Turns the shots left at a level's end into bonus bubbles, points and coins, and also writes the
 * score file and settles cone blaster tails for the goal count. The launch counts each bubble's
 * coins on the HUD straight away, then queues a delayed flight whose end calls the pop; the pop
 * adds the points and sends a coin with a trail, whose arrival only lands what was already
 * counted. These steps run as engine actions on the stage's layer, so the layer and the HUD must
 * outlast them. Random choices come mainly from the stage's own draws, in a fixed order of calls.
 */
#include "game/board/level_end_rules.h"

#include <array>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/sprites/sprite.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/board/board_hud.h"
#include "game/board/board_rules.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/cone_blaster_bubble.h"
#include "game/core/name_table.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/node_effects.h"
#include "game/core/sound.h"

namespace {

constexpr int kSlotOddLevelTargets = 342;
constexpr int kSlotTargets = 343;
constexpr int kSlotBurst = 344;
constexpr int kSlotCoin = 325;
constexpr int kNamedTargets = 9;

// Added to 1 after the modulo, so the bonus bubbles use the BubbleColors values 1 to 5.
constexpr int kBonusColours = 5;
constexpr float kLaunchStep = 0.083333336f;
constexpr float kFinishStep = 0.1f;
constexpr float kFinishWait = 1.1666666f;
constexpr float kTallScreenRise = 160;
constexpr float kShrinkBack = 0.083333336f;
constexpr float kFadeAway = 0.1f;
constexpr int kBurstEndFrame = 30;
constexpr float kBurstShown = 1.0f;
constexpr int kCoinLoopEndFrame = 11;
constexpr int kCoinZ = 1;
constexpr float kCoinGrow = 0.33333334f;
constexpr float kCoinRise = 0.41666666f;
// The coin first dips below the popped bubble, then flies up to the coin icon.
constexpr float kCoinDipBy = -100;
constexpr float kCoinFlight = 0.8333333f;
constexpr float kTrailLinger = 0.3f;
constexpr const char* kTrailTexture = "begin/placement/appe_year.png";
constexpr const char* kTrailParticles[] = {"begin/client_server/beau_scientist.plist",
                                           "begin/client_server/beau_frustrated.plist"};
constexpr const char* kCoinArrivalEffect = "begin/sql_map.csb";
constexpr int kCoinArrivalEndFrame = 60;
constexpr const char* kScoreFileText = "STARS 100/200/";
constexpr int kBigConeVariant = 3;

constexpr const char* kConfettiSound = "bd_hea_fossil";
constexpr const char* kConfettiFrame = "terrible/yipp_vertex.png";
constexpr int kConfettiPairs = 70;
constexpr int kPercent = 100;
constexpr engine::Vec2 kMirrorPosition{720, 0};
const std::array<engine::Color3B, 6> kConfettiTints{
    {{158, 234, 63}, {70, 128, 236}, {235, 208, 67}, {244, 68, 115}, {236, 126, 67}, {66, 235, 154}}};

}  // namespace

// The streak and the particles use the same cubic ease as the coin, so they stay with it only if
// the caller passes the coin's own flight time and starting point. A streak or particle system
// that cannot be created is left out without stopping the rest.
void startCoinTrail(engine::Node* layer, const engine::Vec2& from, const engine::Vec2& to, float seconds) {
  if (engine::MotionStreak* streak = engine::MotionStreak::create(0.7f, 5, 50, {255, 255, 255}, kTrailTexture)) {
    streak->setPosition(from);
    layer->addChild(streak, kCoinZ);
    streak->runAction(engine::Sequence::create(engine::EaseCubicIn::create(engine::MoveTo::create(seconds, to)),
                                               engine::RemoveSelf::create()));
  }
  for (const char* file : kTrailParticles) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (particles == nullptr) continue;
    particles->setPosition(from);
    layer->addChild(particles, kCoinZ);
    // The particle node stays 0.3 s at the goal after its move, whereas the streak is removed on
    // arrival.
    particles->runAction(engine::Sequence::create(engine::EaseCubicIn::create(engine::MoveTo::create(seconds, to)),
                                                  engine::DelayTime::create(kTrailLinger),
                                                  engine::RemoveSelf::create()));
  }
}

namespace {

// One confetti sprite set up with its own draws: height, scale, turn.
engine::Sprite* makeConfetti(engine::Node* parent, const BoardDraw& draw, const engine::Color3B& tint) {
  // One board draw per piece; scale and turn come from engine::Random and leave the board's
  // sequence alone. The draws precede the sprite's creation, so a missing frame does not shift
  // later ones. The height puts the piece at y 360 to 859, the scales lie between 0.30 and 0.49.
  const int height = draw() % 500;
  const float scaleX = static_cast<float>(engine::Random::next() % 20) / 100.0f + 0.3f;
  const float scaleY = static_cast<float>(engine::Random::next() % 20) / 100.0f + 0.3f;
  const int turn = engine::Random::next() % 360;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kConfettiFrame);
  if (sprite == nullptr) return nullptr;
  parent->addChild(sprite);
  sprite->setPosition(0, static_cast<float>(360 + height));
  sprite->setScale(scaleX, scaleY);
  sprite->setRotation(static_cast<float>(turn));
  // Hidden until the Show step in playLevelEndConfetti, 0.05 s into its sequence.
  sprite->setVisible(false);
  sprite->setColor(tint);
  return sprite;
}

}  // namespace

std::vector<engine::Vec2> levelEndTargets(int shotsLeft, int level) {
  // Both conditions must hold: 10 shots on level 7 use the named points, 8 shots on level 7 or 10
  // shots on level 8 use the other layout.
  const bool namedOnly = shotsLeft >= kNamedTargets && level % 2 == 1;
  std::vector<engine::Vec2> points;
  // The layout is never added to a scene; it is read for its child positions and let go when the
  // reference leaves scope.
  engine::RefPtr<engine::Node> layout = createSlotLayout(namedOnly ? kSlotOddLevelTargets : kSlotTargets);
  if (!layout) return points;
  if (namedOnly) {
    // A missing name is skipped, so fewer than nine points can come back; the launch wraps its
    // index by the real size.
    for (int i = 0; i < kNamedTargets; ++i)
      if (engine::Node* point = layout->getChildByName("Node_" + std::to_string(i)))
        points.push_back(point->getPosition());
  } else {
    for (engine::Node* child : layout->getChildren()) points.push_back(child->getPosition());
  }
  return points;
}

std::string levelScoreFileName(int level) { return "level_" + std::to_string(level) + ".txt"; }

bool writeLevelScoreFile(int level, int score) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // A relative name lands in the writable folder.
  const std::string name = levelScoreFileName(level);
  // A score of 1500 gives the text "STARS 100/200/1500".
  if (files->writeStringToFile(kScoreFileText + std::to_string(score), name)) return true;
  ENGINE_LOG_WARN("level end: the score file %s could not be written in the data folder", name.c_str());
  return false;
}

float launchLevelEndBubbles(const LevelEndStage& stage, int shotsLeft, int level, const engine::Vec2& cannon) {
  if (shotsLeft <= 0 || stage.layer == nullptr) return 0;
  playSound("bd_pla_daughter", false);
  const std::vector<engine::Vec2> targets = levelEndTargets(shotsLeft, level);
  playLevelEndConfetti(stage.layer, stage.draw);
  const float scale = stage.bubbleScale;
  for (int j = 0; j < shotsLeft; ++j) {
    // Counts down, so the bubble created last starts first: with 5 shots the first created has i =
    // 4 and waits 0.33 s, the last has i = 0 and leaves at once. Children added later to a layer
    // at the same z are drawn on top, so a starting bubble is not hidden by those still waiting.
    const int i = shotsLeft - 1 - j;
    NormalBubble* bubble = NormalBubble::create(static_cast<BubbleColors>(stage.draw() % kBonusColours + 1));
    if (bubble == nullptr) continue;
    bubble->setScale(scale);
    bubble->setPosition(cannon);
    bubble->refresh();
    stage.layer->addChild(bubble);
    if (stage.hud != nullptr) {
      // The bonus is decided here: the launch's coins and the coin its pop sends
      // to the HUD count now, so a win paid before that coin lands includes it.
      stage.hud->countCoins(kLevelEndCoinsPerLaunch);
      stage.hud->countCoinsOnTheWay(kLevelEndCoinsPerArrival);
    }

    // Without target points the bubble pops at the cannon: no flight, the same points and coins.
    engine::FiniteTimeAction* flight = nullptr;
    if (!targets.empty()) {
      // More bubbles than points go round again: with nine points, i = 9 returns to point 0.
      engine::Vec2 target = targets[static_cast<std::size_t>(i) % targets.size()];
      // For draws of 0 or more the shift is -50 to 29 across and -80 to -1 in height, which
      // spreads bubbles that share a point.
      target.x += static_cast<float>(stage.draw() % 80 - 50);
      target.y += static_cast<float>(stage.draw() % 80 - 80);
      if (isTallScreen()) target.y += kTallScreenRise;
      // 35 to 44 frames, about 0.58 to 0.73 s.
      const float seconds = static_cast<float>(stage.draw() % 10 + 35) / 60.0f;
      flight = engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(seconds, target)),
                                     engine::ScaleTo::create(kShrinkBack, scale));
    } else {
      flight = engine::ScaleTo::create(kShrinkBack, scale);
    }
    // The raw bubble pointer holds in these callbacks because the bubble runs the sequence itself
    // and is removed only by its last step. The stage is copied into them, since they run after
    // this function has returned.
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(i) * kLaunchStep),
        engine::CallFunc::create([stage, bubble, scale] {
          // Enlarges the bubble by 0 to 19 percent at launch; the ScaleTo in the flight brings it
          // back to the stage's scale.
          bubble->setScale(scale * (1.0f + static_cast<float>(stage.draw() % 20) / 100.0f));
          if (stage.hud != nullptr) stage.hud->changeShotsLeft(-1, true);
          playSound("bd_ven_shared", false);
        }),
        flight, engine::CallFunc::create([stage, bubble] { popLevelEndBubble(stage, bubble->getPosition()); }),
        engine::Spawn::create(engine::FadeOut::create(kFadeAway), engine::ScaleTo::create(kFadeAway, 0)),
        engine::RemoveSelf::create()));
  }
  // For 5 shots this is 5 * 0.1 + 1.167 = 1.67 s. The last bubble pops by about 0.33 + 0.73 = 1.07
  // s, but its coin needs another 1.25 s and lands after the wait, which is why coins are counted
  // at launch.
  return static_cast<float>(shotsLeft) * kFinishStep + kFinishWait;
}

void popLevelEndBubble(const LevelEndStage& stage, const engine::Vec2& at) {
  engine::Node* layer = stage.layer;
  if (layer == nullptr) return;
  // Points are added before the visuals, so they do not depend on the burst layout being
  // available.
  if (stage.hud != nullptr) stage.hud->addStarScore(kLevelEndPointsPerShot);
  playSound("bd_exa_canadian", false);
  if (engine::Node* burst = createSlotLayout(kSlotBurst)) {
    burst->setPosition(at);
    burst->setScale(stage.bubbleScale);
    layer->addChild(burst);
    if (engine::Timeline* t = runSlotLayoutTimeline(kSlotBurst, burst)) t->gotoFrameAndPlay(0, kBurstEndFrame, false);
    burst->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstShown), engine::RemoveSelf::create()));
  }

  BoardHud* hud = stage.hud;
  const engine::Vec2 icon = hud != nullptr ? hud->coinIconWorldPosition() : engine::Vec2{};
  // The coin was counted at its bubble's launch; its landing only shows it.
  const auto arrive = [layer, hud, icon] {
    playSound("bd_bee_two_phase", false);
    if (hud != nullptr) hud->landCoins(kLevelEndCoinsPerArrival);
    playLayoutEffectOnce(layer, kCoinArrivalEffect, icon, kCoinArrivalEndFrame);
  };
  engine::Node* coin = createSlotLayout(kSlotCoin);
  // An empty node stands in for a missing layout, so the arrival step still runs and the coins
  // counted as on the way are landed.
  if (coin == nullptr) coin = engine::Node::create();
  if (engine::Timeline* t = runSlotLayoutTimeline(kSlotCoin, coin)) {
    // Speeds from 0.5 to 0.77 keep the coins from spinning in step.
    t->setTimeSpeed(static_cast<float>(stage.draw() % 10) * 0.03f + 0.5f);
    t->gotoFrameAndPlay(0, kCoinLoopEndFrame, true);
  }
  coin->setPosition(at);
  coin->setScale(0);
  layer->addChild(coin, kCoinZ);
  // The dip takes 0.417 s, the longer of its two parts, and the flight 0.833 s, 1.25 s in total.
  // The trail step reads the coin's position when it runs, after the dip, and uses the same flight
  // time, so both leave from one point together.
  coin->runAction(engine::Sequence::create(
      engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(kCoinGrow, 1.0f),
                                                       engine::MoveBy::create(kCoinRise, {0, kCoinDipBy}))),
      engine::CallFunc::create([layer, coin, icon] { startCoinTrail(layer, coin->getPosition(), icon, kCoinFlight); }),
      engine::EaseCubicIn::create(engine::MoveTo::create(kCoinFlight, icon)), engine::CallFunc::create(arrive),
      engine::RemoveSelf::create()));
}

void playLevelEndConfetti(engine::Node* layer, const BoardDraw& draw) {
  if (layer == nullptr) return;
  // Scaled by -1 across and placed at x = 720, this node reflects its children: a piece at x 0
  // shows at 720, and a move to the right goes left on screen. Both halves of a pair can therefore
  // run the same moves.
  engine::Node* mirror = engine::Node::create();
  mirror->setPosition(kMirrorPosition);
  mirror->setScaleX(-1);
  layer->addChild(mirror);
  playSound(kConfettiSound, false);
  for (int pair = 0; pair < kConfettiPairs; ++pair) {
    const engine::Color3B& tint = kConfettiTints[static_cast<std::size_t>(pair) % kConfettiTints.size()];
    engine::Sprite* left = makeConfetti(layer, draw, tint);
    engine::Sprite* right = makeConfetti(mirror, draw, tint);
    const int d = draw();
    const int e = draw() % kPercent;
    // Out of 100 values, 0 to 4 give factor 4, 5 to 14 give 2, 15 to 29 give 3 and the other 70
    // give 1. Most pieces therefore stay within 249 units and a few reach up to 996.
    const int factor = e <= 4 ? 4 : e <= 14 ? 2 : e <= 29 ? 3 : 1;
    const float distance = static_cast<float>((d % 250) * factor);
    const int v = draw();
    const int k = draw();
    // Nine times in ten the angle is 50 to 89 degrees, otherwise 45 to 94 from an extra draw, so
    // the number of draws per pair varies.
    const int degrees = k % kPercent > 9 ? v % 40 + 50 : draw() % 50 + 45;
    const float radians = static_cast<float>(degrees) * 3.1415925f / 180.0f;
    // The angle is measured from straight up, hence sine for x: 90 degrees flies level, and more
    // than 90 heads slightly down.
    const engine::Vec2 firstMove{distance * std::sin(radians), distance * std::cos(radians)};
    // Drawn once per pair, outside the sprite loop, so both halves match and a missing sprite does
    // not change the number of draws.
    const int l = draw();
    const int m = draw();
    const int n = draw();
    const int o = draw();
    const int p = draw();
    const int q = draw();
    // Farther pieces take longer: a distance of 500 gives 1.0 s plus 0 to 0.09 s.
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

// Changes kinds in place and may write to the two cells below as well as to the given bubble,
// which should be the one at cell.
void settleConeBlasterCells(const GridView& view, PlateIdx cell, Bubble& bubble) {
  // Odd rows sit half a cell to the right, so the neighbours' columns depend on the row's parity:
  // below column 4 lie columns 3 and 4 from an even row, 4 and 5 from an odd one.
  const int p = cell.row & 1;
  if (const auto* cone = dynamic_cast<const ConeBlasterBubble*>(&bubble);
      cone != nullptr && cone->variant == kBigConeVariant) {
    // Only empty cells and existing tails take the tail kind; another bubble under the cone keeps
    // its own.
    for (const PlateIdx below : {PlateIdx{cell.column - 1 + p, cell.row + 1}, PlateIdx{cell.column + p, cell.row + 1}})
      if (Bubble* half = view.bubbleAt(below);
          half != nullptr && (half->isEmpty() || isKind(half, BubbleTypes::ConeBlasterTail)))
        half->kind = static_cast<int>(BubbleTypes::ConeBlasterTail);
  }
  // One cone blaster of whatever variant in either upper neighbour is enough to keep the tail.
  if (isKind(&bubble, BubbleTypes::ConeBlasterTail) &&
      !isKind(view.bubbleAt(PlateIdx{cell.column - 1 + p, cell.row - 1}), BubbleTypes::ConeBlaster) &&
      !isKind(view.bubbleAt(PlateIdx{cell.column + p, cell.row - 1}), BubbleTypes::ConeBlaster))
    bubble.kind = static_cast<int>(BubbleTypes::Empty);
}
