// The Dream Dash board screen's roll: the dice, the token's walk with a coin
// per step into the bar, the landing square's payment, the timed gift, the
// bar's thirds and the full bar with its count-up and the way to the next board.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_repeat.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_transform.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/events/board/dream_dash_nodes.h"
#include "game/events/board/game_dream_dash.h"
#include "game/events/board/layer_dream_dash_sale.h"
#include "game/home/coin_counter_target.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/home/scene_home.h"
#include "game/play/play_nodes.h"
#include "game/shop/layer_reward_popup.h"

namespace {

constexpr int kSlotGiftNode = 732;
constexpr float kJumpHeight = 30;
constexpr float kDiceFade = 0.8f;
constexpr float kCountSoundGap = 0.06f;
constexpr float kFlightScale = 0.6f;
// Timeline frames played for the first roll's hint. Node_hint is hidden by its own 5.8-second
// timer, not by the end of these frames.
constexpr int kHintFirst = 32;
constexpr int kHintLast = 70;
constexpr float kHintSeconds = 5.8f;
// Number of coin sprites, img_money_1 to img_money_12, the same twelve that buildNodes hides.
// Squares twelve apart share one: squares 1 and 13 both use img_money_2.
constexpr int kSquareCoins = 12;
constexpr GameItem kDice = 21;
constexpr GameItem kGoldStars = 22;
constexpr GameItem kBigCoins = 24;
constexpr GameItem kWheel = 27;

// Time the thrown dice stay before they fade. A sum of 7 gives (7 - 2) * 0.2 + 1.5 = 2.5 seconds
// and 12 gives 3.5; sums outside 4 to 12 get the flat 1.7.
float diceShowSeconds(int sum) { return sum >= 4 && sum <= 12 ? static_cast<float>(sum - 2) * 0.2f + 1.5f : 1.7f; }

}  // namespace

// Settles and stores the move first, then starts a chain of delayed calls: walkStep for the
// squares, landOn at the end of the path, and endMove once both the walk and the coin flights are
// done. Those calls read move_, so it must not change before endMove; moving_ keeps onButton from
// starting another roll meanwhile. firstRoll is read before the rules play and is captured by
// value for the later callback.
void GameDreamDash::rollDreamDashDice() {
  const bool firstRoll = !getBoolSetting("firstDashTool", false);
  // A gift placed this moment lies on the board for this roll already.
  if (giftNode && !giftOnBoard) {
    giftOnBoard = true;
    giftNode->setVisible(true);
  }
  std::vector<DreamDashTool> lying;
  for (const ToolSlot& slot : tools) lying.push_back(slot.tool);
  if (giftOnBoard) lying.push_back({giftSquare, DreamDashBoard::kTimedGiftItem});
  // Has to come before the move is stored: the bars are not held yet, so this copies the old
  // totals into the shown values, and the arriving coins are added on top of those.
  refreshBars();
  // The whole move is stored here with the spent die; the walk, the flights and
  // the popups that follow only show it.
  engine::KeyValueStore::getInstance()->transaction([&] {
    move_ = rules.play(lying);
    if (move_.roll.rolled) storeMoveGoods();
  });
  const DreamDashRoll& roll = move_.roll;
  // Without a roll nothing is held or marked as moving; the buttons are just matched to the dice
  // count again.
  if (!roll.rolled) {
    refreshDiceState();
    return;
  }
  // From here refreshBars stops copying from the store, which already has the move's result. The
  // shown values catch up as coins and prizes arrive.
  barsHeld_ = true;
  moving_ = true;
  landed_ = false;
  // The count is read after the move was stored. When the square pays a die, one is taken off so
  // the label does not give it away early: a stored 5 shows as 4 until landOn refreshes it.
  if (diceLabel) diceLabel->setString(std::to_string(getDiceCount() - (move_.landing.item == kDice ? 1 : 0)));
  // Indexed by the loop over dice below, so dice must not hold more than two entries.
  const int faces[2] = {roll.die1, roll.die2};
  const float shown = diceShowSeconds(roll.die1 + roll.die2);
  for (std::size_t k = 0; k < dice.size(); ++k) {
    engine::SkeletonAnimation* die = dice[k].get();
    if (!die) continue;
    // A fade left over from the previous roll would hide the die during the new throw, and a
    // finished fade has left its opacity at 0.
    die->stopAllActions();
    die->setOpacity(255);
    die->setVisible(true);
    die->setAnimation(0, "dice_throw" + std::to_string(faces[k]), false);
    die->runAction(engine::Sequence::create(engine::DelayTime::create(shown), engine::FadeOut::create(kDiceFade),
                                            engine::Hide::create()));
  }
  ENGINE_LOG_INFO("dream dash: rolled %d and %d, %zu squares to %d", roll.die1, roll.die2, roll.path.size(),
                  roll.path.empty() ? 0 : roll.path.back());
  // The token's endless bobbing is stopped right before the first step, as it would otherwise keep
  // shifting the token during the jumps.
  runAction(engine::Sequence::create(engine::DelayTime::create(kWalkDelay), engine::CallFunc::create([this, firstRoll] {
                                       if (token) token->stopAllActions();
                                       walkStep(0);
                                       if (firstRoll && timeline) {
                                         timeline->play(kHintFirst, kHintLast, false);
                                         if (engine::Node* hint = findNamedNode(root.get(), "Node_hint")) {
                                           hint->setVisible(true);
                                           hint->runAction(engine::Sequence::create(
                                               engine::DelayTime::create(kHintSeconds), engine::Hide::create()));
                                         }
                                       }
                                     })));
}

// Runs inside the roll's transaction and decides which goods are stored at this point. Items 25
// and 26, dice, gold stars and the empty prize (-1) are passed over when they come from a plain
// square. A new kind of item needs a matching case in landOn, which shows what is decided here.
void GameDreamDash::storeMoveGoods() {
  const DreamDashPrize& pay = move_.landing;
  if (move_.tool == kWheel || move_.tool == DreamDashBoard::kTimedGiftItem) {
    // Gold stars are the board's own and were counted by the rules.
    if (pay.item != kGoldStars) ItemStore::addItem(pay.item, pay.amount);
  } else if (pay.item == ItemStore::kCoins || pay.item == kBigCoins) {
    // Kept in a member from the roll until landOn flies the coins and lets go of them.
    landingCoins_ = std::make_shared<HeldCoins>(pay.amount);
  } else if (pay.item >= 0 && pay.item != kDice && pay.item != kGoldStars && pay.item != 25 && pay.item != 26) {
    ItemStore::addItem(pay.item, pay.amount);
  }
  if (move_.bar == DreamDashBar::Third && move_.third.item != kGoldStars)
    ItemStore::addItem(move_.third.item, move_.third.amount);
  if (move_.bar == DreamDashBar::Complete) {
    // The prize is stored with the board's advance; the claim only flies it.
    completeTarget = DreamDashBoard::completePrize();
    completeCoins_ = std::make_shared<HeldCoins>(completeTarget);
    // Must follow completePrize above, which has to be read while the finished board is still the
    // current one.
    DreamDashBoard::advanceBoard();
  }
}

// Takes one step and schedules the next through a delayed call. With the path {5, 6, 7} it is
// called with 0, 1 and 2, and the call with 3 lands on square 7. An empty path lands on the square
// where the arrow stands.
void GameDreamDash::walkStep(std::size_t at) {
  const std::vector<int>& path = move_.roll.path;
  if (at >= path.size()) {
    landOn(path.empty() ? DreamDashBoard::arrowIndex() : path.back());
    return;
  }
  const int square = path[at];
  if (token) token->runAction(engine::JumpTo::create(kStepSeconds, squarePoint(square), kJumpHeight, 1));
  playSound("bd_mul_simplifying", false);
  // stepCoins may be shorter than the path; a step without an entry counts as 0 coins.
  flyStepCoins(square, at < move_.stepCoins.size() ? move_.stepCoins[at] : 0);
  runAction(engine::Sequence::create(engine::DelayTime::create(kStepSeconds),
                                     engine::CallFunc::create([this, at] { walkStep(at + 1); })));
}

// Shows one step's coins flying to the bar. The coins are added to the shown total on arrival, not
// at the step. coinsInFlight_ and landed_ together find the end of the move: whichever comes last,
// the landing or the final arrival, calls endMove.
void GameDreamDash::flyStepCoins(int square, int coins) {
  ++coinsInFlight_;
  const auto arrive = [this, coins] {
    shownCollected_ += coins;
    refreshBars();
    if (--coinsInFlight_ == 0 && landed_) endMove();
  };
  engine::Node* sprite = findNamedNode(root.get(), "img_money_" + std::to_string(square % kSquareCoins + 1));
  // Without a sprite a plain delay of the same length stands in for the flight, so the coins still
  // get counted and the move can still end.
  if (!sprite) {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kCoinFlightSeconds), engine::CallFunc::create(arrive)));
    return;
  }
  setNodeText(dreamTextOf(sprite), "+" + std::to_string(coins));
  sprite->stopAllActions();
  sprite->setPosition(board->convertToWorldSpace(squarePoint(square)));
  sprite->setVisible(true);
  engine::Vec2 target(360, 1100);
  if (coinBar) target = coinBar->convertToWorldSpace(engine::Vec2());
  sprite->runAction(engine::Sequence::create(engine::MoveTo::create(kCoinFlightSeconds, target), engine::Hide::create(),
                                             engine::CallFunc::create(arrive)));
}

// Shows what the square pays; the goods were settled at the roll, so this moves icons and shown
// totals only. bobToken starts again because the walk stopped it.
void GameDreamDash::landOn(int square) {
  bobToken();
  const DreamDashPrize pay = move_.landing;
  const auto slot =
      std::find_if(tools.begin(), tools.end(), [square](const ToolSlot& t) { return t.tool.square == square; });
  const bool gift = move_.tool == DreamDashBoard::kTimedGiftItem;
  // Items and the gift lie below the token's point, so their flight starts lower than that of a
  // plain square's prize.
  const engine::Vec2 from =
      board->convertToWorldSpace(slot != tools.end() || gift ? toolPoint(square) : squarePoint(square));
  ENGINE_LOG_INFO("dream dash: square %d pays item %d x%d", square, pay.item, pay.amount);
  if (move_.tool == kWheel) {
    openWheel(pay);
  } else if (gift) {
    giftOnBoard = false;
    // With giftNode cleared, secondTick stops writing the gift's countdown, and with giftOnBoard
    // false the next roll no longer lists the gift.
    if (giftNode) giftNode->removeFromParent();
    giftNode = nullptr;
    openGiftPopup();
  } else {
    switch (pay.item) {
      case -1: break;
      case 25:
      case 26:
        flyLook(pay.item, pay.amount, from, coinBar ? coinBar->convertToWorldSpace(engine::Vec2()) : hudPoint());
        // The bars are still held, so the amount must be added by hand to show before endMove.
        shownCollected_ += pay.amount;
        refreshBars();
        break;
      case kGoldStars:
        flyLook(pay.item, pay.amount, from,
                goldStarLabel ? goldStarLabel->convertToWorldSpace(engine::Vec2()) : hudPoint());
        shownStars_ += pay.amount;
        refreshBars();
        break;
      case kDice:
        playSound("bd_bea_restless", false);
        flyLook(pay.item, pay.amount, from, diceLabel ? diceLabel->convertToWorldSpace(engine::Vec2()) : hudPoint());
        // onDiceAdded answers this while moving_ is still true and so leaves the buttons alone;
        // the explicit refreshDiceState after it sets them.
        engine::NotificationCenter::getInstance()->postNotification(kNotificationDiceAdded);
        refreshDiceState();
        break;
      case ItemStore::kCoins:
      case kBigCoins:
        if (landingCoins_) landingCoins_->fly(this, from, coinCounterTarget(this));
        landingCoins_.reset();
        break;
      default: ItemStore::showItemFlight(pay.item, this, from, hudPoint(), pay.amount, kFlightScale); break;
    }
  }
  // Set after the prize has been shown, so a coin arriving later may end the move. If all coins
  // are in already, the move ends right away.
  landed_ = true;
  if (coinsInFlight_ == 0) endMove();
}

// Flies an icon for show and stores nothing. The icon removes itself on arrival; if no icon can be
// made, the flight is skipped.
void GameDreamDash::flyLook(int item, int amount, const engine::Vec2& from, const engine::Vec2& to) {
  engine::Node* icon = ItemStore::createItemIcon(item, amount, 0, false);
  if (!icon) return;
  icon->setPosition(from);
  icon->setScale(kFlightScale);
  addChild(icon, 28);
  icon->runAction(engine::Sequence::create(engine::MoveTo::create(ItemStore::kItemFlightSeconds, to),
                                           engine::RemoveSelf::create()));
}

// Closes the move: frees the buttons, brings bars and dice back to the stored values, then opens
// at most one follow-up. A bar popup comes before the sale, which appears only when no dice are
// left.
void GameDreamDash::endMove() {
  const DreamDashBar bar = move_.bar;
  moving_ = false;
  // After a full bar the store holds the next board already: the bars keep the finished one.
  if (bar != DreamDashBar::Complete) barsHeld_ = false;
  refreshBars();
  refreshDiceState();
  // First placement of the timed gift, at the end of a move while its full time is left. The flag
  // is set first, so this happens once; placeTools brings the gift back on later openings.
  if (!getBoolSetting("showGiftTime", false) && getGiftSecondsLeft() == kGiftSeconds) {
    setBoolSetting("showGiftTime", true);
    placeTimedGift(false);
  }
  if (bar == DreamDashBar::Third)
    openThirdPopup();
  else if (bar == DreamDashBar::Complete)
    openCompletePopup();
  else if (getDiceCount() < 1)
    runAction(engine::Sequence::create(engine::DelayTime::create(kPopupDelay), engine::CallFunc::create([this] {
                                         if (LayerDreamDashSale* sale = LayerDreamDashSale::create())
                                           addChild(sale, 30);
                                       })));
}

// Replaces any earlier gift node and keeps the new one hidden for a second. Until then giftOnBoard
// is false, unless a roll comes first and reveals it. If the layout can't be built, the gift stays
// out of play.
void GameDreamDash::placeTimedGift(bool restore) {
  giftSquare = rules.timedGiftSquare(restore);
  if (giftNode) giftNode->removeFromParent();
  giftNode = createSlotLayout(kSlotGiftNode);
  giftOnBoard = false;
  if (!giftNode) return;
  giftNode->setPosition(toolPoint(giftSquare) + engine::Vec2(0, 10));
  giftNode->setVisible(false);
  board->addChild(giftNode.get(), 2);
  // Writes the countdown on the new node at once instead of at the next tick.
  secondTick(0);
  giftNode->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([this] {
                                                 giftOnBoard = true;
                                                 if (giftNode) giftNode->setVisible(true);
                                               })));
}

void GameDreamDash::openGiftPopup() {
  const DreamDashPrize& prize = move_.landing;
  // The bars are still held during landOn, so the stars are added to the shown total here.
  if (prize.item == kGoldStars) {
    shownStars_ += prize.amount;
    refreshBars();
  }
  // The prize was stored at the roll with the gift's mark; the popup only shows it.
  if (LayerGiftReward* popup = LayerGiftReward::create()) {
    popup->markGrantedByCaller();
    popup->addReward(prize.item, prize.amount);
    addChild(popup, 30);
  }
}

// Spins the wheel for show. The callback captures prize by value because the reference points to a
// local of landOn that is gone when the spin ends.
void GameDreamDash::openWheel(const DreamDashPrize& prize) {
  engine::Node* node = findNamedNode(root.get(), "Node_wheel");
  if (prize.item == kGoldStars) {
    shownStars_ += prize.amount;
    refreshBars();
  }
  // The prize was stored at the roll; its flight at the stop only shows it.
  if (!node) {
    if (prize.item != kGoldStars)
      ItemStore::showItemFlight(prize.item, this, hudPoint(), hudPoint(), prize.amount, kFlightScale);
    return;
  }
  wheel = node;
  node->setVisible(true);
  // Starting at 0 and turning 1440 degrees, four full turns, leaves the wheel upright again.
  node->setRotation(0);
  node->runAction(engine::Sequence::create(
      engine::RotateBy::create(kWheelSeconds, 1440), engine::CallFunc::create([this, prize] {
        const engine::Vec2 from = wheel ? wheel->convertToWorldSpace(engine::Vec2()) : hudPoint();
        if (prize.item != kGoldStars)
          ItemStore::showItemFlight(prize.item, this, from, hudPoint(), prize.amount, kFlightScale);
        if (wheel) wheel->setVisible(false);
        wheel = nullptr;
      })));
}

// While thirdPopup is set, onButton takes only the claim tags. If the node is missing it stays
// null and the buttons keep working; the reward is stored either way.
void GameDreamDash::openThirdPopup() {
  thirdPopup = findNamedNode(root.get(), "Node_third");
  if (!thirdPopup) return;
  thirdClaimed_ = false;
  thirdReward = move_.third;
  thirdPopup->setVisible(true);
  for (int k = 1; k <= 3; ++k) {
    engine::Node* holder = findNamedNode(thirdPopup.get(), "node_reward_" + std::to_string(k));
    setNodeShown(holder, k == 1);
    if (k != 1 || !holder) continue;
    // The same holder is used again for the next third, so the previous icon has to go first.
    holder->removeAllChildren();
    if (engine::Node* icon = ItemStore::createItemIcon(thirdReward.item, thirdReward.amount, 0, false))
      holder->addChild(icon);
  }
}

// thirdClaimed_ stops a second tap from repeating the flight during the closing delay. The pointer
// is cleared after the popup is hidden, so the other buttons stay blocked until then.
void GameDreamDash::claimThird() {
  if (!thirdPopup || thirdClaimed_) return;
  thirdClaimed_ = true;
  engine::Node* holder = findNamedNode(thirdPopup.get(), "node_reward_1");
  const engine::Vec2 from = holder ? holder->convertToWorldSpace(engine::Vec2()) : hudPoint();
  // The reward was stored at the roll; the claim only flies it.
  if (thirdReward.item != kGoldStars)
    ItemStore::showItemFlight(thirdReward.item, this, from, hudPoint(), thirdReward.amount, kFlightScale);
  thirdPopup->runAction(engine::Sequence::create(engine::DelayTime::create(kThirdCloseDelay), engine::Hide::create(),
                                                 engine::CallFunc::create([this] { thirdPopup = nullptr; })));
}

void GameDreamDash::openCompletePopup() {
  completePopup = findNamedNode(root.get(), "Node_complete");
  completeShown = 0;
  completeClaimed_ = false;
  ENGINE_LOG_INFO("dream dash: board %d complete, prize %d", shownBoard_, completeTarget);
  // Without the popup there is no claim to wait for: the bars are released for the new board and
  // the held coins are let go.
  if (!completePopup) {
    barsHeld_ = false;
    completeCoins_.reset();
    return;
  }
  completePopup->setVisible(true);
  setNodeText(dreamTextOf(findNamedNode(completePopup.get(), "Text_complete")), "0");
  counting = true;
  soundTimer_ = 0;
  schedule(&GameDreamDash::countUp);
}

// Moves the number one step per call and ticks at most once per kCountSoundGap. At 60 calls a
// second the timer reaches 0.067 on the fourth call, giving about 15 ticks a second.
void GameDreamDash::countUp(float dt) {
  soundTimer_ += dt;
  if (soundTimer_ >= kCountSoundGap) {
    soundTimer_ = 0;
    playSound("bd_che_pay", false);
  }
  completeShown = DreamDashBoard::countUpStep(completeShown, completeTarget);
  if (completePopup)
    setNodeText(dreamTextOf(findNamedNode(completePopup.get(), "Text_complete")), std::to_string(completeShown));
  // Tests for equality, so countUpStep has to end exactly on the target for the count to stop.
  if (completeShown != completeTarget) return;
  counting = false;
  unschedule(&GameDreamDash::countUp);
}

// May be tapped before the count has finished; the count is then cut short, and the full prize
// flies regardless of the number shown.
void GameDreamDash::claimComplete() {
  if (!completePopup || completeClaimed_) return;
  completeClaimed_ = true;
  if (counting) {
    counting = false;
    unschedule(&GameDreamDash::countUp);
  }
  engine::Node* label = findNamedNode(completePopup.get(), "Text_complete");
  const engine::Vec2 from = label ? label->convertToWorldSpace(engine::Vec2()) : hudPoint();
  // This layer removes itself after the delay below, so the coins fly on the parent where they can
  // outlast it.
  engine::Node* flightParent = getParent() ? getParent() : this;
  if (completeCoins_) completeCoins_->fly(flightParent, from, coinCounterTarget(flightParent));
  completeCoins_.reset();
  runAction(engine::Sequence::create(engine::DelayTime::create(kCompleteLeaveDelay), engine::CallFunc::create([] {
                                       SceneHome::showEventLayer(LayerKindDreamDashTrack);
                                       setIntSetting("show_reward_times", 0);
                                     }),
                                     engine::RemoveSelf::create()));
}
