// The twelve-building board's roll: the two dice, the token's walk square by
// square with the cash of every step, the aeroplane, the squares' rewards and
// the random-reward popup.
#include <algorithm>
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
#include "engine/system/key_value_store.h"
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
// The first die starts to fade at 0.01 + 2.3 = 2.31 s, the second at 0.04 + 1.3 + 1.0 = 2.34 s, so
// the two disappear nearly together although their times are set in different ways.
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
// Together with kPlaneMoveDelay this makes 2.1833 s, the length of the plane's 131 frames at 60 a
// second, so the token moves on as the effect ends.
constexpr float kPlaneSoundDelay = 1.5667f;
constexpr float kPlaneMoveDelay = 0.6167f;
constexpr float kIconFlyDelay = 1.0f;
constexpr float kIconFlySeconds = 0.8f;
constexpr float kIconFlyScale = 0.5f;
constexpr float kRandomCloseDelay = 0.5f;
// Covers the popup's closing frames 182 to 204: 22 frames at 60 a second.
constexpr float kRandomRemoveDelay = 0.3667f;
constexpr int kRandomOpenLast = 40;
// First of three consecutive titles, picked by adding the random reward's number.
constexpr int kTextRandomTitle = 306;
// Boosters of the squares fly to the booster bar of the map.
const engine::Vec2 kBoosterTarget(55, 1220);
const engine::Vec2 kBoosterTallTarget(55, 1380);

}  // namespace

// Spends a die and settles the result before anything moves, then throws the dice; the second one
// starts the walk through move. The rolling flag keeps the board's buttons inert until landAndPay,
// or the random reward's icon, clears it.
void LayerMonopoly::roll() {
  if (getDiceCount() <= 0) return;
  rolling = true;
  // Both values run from 0 to 5, and the faces are one higher: 2 and 4 show as 3 and 5 and give 2
  // + 4 + 2 = 8 steps.
  const int first = engine::Random::next() % 6;
  const int second = engine::Random::next() % 6;
  // The spent die and the whole move go into the store together; the dice and
  // the walk only show them.
  engine::KeyValueStore::getInstance()->transaction([&] {
    addDice(-1);
    decide(first + second + 2);
  });
  // Counts the leg made by the dice only. If it ends at the aeroplane, walk_ holds more squares,
  // and move sets a new count for them.
  steps = first + second + 2;
  // The spent die shows at once, while the cash of the walk is still held back.
  showCounts();
  playSound("bd_adv_receive", false);
  setCashBoardStatus(kStatusClose);
  if (rollTimeline) rollTimeline->gotoFrameAndPause(kRollHeldFrame);
  if (rollButton) {
    // Stays disabled until landAndPay enables it again.
    rollButton->setEnabled(false);
    rollButton->setColor(kRollPressed);
    engine::Node* counter = diceLabel ? diceLabel->getParent() : nullptr;
    rollButton->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kRollShrink, 0.8f),
        engine::CallFunc::create([this] { rollButton->setColor(engine::Color3B::WHITE); }),
        engine::ScaleTo::create(kRollShrink, 1.0f), engine::CallFunc::create([this, counter] {
          if (counter) {
            counter->setScale(kPulseFrom);
            counter->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseTo),
                                                        engine::ScaleTo::create(kPulseSeconds, kPulseFrom)));
            addParticleEffect(counter, "independent/cd_bee_poster.plist", engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1);
            addParticleEffect(counter, "independent/cd_mul_heap.plist", engine::Vec2(), engine::Vec2(0.5f, 0.5f), 1);
          }
          // The button was frozen on its held frame by the press; this returns it to the attention
          // loop.
          runAfter(this, kAttentionDelay, [this] { setRollStatus(kStatusIdle); });
        })));
  }
  ENGINE_LOG_INFO("monopoly: rolled %d and %d from square %d, %d dice left", first + 1, second + 1, walk_.from,
                  getDiceCount() - diceHeld_);
  throwDie(0, first + 1, 0);
  throwDie(1, second + 1, kSecondDieDelay);
}

// Walks n squares without dice: no die is spent and the rolling flag is not set. The result is
// still decided and stored before the first step.
void LayerMonopoly::play(int n) {
  engine::KeyValueStore::getInstance()->transaction([&] { decide(n); });
  steps = n;
  move();
}

// Works out the whole move in advance, aeroplane and square reward included, and stores it. walk_
// keeps the squares and the cash of each step for move to replay. The held counters grow by what
// is stored here but shown later, so an interrupted animation loses none of the stored amounts.
void LayerMonopoly::decide(int n) {
  walk_ = Walk{};
  walk_.from = getUserPos();
  walked_ = 0;
  planeFlown_ = false;
  int square = walk_.from;
  int cash = 0;
  const auto walk = [&](int count) {
    for (int s = 0; s < count; ++s) {
      // Wraps from the last square to square 0.
      square = (square + 1) % kSquares;
      walk_.squares.push_back(square);
      walk_.cash.push_back(kStepCashBase + engine::Random::next() % kStepCashSpread);
      cash += walk_.cash.back();
    }
  };
  walk(n);
  // Only a dice leg that ends on this square takes the plane; passing over it does nothing.
  // planeAt is the number of steps before the flight: after a roll of 8 it is 8, and the flight's
  // squares follow from index 8.
  if (square == kPlaneSquare) {
    walk_.plane = true;
    walk_.planeAt = walk_.squares.size();
    walk(kPlaneSteps);
  }
  walk_.square = square;
  setIntSetting(kMonopolyPosKey, square);
  const SquarePay pay = squarePay(square);
  switch (pay.kind) {
    case SquareReward::kStartCash: cash += pay.amount; break;
    // For a booster the pay's amount is the item's number, and one of it is added.
    case SquareReward::kBooster: ItemStore::addItem(pay.amount, 1); break;
    case SquareReward::kCoins: squareCoins_ = std::make_shared<HeldCoins>(pay.amount); break;
    // The flag outlives the screen: init opens the gift choice again if it is still set.
    case SquareReward::kGiftChoice: setBoolSetting(kMonopolyGiftOwedKey, true); break;
    case SquareReward::kRandomReward:
      // 0 is cash, 1 a die and 2 the bonus. openRandomReward uses the same number for its texts,
      // pictures and counters, so the order must agree in both places.
      walk_.random = engine::Random::next() % 3;
      if (walk_.random == 1) {
        // The held part is raised before the store, because the add methods may redraw the labels;
        // the other way round the new die could show too early.
        ++diceHeld_;
        addDice(1);
      } else if (walk_.random == 2) {
        extraHeld_ += kRandomBonus;
        addExtraCoin(kRandomBonus);
      } else {
        cash += kRandomCash;
      }
      break;
    case SquareReward::kNothing: break;
  }
  // One sum covers all steps and the square's own cash. It is released in parts: each landing
  // takes off its step, and paySquare or the random popup takes off the rest.
  cashHeld_ += cash;
  addCash(cash);
}

// Shows one die with the animation for its face, 1 to 6. Only index 1 carries the roll on to move,
// so a roll has to throw the second die even if its skeleton is missing.
void LayerMonopoly::throwDie(int index, int face, float delay) {
  engine::SkeletonAnimation* die = dice[static_cast<std::size_t>(index)];
  auto start = [this, index, face, die] {
    const engine::Vec2 centre = monopolyCentre(this);
    const int dx = engine::Random::next() % 25;
    const int dy = engine::Random::next() % 25 - 15;
    // The first die lands 40 to 64 left of the centre, the second 55 to 79 right of it, so they do
    // not share a place.
    const float x = index == 0 ? -40.0f - static_cast<float>(dx) : 55.0f + static_cast<float>(dx);
    if (die) {
      die->setPosition(centre + engine::Vec2(x, static_cast<float>(dy)));
      die->setAnimation(0, "dice_throw" + std::to_string(face), false);
      die->setVisible(true);
      die->setOpacity(0);
    }
    if (index == 0) {
      if (die)
        die->runAction(engine::Sequence::create(engine::FadeIn::create(kDieFadeIn),
                                                engine::DelayTime::create(kFirstDieShown),
                                                engine::FadeOut::create(kDieFadeOut), engine::Hide::create()));
      return;
    }
    if (die) die->runAction(engine::FadeIn::create(kDieFadeIn));
    // Scheduled on the layer and not on the die, so the walk begins even without a skeleton.
    runAfter(this, kMoveAfterDie, [this, die] {
      move();
      if (die)
        die->runAction(engine::Sequence::create(engine::DelayTime::create(kSecondDieAfterMove),
                                                engine::FadeOut::create(kDieFadeOut), engine::Hide::create()));
    });
  };
  if (delay <= 0)
    start();
  else
    runAfter(this, delay, start);
}

// Takes one step of the walk per call; each landing calls it again until the steps run out. A
// finished dice leg at the aeroplane goes on to the flight, and otherwise the end of the walk
// leads to landAndPay.
void LayerMonopoly::move() {
  // The flight starts only after the dice leg is fully walked, and planeFlown_ stops it from
  // starting again when the flight's own steps have run out.
  if (walk_.plane && !planeFlown_ && walked_ == walk_.planeAt && steps < 1) {
    planeFlown_ = true;
    ENGINE_LOG_INFO("monopoly: the aeroplane takes the token %d squares on", kPlaneSteps);
    playSound("bd_acc_flag", false);
    playLayoutEffectOnce(this, getNameById(kSlotPlane), engine::Vec2(360, isTallScreen() ? kPlaneTallY : kPlaneY),
                         kPlaneFrames);
    runAfter(this, kPlaneSoundDelay, [this] {
      playSound("bd_rob_determinants", false);
      runAfter(this, kPlaneMoveDelay, [this] {
        // Gives the second leg its step count; its squares and cash are already waiting in walk_.
        steps = kPlaneSteps;
        move();
      });
    });
    return;
  }
  if (steps >= 1 && walked_ < walk_.squares.size()) {
    // walk_.squares holds only squares stepped onto, so the first step takes its origin from
    // walk_.from.
    const int pos = walked_ == 0 ? walk_.from : walk_.squares[walked_ - 1];
    const int next = walk_.squares[walked_];
    const int cash = walk_.cash[walked_];
    // Advanced before the jump, so that the move call at landing finds the next entry.
    ++walked_;
    --steps;
    engine::Node* from = squares[static_cast<std::size_t>(pos)];
    engine::Node* to = squares[static_cast<std::size_t>(next)];
    playSound("bd_mul_simplifying", false);
    auto land = [this, to, cash] {
      if (token && to && to->getParent()) {
        if (token->getParent() != to->getParent()) moveToParent(token.get(), to->getParent());
        token->setPosition(to->getPosition());
      }
      // The step's cash is in the store since the roll; this lets the label count it.
      cashHeld_ -= cash;
      showCounts();
      if (to && to->getParent())
        if (engine::Node* label = playLayoutEffectOnce(to->getParent(), getNameById(kSlotStepLabel),
                                                       to->getPosition() + engine::Vec2(0, kLabelRise), kLabelFrames))
          setNodeText(findNamedNode(label, "Text"), "+" + std::to_string(cash));
      move();
    };
    // With nothing to animate the step lands at once, so its cash is still released and the walk
    // still reaches its payment.
    if (!token || !token->getParent() || !to) {
      land();
      return;
    }
    if (from) token->setPosition(from->getPosition());
    if (tokenTimeline) tokenTimeline->pause();
    // The next square may belong to another town part. The jump therefore aims in the coordinates
    // of the token's present parent, and land changes the parent afterwards.
    const engine::Vec2 target = token->getParent()->convertToNodeSpace(monopolyWorldOf(to));
    token->runAction(engine::Sequence::create(engine::JumpTo::create(kJumpSeconds, target, kJumpHeight, 1),
                                              engine::CallFunc::create(land)));
    return;
  }
  steps = 0;
  landAndPay();
}

// Ends the walk: wakes the button and the idle token, then shows what the square gave. For a
// random reward the cash board and buttons are left to its popup, which is still to run.
void LayerMonopoly::landAndPay() {
  if (rollButton) rollButton->setEnabled(true);
  if (tokenTimeline) tokenTimeline->play(0, kTokenIdleLast, true);
  const int square = walk_.square;
  // The random reward shows when its icon lands; until then the roll is not over.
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
  // A square without a node lets its reward start from the board's centre.
  const engine::Vec2 from = at ? monopolyWorldOf(at) : monopolyCentre(this);
  ENGINE_LOG_INFO("monopoly: landed on square %d", square);
  // Everything here was stored at the roll: the landing only shows it.
  switch (pay.kind) {
    case SquareReward::kStartCash:
      if (at && at->getParent())
        playLayoutEffectOnce(at->getParent(), getNameById(kSlotStart), at->getPosition(), kStartFrames);
      cashHeld_ -= pay.amount;
      showCounts();
      break;
    case SquareReward::kBooster:
      playSound("bd_bea_restless", false);
      ItemStore::showItemFlight(pay.amount, this, from, isTallScreen() ? kBoosterTallTarget : kBoosterTarget, 1, 1);
      break;
    case SquareReward::kCoins:
      if (squareCoins_) squareCoins_->fly(this, from, coinCounterTarget(this));
      // Dropped after the flight, so the same coins cannot fly at a later landing.
      squareCoins_.reset();
      break;
    case SquareReward::kGiftChoice:
      if (LayerMonopolyGiftChoice* gift = LayerMonopolyGiftChoice::create()) addChild(gift, 1);
      break;
    case SquareReward::kRandomReward: openRandomReward(walk_.random); break;
    case SquareReward::kNothing: break;
  }
}

// Shows the reward drawn in decide. After 1 s its picture flies to the matching counter for 0.8 s
// and the held amount is released; 0.5 s later the popup starts to close, and it is removed after
// its closing frames.
void LayerMonopoly::openRandomReward(int r) {
  r = std::clamp(r, 0, 2);
  engine::Layer* popup = engine::Layer::create();
  addChild(popup, 5, kRandomRewardName);
  engine::Timeline* popupTimeline = nullptr;
  engine::Node* layout = openMonopolyPopup(popup, kSlotRandomReward, 200, kRandomOpenLast, true, &popupTimeline);
  playSound("bd_dot_handler", false);
  // These texts are fixed, while the amounts come from kRandomCash and kRandomBonus; a change to
  // either constant needs one here.
  static constexpr const char* kShown[] = {"8000", "+1", "+5000"};
  ENGINE_LOG_INFO("monopoly: random reward %d", r);
  setNodeText(findNamedNode(layout, "Text_reward"), kShown[r]);
  setLocalizedText(findMonopolyText(layout, "Text_title"), kTextRandomTitle + r);
  for (int i = 0; i < 3; ++i)
    if (engine::Node* picture = findNamedNode(layout, "Image" + std::to_string(i + 1))) picture->setVisible(i == r);
  engine::Node* icon = findNamedNode(layout, "Image" + std::to_string(r + 1));
  engine::ui::Text* counters[] = {cashLabel, diceLabel, bonusLabel};
  engine::Node* counter = counters[r];
  // The reward was stored at the roll; its counter shows it as the icon lands.
  auto pay = [this, r] {
    rolling = false;
    playSound("bd_unm_outer", false);
    if (r == 0)
      cashHeld_ -= kRandomCash;
    else if (r == 1)
      diceHeld_ -= 1;
    else
      extraHeld_ -= kRandomBonus;
    showCounts();
    // Cash can make the next building affordable, so the board and buttons follow at once; for the
    // die and the bonus they wait until the popup closes.
    if (r == 0) {
      setCashBoardStatus(kStatusOpen);
      refreshButtons();
    }
  };
  auto close = [this, popup, popupTimeline] {
    if (popupTimeline) popupTimeline->play(182, 204, false);
    runAfter(popup, kRandomRemoveDelay, [this, popup] {
      setCashBoardStatus(kStatusOpen);
      refreshButtons();
      // Comes last because this callback is scheduled on the popup that it removes.
      popup->removeFromParent();
    });
  };
  runAfter(popup, kIconFlyDelay, [popup, icon, counter, pay, close] {
    playSound("bd_pro_tie", false);
    auto then = [pay, close, popup] {
      pay();
      runAfter(popup, kRandomCloseDelay, close);
    };
    // Without a picture the flight is skipped, but the reward is still released and the popup
    // still closes.
    if (!icon || !icon->getParent()) {
      then();
      return;
    }
    icon->setVisible(true);
    // The counter lies elsewhere in the tree, so its place is converted to the picture's parent.
    // With no counter the picture shrinks where it is.
    const engine::Vec2 target =
        counter ? icon->getParent()->convertToNodeSpace(monopolyWorldOf(counter)) : icon->getPosition();
    icon->runAction(
        engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(kIconFlySeconds, target),
                                                       engine::ScaleTo::create(kIconFlySeconds, kIconFlyScale)),
                                 engine::Hide::create(), engine::CallFunc::create(then)));
  });
}
