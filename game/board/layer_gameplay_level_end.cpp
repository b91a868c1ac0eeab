// The level end: the remaining shots fly out of the cannon as bonus bubbles
// that pop for points and send coins to the HUD, then the piggy-bank check
// and the level-win popup.
#include <string>

#include "engine/actions/actions.h"
#include "engine/layout/timeline.h"
#include "engine/particles/motion_streak.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/ui/widget.h"
#include "game/board/layer_gameplay.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/bubbles/kinds/normal_bubble.h"
#include "game/core/game_flags.h"
#include "game/core/name_table.h"
#include "game/core/sound.h"
#include "game/home/item_star_meter.h"
#include "game/play/layer_cannon_special_ball.h"
#include "game/play/layer_level_hud.h"
#include "game/play/layer_level_win.h"
#include "game/play/node_shots_counter.h"
#include "game/shop/layer_piggy_bank.h"
#include "game/shop/layer_piggy_bank_intro.h"

namespace {

constexpr int kSlotOddLevelTargets = 342;
constexpr int kSlotTargets = 343;
constexpr int kSlotBurst = 344;
constexpr int kSlotCoin = 325;
constexpr int kSlotPiggyIntroName = 379;
constexpr int kSlotWinPopupName = 380;
constexpr int kNamedTargets = 9;

constexpr int kBonusColours = 5;
constexpr int kCoinsPerBubble = 10;
constexpr int kCoinsPerArrival = 10;
constexpr int kPointsPerBubble = 500;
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
constexpr float kCoinRiseBy = 100;
constexpr float kCoinFlight = 0.8333333f;
constexpr float kTrailLinger = 0.3f;
constexpr const char* kTrailTexture = "begin/placement/appe_year.png";
constexpr const char* kTrailParticles[] = {"begin/client_server/beau_scientist.plist",
                                           "begin/client_server/beau_frustrated.plist"};
constexpr const char* kCoinArrivalEffect = "begin/sql_map.csb";
constexpr int kCoinArrivalEndFrame = 60;
constexpr const char* kScoreFileText = "STARS 100/200/";

// The positions of the target layout's children: the nine named ones, or all in child order.
std::vector<engine::Vec2> bonusTargets(bool namedOnly) {
  std::vector<engine::Vec2> points;
  engine::RefPtr<engine::Node> layout = createSlotLayout(namedOnly ? kSlotOddLevelTargets : kSlotTargets);
  if (!layout) return points;
  if (namedOnly) {
    for (int i = 0; i < kNamedTargets; ++i)
      if (engine::Node* point = layout->getChildByName("Node_" + std::to_string(i))) points.push_back(point->getPosition());
  } else {
    for (engine::Node* child : layout->getChildren()) points.push_back(child->getPosition());
  }
  return points;
}

// The won level's score, kept beside the player's data under a name made of the level number alone.
void writeScoreFile(int level, int score) {
  const std::string name = "level_" + std::to_string(level) + ".txt";
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string path = files->getWritablePath() + name;
  if (!files->writeStringToFile(kScoreFileText + std::to_string(score), path))
    ENGINE_LOG_WARN("level end: the score file %s could not be written", path.c_str());
}

}  // namespace

void LayerGameplay::popRemainingBubbles(int shotsLeft) {
  ENGINE_LOG_INFO("board: goals met, level end with %d shots left", shotsLeft);
  bottomLeftBubble = shotsLeft;
  if (LayerCannonSpecialBall::isArmed()) {
    if (specialBallLayer) specialBallLayer->armSpecialBall(-1);
    if (shotsCounter) shotsCounter->showCount(true);
    if (hud) hud->refreshBoosterBar();
    showShooterBubbles(0, false);
  }
  for (engine::RefPtr<Bubble>& bubble : shooterBubbles)
    if (bubble) bubble->setVisible(false);
  writeScoreFile(level, ItemStarMeter::score);

  const auto finish = [this] {
    updateGoalCounter();
    if (touchGate) touchGate->setEnabled(false);
    checkPiggyBankPopup();
  };
  if (shotsLeft <= 0) {
    finish();
    return;
  }

  playSound("bd_pla_daughter", false);
  const std::vector<engine::Vec2> targets = bonusTargets(shotsLeft >= kNamedTargets && level % 2 == 1);
  playShooterParticles();
  const engine::Vec2 cannon = bottomBubblePoses.empty() ? cannonPosition : bottomBubblePoses.front();
  const float scale = bubbleScale;
  for (int j = 0; j < shotsLeft; ++j) {
    const int i = shotsLeft - 1 - j;
    NormalBubble* bubble = NormalBubble::create(static_cast<BubbleColors>(randomInt() % kBonusColours + 1));
    if (bubble == nullptr) continue;
    bubble->setScale(scale);
    bubble->setPosition(cannon);
    bubble->refresh();
    addChild(bubble);
    LayerLevelHud::coinsCount += kCoinsPerBubble;

    // Without target points the bubble pops at the cannon: no flight, the same points and coins.
    engine::FiniteTimeAction* flight = nullptr;
    if (!targets.empty()) {
      engine::Vec2 target = targets[static_cast<std::size_t>(i) % targets.size()];
      target.x += static_cast<float>(randomInt() % 80 - 50);
      target.y += static_cast<float>(randomInt() % 80 - 80);
      if (isTallScreen()) target.y += kTallScreenRise;
      const float seconds = static_cast<float>(randomInt() % 10 + 35) / 60.0f;
      flight = engine::Spawn::create(engine::EaseSineOut::create(engine::MoveTo::create(seconds, target)),
                                     engine::ScaleTo::create(kShrinkBack, scale));
    } else {
      flight = engine::ScaleTo::create(kShrinkBack, scale);
    }
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(i) * kLaunchStep), engine::CallFunc::create([this, bubble, scale] {
          bubble->setScale(scale * (1.0f + static_cast<float>(randomInt() % 20) / 100.0f));
          if (shotsCounter) shotsCounter->changeShotsLeft(-1, true);
          playSound("bd_ven_shared", false);
        }),
        flight, engine::CallFunc::create([this, bubble] { popBonusBubble(bubble->getPosition()); }),
        engine::Spawn::create(engine::FadeOut::create(kFadeAway), engine::ScaleTo::create(kFadeAway, 0)),
        engine::RemoveSelf::create()));
  }
  runAction(engine::Sequence::create(
      engine::DelayTime::create(static_cast<float>(shotsLeft) * kFinishStep + kFinishWait), engine::CallFunc::create(finish)));
}

void LayerGameplay::popBonusBubble(const engine::Vec2& at) {
  ItemStarMeter::addScore(kPointsPerBubble);
  playSound("bd_exa_canadian", false);
  if (engine::Node* burst = createSlotLayout(kSlotBurst)) {
    burst->setPosition(at);
    burst->setScale(bubbleScale);
    addChild(burst);
    if (engine::Timeline* t = runSlotLayoutTimeline(kSlotBurst, burst)) t->gotoFrameAndPlay(0, kBurstEndFrame, false);
    burst->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstShown), engine::RemoveSelf::create()));
  }

  const engine::Vec2 icon = hud ? hud->getCoinsIconWorldPosition() : engine::Vec2{};
  const auto arrive = [this, icon] {
    playSound("bd_bee_two_phase", false);
    if (hud) hud->changeCoins(kCoinsPerArrival);
    else LayerLevelHud::coinsCount += kCoinsPerArrival;
    playLayoutEffect(this, kCoinArrivalEffect, icon, kCoinArrivalEndFrame);
  };
  engine::Node* coin = createSlotLayout(kSlotCoin);
  if (coin == nullptr) coin = engine::Node::create();
  if (engine::Timeline* t = runSlotLayoutTimeline(kSlotCoin, coin)) {
    t->setTimeSpeed(static_cast<float>(randomInt() % 10) * 0.03f + 0.5f);
    t->gotoFrameAndPlay(0, kCoinLoopEndFrame, true);
  }
  coin->setPosition(at);
  coin->setScale(0);
  addChild(coin, kCoinZ);
  coin->runAction(engine::Sequence::create(
      engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(kCoinGrow, 1.0f),
                                                       engine::MoveBy::create(kCoinRise, {0, kCoinRiseBy}))),
      engine::CallFunc::create([this, coin, icon] { startCoinTrail(coin->getPosition(), icon, kCoinFlight); }),
      engine::EaseCubicIn::create(engine::MoveTo::create(kCoinFlight, icon)), engine::CallFunc::create(arrive),
      engine::RemoveSelf::create()));
}

void LayerGameplay::startCoinTrail(const engine::Vec2& from, const engine::Vec2& to, float seconds) {
  if (engine::MotionStreak* streak = engine::MotionStreak::create(0.7f, 5, 50, {255, 255, 255}, kTrailTexture)) {
    streak->setPosition(from);
    addChild(streak, kCoinZ);
    streak->runAction(engine::Sequence::create(engine::EaseCubicIn::create(engine::MoveTo::create(seconds, to)),
                                               engine::RemoveSelf::create()));
  }
  for (const char* file : kTrailParticles) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (particles == nullptr) continue;
    particles->setPosition(from);
    addChild(particles, kCoinZ);
    particles->runAction(engine::Sequence::create(engine::EaseCubicIn::create(engine::MoveTo::create(seconds, to)),
                                                  engine::DelayTime::create(kTrailLinger), engine::RemoveSelf::create()));
  }
}

void LayerGameplay::checkPiggyBankPopup() {
  if (LayerPiggyBank::getSecondsLeft() < 1 || LayerPiggyBank::getCoins() >= LayerPiggyBank::fullCoinsCount ||
      LayerPiggyBank::isBought()) {
    showLevelWin();
    return;
  }
  engine::Node* scene = getParent();
  const std::string name = getNameById(kSlotPiggyIntroName);
  if (scene == nullptr || scene->getChildByName(name) != nullptr) return;
  if (LayerPiggyBankIntro* intro = LayerPiggyBankIntro::create()) scene->addChild(intro, 0, name);
}

void LayerGameplay::showLevelWin() {
  const std::string name = getNameById(kSlotWinPopupName);
  if (getChildByName(name) != nullptr) return;
  LayerLevelWin* popup = LayerLevelWin::create();
  if (popup == nullptr) return;
  addChild(popup, 0, name);
  popup->reportWinAnalytics();
}
