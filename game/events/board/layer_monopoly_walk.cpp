// The twelve-building board's roll: the two dice, the token's walk square by
// square with the cash of every step, the aeroplane, the squares' rewards and
// the random-reward popup.
#include <string>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/actions/action_transform.h"
#include "engine/layout/timeline.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/game_flags.h"
#include "game/core/localized_text.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/events/board/layer_monopoly.h"
#include "game/events/board/layer_monopoly_gift_choice.h"
#include "game/events/board/monopoly_nodes.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/play/play_nodes.h"

namespace {

constexpr int kSlotStepLabel = 2118;
constexpr int kSlotStart = 2121;
constexpr int kSlotPlane = 2123;
constexpr int kSlotRandomReward = 2125;
constexpr const char* kRandomRewardName = "ui_monopoly_rand_reward";

constexpr int kRollHeldFrame = 25;
constexpr int kTokenIdleLast = 80;
const engine::Color3B kRollPressed(160, 160, 160);
constexpr float kRollShrink = 0.1f;
constexpr float kPulseSeconds = 0.18f;
constexpr float kPulseFrom = 1.5f;
constexpr float kPulseTo = 1.9f;
constexpr float kAttentionDelay = 0.5f;
constexpr float kSecondDieDelay = 0.04f;
constexpr float kDieFadeIn = 0.01f;
constexpr float kFirstDieShown = 2.3f;
constexpr float kDieFadeOut = 0.5f;
constexpr float kMoveAfterDie = 1.3f;
constexpr float kSecondDieAfterMove = 1.0f;
constexpr float kJumpSeconds = 0.23f;
constexpr float kJumpHeight = 25;
constexpr float kLabelRise = 25;
constexpr int kLabelFrames = 60;
constexpr int kStartFrames = 75;
constexpr int kPlaneFrames = 131;
constexpr float kPlaneY = 640;
constexpr float kPlaneTallY = 720;
constexpr float kPlaneSoundDelay = 1.5667f;
constexpr float kPlaneMoveDelay = 0.6167f;
constexpr float kIconFlyDelay = 1.0f;
constexpr float kIconFlySeconds = 0.8f;
constexpr float kIconFlyScale = 0.5f;
constexpr float kRandomCloseDelay = 0.5f;
constexpr float kRandomRemoveDelay = 0.3667f;
constexpr int kRandomOpenLast = 40;
constexpr int kTextRandomTitle = 306;
// Boosters of the squares fly to the booster bar of the map.
const engine::Vec2 kBoosterTarget(55, 1220);
const engine::Vec2 kBoosterTallTarget(55, 1380);


}  // namespace

void LayerMonopoly::roll() {
  if (getDiceCount() <= 0) return;
  rolling = true;
  addDice(-1);
  if (diceLabel) diceLabel->setString(std::to_string(getDiceCount()));
  playSound("bd_adv_receive", false);
  setCashBoardStatus(kStatusClose);
  if (rollTimeline) rollTimeline->gotoFrameAndPause(kRollHeldFrame);
  if (rollButton) {
    rollButton->setEnabled(false);
    rollButton->setColor(kRollPressed);
    engine::Node* counter = diceLabel ? diceLabel->getParent() : nullptr;
    rollButton->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kRollShrink, 0.8f), engine::CallFunc::create([this] { rollButton->setColor(engine::Color3B::WHITE); }),
        engine::ScaleTo::create(kRollShrink, 1.0f), engine::CallFunc::create([this, counter] {
          if (counter) {
            counter->setScale(kPulseFrom);
            counter->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseTo),
                                                        engine::ScaleTo::create(kPulseSeconds, kPulseFrom)));
            addParticleEffect(counter, "independent/cd_bee_poster.plist", engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1);
            addParticleEffect(counter, "independent/cd_mul_heap.plist", engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1);
          }
          runAfter(this, kAttentionDelay, [this] { setRollStatus(kStatusIdle); });
        })));
  }
  const int first = engine::Random::next() % 6;
  const int second = engine::Random::next() % 6;
  steps = first + second + 2;
  ENGINE_LOG_INFO("monopoly: rolled %d and %d from square %d, %d dice left", first + 1, second + 1, getUserPos(),
                  getDiceCount());
  throwDie(0, first + 1, 0);
  throwDie(1, second + 1, kSecondDieDelay);
}

void LayerMonopoly::throwDie(int index, int face, float delay) {
  engine::SkeletonAnimation* die = dice[static_cast<std::size_t>(index)];
  auto start = [this, index, face, die] {
    const engine::Vec2 centre = monopolyCentre(this);
    const int dx = engine::Random::next() % 25;
    const int dy = engine::Random::next() % 25 - 15;
    const float x = index == 0 ? -40.0f - static_cast<float>(dx) : 55.0f + static_cast<float>(dx);
    if (die) {
      die->setPosition(centre + engine::Vec2(x, static_cast<float>(dy)));
      die->setAnimation(0, "dice_throw" + std::to_string(face), false);
      die->setVisible(true);
      die->setOpacity(0);
    }
    if (index == 0) {
      if (die)
        die->runAction(engine::Sequence::create(engine::FadeIn::create(kDieFadeIn), engine::DelayTime::create(kFirstDieShown),
                                                engine::FadeOut::create(kDieFadeOut), engine::Hide::create()));
      return;
    }
    if (die) die->runAction(engine::FadeIn::create(kDieFadeIn));
    runAfter(this, kMoveAfterDie, [this, die] {
      move();
      if (die)
        die->runAction(engine::Sequence::create(engine::DelayTime::create(kSecondDieAfterMove), engine::FadeOut::create(kDieFadeOut),
                                                engine::Hide::create()));
    });
  };
  if (delay <= 0) start();
  else runAfter(this, delay, start);
}

void LayerMonopoly::move() {
  const int pos = getUserPos();
  if (steps >= 1) {
    const int next = (pos + 1) % kSquares;
    --steps;
    engine::Node* from = squares[static_cast<std::size_t>(pos)];
    engine::Node* to = squares[static_cast<std::size_t>(next)];
    playSound("bd_mul_simplifying", false);
    auto land = [this, next, to] {
      if (token && to && to->getParent()) {
        if (token->getParent() != to->getParent()) moveToParent(token.get(), to->getParent());
        token->setPosition(to->getPosition());
      }
      setIntSetting(kMonopolyPosKey, next);
      const int cash = kStepCashBase + engine::Random::next() % kStepCashSpread;
      addCash(cash);
      if (to && to->getParent())
        if (engine::Node* label = playLayoutEffectOnce(to->getParent(), getNameById(kSlotStepLabel),
                                                       to->getPosition() + engine::Vec2(0, kLabelRise), kLabelFrames))
          setNodeText(findNamedNode(label, "Text"), "+" + std::to_string(cash));
      move();
    };
    if (!token || !token->getParent() || !to) {
      land();
      return;
    }
    if (from) token->setPosition(from->getPosition());
    if (tokenTimeline) tokenTimeline->pause();
    const engine::Vec2 target = token->getParent()->convertToNodeSpace(monopolyWorldOf(to));
    token->runAction(engine::Sequence::create(engine::JumpTo::create(kJumpSeconds, target, kJumpHeight, 1),
                                              engine::CallFunc::create(land)));
    return;
  }
  if (pos == kPlaneSquare) {
    ENGINE_LOG_INFO("monopoly: the aeroplane takes the token %d squares on", kPlaneSteps);
    playSound("bd_acc_flag", false);
    playLayoutEffectOnce(this, getNameById(kSlotPlane), engine::Vec2(360, isTallScreen() ? kPlaneTallY : kPlaneY), kPlaneFrames);
    runAfter(this, kPlaneSoundDelay, [this] {
      playSound("bd_rob_determinants", false);
      runAfter(this, kPlaneMoveDelay, [this] {
        steps = kPlaneSteps;
        move();
      });
    });
    return;
  }
  landAndPay();
}

void LayerMonopoly::landAndPay() {
  if (rollButton) rollButton->setEnabled(true);
  if (tokenTimeline) tokenTimeline->play(0, kTokenIdleLast, true);
  const int square = getUserPos();
  // The random reward pays when its icon lands; until then the roll is not over.
  const bool randomReward = squarePay(square).kind == SquareReward::kRandomReward;
  if (!randomReward) rolling = false;
  paySquare(square);
  if (randomReward) return;
  setCashBoardStatus(kStatusOpen);
  refreshButtons();
}

void LayerMonopoly::paySquare(int square) {
  const SquarePay pay = squarePay(square);
  engine::Node* at = squares[static_cast<std::size_t>(square)];
  const engine::Vec2 from = at ? monopolyWorldOf(at) : monopolyCentre(this);
  ENGINE_LOG_INFO("monopoly: landed on square %d", square);
  switch (pay.kind) {
    case SquareReward::kStartCash:
      if (at && at->getParent()) playLayoutEffectOnce(at->getParent(), getNameById(kSlotStart), at->getPosition(), kStartFrames);
      addCash(pay.amount);
      break;
    case SquareReward::kBooster:
      playSound("bd_bea_restless", false);
      ItemStore::addItemAndFly(pay.amount, this, from, isTallScreen() ? kBoosterTallTarget : kBoosterTarget, 1, 1);
      break;
    case SquareReward::kCoins: ItemCoins::addCoinsAndFly(this, from, coinCounterTarget(this), pay.amount); break;
    case SquareReward::kGiftChoice:
      if (LayerMonopolyGiftChoice* gift = LayerMonopolyGiftChoice::create()) addChild(gift, 1);
      break;
    case SquareReward::kRandomReward: openRandomReward(); break;
    case SquareReward::kNothing: break;
  }
}

void LayerMonopoly::openRandomReward() {
  engine::Layer* popup = engine::Layer::create();
  addChild(popup, 5, kRandomRewardName);
  engine::Timeline* popupTimeline = nullptr;
  engine::Node* layout = openMonopolyPopup(popup, kSlotRandomReward, 200, kRandomOpenLast, true, &popupTimeline);
  playSound("bd_dot_handler", false);
  const int r = engine::Random::next() % 3;
  static constexpr const char* kShown[] = {"8000", "+1", "+5000"};
  ENGINE_LOG_INFO("monopoly: random reward %d", r);
  setNodeText(findNamedNode(layout, "Text_reward"), kShown[r]);
  setLocalizedText(findMonopolyText(layout, "Text_title"), kTextRandomTitle + r);
  for (int i = 0; i < 3; ++i)
    if (engine::Node* picture = findNamedNode(layout, "Image" + std::to_string(i + 1))) picture->setVisible(i == r);
  engine::Node* icon = findNamedNode(layout, "Image" + std::to_string(r + 1));
  engine::ui::Text* counters[] = {cashLabel, diceLabel, bonusLabel};
  engine::Node* counter = counters[r];
  auto pay = [this, r] {
    rolling = false;
    playSound("bd_unm_outer", false);
    if (r == 0) {
      addCash(kRandomCash);
      setCashBoardStatus(kStatusOpen);
      refreshButtons();
    } else if (r == 1) {
      addDice(1);
      if (diceLabel) diceLabel->setString(std::to_string(getDiceCount()));
    } else {
      addExtraCoin(kRandomBonus);
    }
  };
  auto close = [this, popup, popupTimeline] {
    if (popupTimeline) popupTimeline->play(182, 204, false);
    runAfter(popup, kRandomRemoveDelay, [this, popup] {
      setCashBoardStatus(kStatusOpen);
      refreshButtons();
      popup->removeFromParent();
    });
  };
  runAfter(popup, kIconFlyDelay, [popup, icon, counter, pay, close] {
    playSound("bd_pro_tie", false);
    auto then = [pay, close, popup] {
      pay();
      runAfter(popup, kRandomCloseDelay, close);
    };
    if (!icon || !icon->getParent()) {
      then();
      return;
    }
    icon->setVisible(true);
    const engine::Vec2 target = counter ? icon->getParent()->convertToNodeSpace(monopolyWorldOf(counter)) : icon->getPosition();
    icon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kIconFlySeconds, target), engine::ScaleTo::create(kIconFlySeconds, kIconFlyScale)),
        engine::Hide::create(), engine::CallFunc::create(then)));
  });
}
