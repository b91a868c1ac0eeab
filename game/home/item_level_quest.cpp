// The daily level quest's keys, targets and rewards, and its panel on the home
// scene: the bubbles' fly-in, the counting in, the reward and the tip.
#include "game/home/item_level_quest.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_instant.h"
#include "engine/actions/action_interval.h"
#include "engine/actions/action_look.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_sequence.h"
#include "engine/actions/action_spawn.h"
#include "engine/sprites/sprite.h"
#include "engine/system/clock.h"
#include "engine/system/key_value_store.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "game/bubbles/bubble.h"
#include "game/bubbles/bubble_nodes.h"
#include "game/core/button_press.h"
#include "game/core/game_clock.h"
#include "game/core/layout_math.h"
#include "game/core/name_table.h"
#include "game/core/node_actions.h"
#include "game/core/node_effects.h"
#include "game/core/settings.h"
#include "game/core/sound.h"
#include "game/core/text_setters.h"
#include "game/home/item_coins.h"
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/layer_quest_reward.h"

namespace {

constexpr const char* kTypeKey = "quest_type";
constexpr const char* kCurrentKey = "quest_current_count";
constexpr const char* kTargetKey = "quest_finish_count";
// Holds a target drawn ahead of its quest; 0 means that none has been drawn.
constexpr const char* kNextTargetKey = "quest_next_finish_count";
constexpr const char* kEndTimeKey = "quest_end_time";
constexpr const char* kRewardItemKey = "quest_reward_item";
constexpr const char* kRewardCountKey = "quest_reward_item_count";

constexpr int kKinds = 4;
constexpr int kFirstKind = 1;
constexpr int kFirstTarget = 50;
constexpr int kDueTargetLow = 80;
constexpr int kDueTargetHigh = 100;
constexpr int kTargetStep = 50;
constexpr int kDueAhead = 172800;  // two days
constexpr int kQuestSeconds = 86400;
constexpr int kExtraHourSeconds = 3600;
constexpr int kExtraHours = 5;
constexpr GameItem kDefaultRewardItem = 9;
constexpr int kDefaultRewardCount = 10;

// Name-table slots of the panel and its effects.
constexpr int kSlotLayout = 971;
constexpr int kSlotPanelName = 2796;
constexpr int kSlotButton = 385;
constexpr int kSlotCountdown = 298;
constexpr int kSlotGain = 406;
constexpr int kSlotPictures = 977;
constexpr int kSlotPictureA = 978;
constexpr int kSlotPictureB = 980;
constexpr int kSlotTip = 973;
constexpr int kSlotRewardHolder = 932;
constexpr int kSlotProgress = 985;
constexpr int kSlotBar = 4;
constexpr int kSlotHitEffect = 988;
constexpr int kSlotBurstEffect = 990;
constexpr int kSlotRewardPopup = 992;
constexpr const char* kTextChild = "Text";

constexpr int kTitleTextBase = 119;
constexpr int kTitleLines = 2;
constexpr int kTipOpenFrom = 0;
constexpr int kTipOpenTo = 15;
constexpr int kTipCloseFrom = 35;
constexpr int kTipCloseTo = 50;
// The effects last their frames at 60 a second: 0.2 s and 0.4333 s.
constexpr int kHitFrames = 12;
constexpr int kBurstFrames = 26;
constexpr int kRewardPopupZ = 1;

constexpr float kPictureScale = 0.48f;
constexpr float kRewardIconScale = 0.65f;
constexpr int kRewardIconYOffset = 10;

constexpr float kGainDelay = 1.0f;
constexpr float kGainRise = 50.0f;
constexpr float kGainSeconds = 2.0f;
constexpr float kGainFade = 0.5f;

constexpr int kBubbleFirstOpacity = 25;
constexpr int kBubbleOpacityStep = 16;
constexpr float kBubbleScale = 0.4f;
constexpr float kCurveBend = 1.0f;
constexpr float kCurveFirst = 0.3f;
constexpr float kCurveSecond = 0.7f;

constexpr const char* kArrivalSound = "bd_che_framework";
constexpr const char* kTouchSound = "bd_she_profile";
constexpr double kProcessorTicksPerSecond = 1000000.0;  // the C library's CLOCKS_PER_SEC

engine::ui::Text* textOf(engine::Node* node) {
  return node ? node->getChildByName<engine::ui::Text>(kTextChild) : nullptr;
}

bool validKind(int kind) { return kind >= 0 && kind < kKinds; }

// The bubble picture of a colour kind; empty outside 0..3.
std::string iconPathOfKind(int kind) {
  // Indexed by the stored kind, so the order has to match getTargetColor(); otherwise the panel
  // would picture one colour and count another.
  static constexpr BubbleColors kColours[] = {BubbleColors::Blue, BubbleColors::Red, BubbleColors::Yellow,
                                              BubbleColors::Green};
  if (!validKind(kind)) return {};
  const char* path = Bubble::getBubbleSpritePath(kColours[kind]);
  return path ? path : "";
}

}  // namespace

// Bubbles collected but not yet counted into the quest. It lives in memory only and can drop below
// zero, when the last counting step took more than was left.
int ItemLevelQuest::pendingCount = 0;
bool ItemLevelQuest::rewardPending = false;

// The win's counting on its way to the panel that shows it.
struct ItemLevelQuest::Counting {
  int gain = 0;
  // The quest as it stood before the first step; the replay on the panel starts from it.
  ShownQuest first;
  std::vector<CountStep> steps;
  // Index of the next step to show.
  std::size_t shown = 0;
  // The coin rewards, stored with the win and held back from the counters until the reward popup flies them.
  std::unique_ptr<HeldCoins> coins;
};
std::unique_ptr<ItemLevelQuest::Counting>& ItemLevelQuest::winCounting() {
  // The pointer's holder is allocated once and never freed, so a Counting still waiting here, with
  // the coins it holds, is not destroyed while the program's statics are torn down.
  static auto* counting = new std::unique_ptr<Counting>();
  return *counting;
}

// Both points are in the holder's space, because the bubbles are added as its children.
const engine::Vec2 ItemLevelQuest::kBubbleStart(120, 43);
const engine::Vec2 ItemLevelQuest::kBubbleEnd(0, 20);

// The rows form three bands that rewardRowFor() picks from by target: 0 to 6 for targets up to
// 200, 7 to 9 up to 300, 10 to 13 above that. Adding or moving a row means changing the offsets
// and moduli there as well.
const std::array<ItemLevelQuest::Reward, 14> ItemLevelQuest::kRewardTable{{{9, 10},
                                                                           {7, 15},
                                                                           {2, 1},
                                                                           {14, 2000},
                                                                           {18, 15},
                                                                           {5, 2},
                                                                           {8, 10},
                                                                           {14, 4000},
                                                                           {18, 15},
                                                                           {5, 2},
                                                                           {1, 1},
                                                                           {14, 6000},
                                                                           {14, 4000},
                                                                           {0, 1}}};

ItemLevelQuest* ItemLevelQuest::create() { return engine::createAutoreleased<ItemLevelQuest>(); }

ItemLevelQuest* ItemLevelQuest::bound_ = nullptr;

ItemLevelQuest::~ItemLevelQuest() {
  // Another panel may have been bound since, so the pointer is cleared only while it still names
  // this one.
  if (bound_ == this) bound_ = nullptr;
  // A panel gone halfway leaves nothing unpaid: the steps were stored at the win.
  if (replaying_) winCounting().reset();
  // The listener captures this, and the button can outlive the panel.
  if (button_) button_->addTouchEventListener(nullptr);
  for (const engine::RefPtr<engine::Node>& bubble : flyingBubbles_) {
    // The bubbles' actions call back into this panel, while the bubbles themselves are children of
    // the holder, which may stay on.
    bubble->stopAllActions();
    bubble->removeFromParent();
  }
}

// --- The quest --------------------------------------------------------------

bool ItemLevelQuest::shouldAutoShow() { return LevelStore::getCurrentLevel() >= kFirstLevel; }

int ItemLevelQuest::getType() { return getIntSetting(kTypeKey, -1); }

BubbleColors ItemLevelQuest::getTargetColor() {
  switch (getType()) {
    case 0: return BubbleColors::Blue;
    case 1: return BubbleColors::Red;
    case 2: return BubbleColors::Yellow;
    case 3: return BubbleColors::Green;
    default: return BubbleColors::None;
  }
}

std::string ItemLevelQuest::getTargetIconPath() { return iconPathOfKind(getType()); }

int ItemLevelQuest::getCurrentCount() { return getIntSetting(kCurrentKey, 0); }
void ItemLevelQuest::setCurrentCount(int count) { setIntSetting(kCurrentKey, count); }

int ItemLevelQuest::getTarget() {
  const int target = getIntSetting(kTargetKey, 0);
  // Zero stands for no quest; countWonBubbles() and bindNode() answer it by starting one.
  if (target < 1) return 0;
  // A quest of an unknown colour is no quest: a new one replaces it.
  if (!validKind(getType())) return 0;
  return target;
}
void ItemLevelQuest::setTarget(int target) { setIntSetting(kTargetKey, target); }

int ItemLevelQuest::getEndTime() { return getIntSetting(kEndTimeKey, 0); }

GameItem ItemLevelQuest::getRewardItem() {
  const int item = getIntSetting(kRewardItemKey, 0);
  // Item 0 is a real reward, the last row of the table, so only a negative id falls back to the
  // default.
  return item < 0 ? kDefaultRewardItem : item;
}

int ItemLevelQuest::getRewardCount() {
  const int count = getIntSetting(kRewardCountKey, 0);
  return count < 1 ? kDefaultRewardCount : count;
}

bool ItemLevelQuest::isDue() {
  // A stored quest of no colour or no target is no quest: a new one is due.
  if (!validKind(getType()) || getIntSetting(kTargetKey, 0) < 1) return true;
  // Widened before subtracting, so an extreme stored end time cannot overflow. A new quest ends at
  // most 28 hours ahead, so two days or more left means the end time does not fit the present
  // clock, for example after the clock was set back.
  const long long left = static_cast<long long>(getEndTime()) - getNowSecs();
  return left <= 0 || left >= kDueAhead;
}

// The drawn target is stored until a call with reset takes it. Calls without reset can therefore
// look ahead as often as they like and get the same number, which the next quest then really
// receives.
int ItemLevelQuest::getNextTarget(bool reset) {
  // A generator of its own: reseeding the shared one would replay every other user's draws.
  const auto seed = static_cast<std::uint32_t>(
      static_cast<std::uint64_t>(engine::Clock::processorSeconds() * kProcessorTicksPerSecond));
  std::mt19937 generator(seed);
  // Draws in the range of rand(): 0 .. 2^31 - 1.
  const auto draw = [&generator] {
    return static_cast<int>(generator() & static_cast<std::uint32_t>(engine::kRandMax));
  };
  int next = getIntSetting(kNextTargetKey, 0);
  if (next == 0) {
    const int target = getTarget();
    if (isDue()) {
      // The very first quest asks for 50; a due quest that had a target is followed by 80 or 100,
      // with even odds.
      next = target == 0 ? kFirstTarget : ((draw() & 1) != 0 ? kDueTargetHigh : kDueTargetLow);
    } else if (target > 100) {
      // About a third of the draws (r from 65 to 99) give 200 to 600 in hundreds, the others 100,
      // 150 or 200. With r = 70 and s = 7 the target is 200 + 100 * 2 = 400; with r = 10 and the
      // same s it is 100 + 50 * 1 = 150.
      const int r = draw() % 100;
      const int s = draw();
      next = r > 64 ? 200 + 100 * (s % 5) : 100 + 50 * (s % 3);
    } else {
      // Small targets climb in fixed steps, 50 to 100 to 150, and the draw above takes over from
      // there.
      next = target + kTargetStep;
    }
    setIntSetting(kNextTargetKey, next);
  }
  // Taken: the next call has to draw afresh.
  if (reset) setIntSetting(kNextTargetKey, 0);
  return next;
}

int ItemLevelQuest::rewardRowFor(int target, std::int64_t now) {
  // A remainder has the sign of its dividend, so a negative time needs the second step to stay
  // inside the table: -3 % 7 is -3, and adding 7 gives 4.
  const auto positive = [now](int modulo) { return static_cast<int>(((now % modulo) + modulo) % modulo); };
  // For a target of 400 at time 1003 the remainder by 4 is 3, which gives row 13.
  if (target > 300) return 10 + positive(4);
  if (target > 200) return 7 + positive(3);
  return positive(7);
}

void ItemLevelQuest::startNextQuest() {
  const std::int32_t now = getNowSecs();
  // Only a due quest gets a new end time and colour. One finished in time is followed by another
  // of the same colour that runs out at the same moment, with a new target and reward.
  if (isDue()) {
    const int extraHours = engine::Random::next() % kExtraHours;
    // Runs 24 to 28 hours: with 3 extra hours that is 86400 + 10800 = 97200 seconds.
    setIntSetting(kEndTimeKey, now + kQuestSeconds + kExtraHourSeconds * extraHours);
    // A type of -1 means none was ever stored, so the first quest is always red; later ones draw
    // from the four colours.
    const int kind = getType() == -1 ? kFirstKind : engine::Random::next() % kKinds;
    setIntSetting(kTypeKey, kind);
  }
  // Takes the target that countWonBubbles() may already have looked up, so the quest gets the very
  // number its skip test used.
  const int target = getNextTarget(true);
  setTarget(target);
  const Reward& reward = kRewardTable[static_cast<std::size_t>(rewardRowFor(target, now))];
  setIntSetting(kRewardItemKey, reward.item);
  setIntSetting(kRewardCountKey, reward.count);
  setCurrentCount(0);
  // refresh() makes a reward icon only where none hangs, so the old one has to go for the new
  // reward to appear.
  if (bound_ && bound_->rewardHolder_) bound_->rewardHolder_->removeChildByName(kRewardIconName);
  ENGINE_LOG_INFO("level quest: kind %d, target %d, reward %d x %d", getType(), target, reward.item, reward.count);
}

ItemLevelQuest::ShownQuest ItemLevelQuest::storedQuest() {
  return {getType(), getCurrentCount(), getTarget(), getEndTime(), getRewardItem(), getRewardCount()};
}

// Plays the whole win through in one go: it stores rewards, quests and count, and writes down each
// step so that a panel bound later can replay it. Example: count 40 of 50, next target 100, 120
// collected. As 150 < 160, the first quest is skipped with 110 left; 100 steps of one finish the
// second; the last 10 go to a third quest of 150, which is stored at 10.
void ItemLevelQuest::countWonBubbles() {
  // A counting no panel has shown yet was stored whole; this win's replaces it.
  winCounting().reset();
  // Nothing collected: nothing to count; a negative rest stays carried.
  if (pendingCount <= 0) return;
  auto counting = std::make_unique<Counting>();
  // Kept apart because the loop below uses pendingCount up, while the panel still shows the full
  // gain.
  counting->gain = pendingCount;
  // All coin rewards of the win share one hold, which stores each amount as it is added; other
  // items go straight to the item store.
  const auto pay = [&counting](GameItem item, int count) {
    if (item != ItemStore::kCoins) {
      ItemStore::addItem(item, count);
    } else if (counting->coins) {
      counting->coins->add(count);
    } else {
      counting->coins = std::make_unique<HeldCoins>(count);
    }
  };
  // One transaction, so that the rewards, the quest that follows and the count are stored
  // together.
  engine::KeyValueStore::getInstance()->transaction([&] {
    if (getTarget() == 0) startNextQuest();
    counting->first = storedQuest();
    // The count is kept here and stored once; a finished quest's next one starts from 0.
    int current = getCurrentCount();
    const auto finish = [&](CountStep::Kind kind, int reached) {
      // The reward is read before startNextQuest() overwrites it, and the step's quest is taken
      // after, so that each step carries the old reward and the new quest.
      const GameItem item = getRewardItem();
      const int count = getRewardCount();
      pay(item, count);
      startNextQuest();
      current = 0;
      counting->steps.push_back({kind, reached, item, count, storedQuest()});
    };
    for (;;) {
      const int target = getTarget();
      // A quest can already be full when the loop starts or when the last bubble is used up, so
      // the loop ends only when nothing is pending and nothing is done.
      const bool done = target > 0 && current >= target;
      if (pendingCount <= 0 && !done) break;
      const int next = getNextTarget(false);
      // The sum of current and pendingCount does not change while counting, so this test comes out
      // the same until a quest finishes. What is left after a skip exceeds the next target, so a
      // run of skips always ends in a Done step.
      if (pendingCount > 0 && target + next < current + pendingCount) {
        // This quest and the next one too are finished: this one is done at once.
        pendingCount = current + pendingCount - target;
        finish(CountStep::Kind::Skip, target);
        continue;
      }
      if (!done) {
        // Large targets count in steps of a hundredth, which keeps the replay near a hundred
        // steps: a target of 400 moves by 4.
        const int step = target < 100 ? 1 : target / 100;
        // Near the end the step falls to 1, so the count meets the target exactly: 398 of 400 goes
        // on to 399 and 400.
        const int m = current + step > target ? 1 : step;
        current += m;
        // May pass zero: 6 pending with steps of 4 leave -2, and the next win's bubbles make that
        // up first.
        pendingCount -= m;
        counting->steps.push_back({CountStep::Kind::Count, current, 0, 0, {}});
        continue;
      }
      finish(CountStep::Kind::Done, current);
      if (pendingCount < 1) break;
    }
    // startNextQuest() has already stored 0, so a write is needed only when the count moved away
    // from the stored one.
    if (current != getCurrentCount()) setCurrentCount(current);
  });
  ENGINE_LOG_INFO("level quest: %d bubbles counted in with the win in %zu steps", counting->gain,
                  counting->steps.size());
  // Waits here until bindNode() picks it up for the replay.
  winCounting() = std::move(counting);
}

bool ItemLevelQuest::addCollected(BubbleColors colour, int n) {
  // The test for None matters because getTargetColor() returns None when there is no valid quest,
  // and a colourless bubble would then match.
  if (colour == BubbleColors::None || colour != getTargetColor() || !shouldAutoShow()) return false;
  pendingCount += n;
  return true;
}

// --- The panel --------------------------------------------------------------

void ItemLevelQuest::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
  // Set before any quest is started below, so that startNextQuest() can clear this panel's reward
  // icon.
  bound_ = this;
  if (holder) holder->setVisible(shouldAutoShow());
  timeline_ = runLayoutTimeline(holder, getNameById(kSlotLayout), 0);
  if (parent) parent->addChild(this, 0, getNameById(kSlotPanelName));
  button_ = dynamic_cast<engine::ui::Widget*>(childBySlot(holder, kSlotButton));
  if (button_)
    button_->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
  engine::Node* button = button_.get();
  countdownLabel_ = textOf(childBySlot(button, kSlotCountdown));
  gainLabel_ = dynamic_cast<engine::ui::Text*>(childBySlot(button, kSlotGain));
  engine::Node* buttonPictures = childBySlot(button, kSlotPictures);
  // The first two pictures belong to the button and the last two to the tip; refresh() gives all
  // four the same bubble.
  pictures_[0] = childBySlot(buttonPictures, kSlotPictureA);
  pictures_[1] = childBySlot(buttonPictures, kSlotPictureB);
  tip_ = childBySlot(button, kSlotTip);
  titleLabel_ = textOf(tip_.get());
  rewardHolder_ = childBySlot(tip_.get(), kSlotRewardHolder);
  engine::Node* progress = childBySlot(tip_.get(), kSlotProgress);
  bar_ = dynamic_cast<engine::ui::LoadingBar*>(childBySlot(progress, kSlotBar));
  progressLabel_ = textOf(progress);
  engine::Node* tipPictures = childBySlot(tip_.get(), kSlotPictures);
  pictures_[2] = childBySlot(tipPictures, kSlotPictureA);
  pictures_[3] = childBySlot(tipPictures, kSlotPictureB);
  tipOpen_ = false;

  // The last win's counting, stored with the win, is shown from the quest it started on.
  Counting* counting = winCounting().get();
  const int gain = counting ? counting->gain : 0;
  if (counting) {
    // Marks the shared counting as being shown by this panel; only then do endCounting() and the
    // destructor drop it.
    replaying_ = true;
    counting->shown = 0;
    // Has to be set before refresh(), which would otherwise show the stored quest, already at the
    // end of the win.
    shown_ = counting->first;
  }
  if (gainLabel_) {
    gainLabel_->setString(std::to_string(gain));
    gainLabel_->setVisible(false);
  }
  if (getTarget() == 0) startNextQuest();
  refresh();
  schedule(&ItemLevelQuest::onSecondTick, 1.0f);

  rewardPending = false;
  if (!counting) return;
  // Any step other than Count finishes a quest, so one of them is enough for a reward to be due.
  const bool finishes = std::any_of(counting->steps.begin(), counting->steps.end(),
                                    [](const CountStep& s) { return s.kind != CountStep::Kind::Count; });
  rewardPending = finishes && shouldAutoShow();
  ENGINE_LOG_INFO("level quest: %d bubbles to show counted in from %d/%d%s", gain, shown_->current, shown_->target,
                  rewardPending ? ", the reward is due" : "");
  showGain();
  for (int i = 0; i < kFlyingBubbles; ++i) flyBubble(i);
}

void ItemLevelQuest::showGain() {
  engine::ui::Text* label = gainLabel_.get();
  if (!label) return;
  label->setString("+" + std::to_string(winCounting() ? winCounting()->gain : 0));
  // Waits one second, then rises 50 units over two seconds and fades during the last half second,
  // so the label is hidden again after three.
  label->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kGainDelay), engine::Show::create(),
       engine::Spawn::create(
           engine::EaseCubicOut::create(engine::MoveBy::create(kGainSeconds, engine::Vec2(0, kGainRise))),
           engine::Sequence::create(engine::DelayTime::create(kGainSeconds - kGainFade),
                                    engine::FadeOut::create(kGainFade))),
       engine::Hide::create()}));
}

void ItemLevelQuest::flyBubble(int i) {
  if (!holder_) return;
  // The highest index has the shortest delay, so it takes off and lands first and index 0 comes
  // last.
  const float delay = static_cast<float>(kFlyingBubbles - i) * kBubbleStagger;
  engine::Sprite* bubble =
      engine::Sprite::createWithSpriteFrameName(shown_ ? iconPathOfKind(shown_->kind) : getTargetIconPath());
  if (!bubble) {
    // Without its picture the bubble still lands on time, so the counting starts and the reward is paid.
    runAfterDelay(this, engine::CallFunc::create([this, i] { bubbleArrived(i); }), delay + kBubbleFlightSeconds);
    return;
  }
  bubble->setVisible(false);
  bubble->setPosition(kBubbleStart);
  // The leading bubble is the most solid and those behind it grow fainter. The sum fits a byte up
  // to index 14, where it is 249.
  bubble->setOpacity(static_cast<std::uint8_t>(kBubbleFirstOpacity + kBubbleOpacityStep * i));
  bubble->setScale(kBubbleScale);
  holder_->addChild(bubble);
  // Remembered for the destructor, which has to stop bubbles still on their way.
  flyingBubbles_.emplace_back(bubble);
  engine::BezierConfig curve;
  curve.controlPoint1 = getCurveControlPointRight(kBubbleStart, kBubbleEnd, kCurveBend, kCurveFirst);
  curve.controlPoint2 = getCurveControlPointRight(kBubbleStart, kBubbleEnd, kCurveBend, kCurveSecond);
  curve.endPosition = kBubbleEnd;
  bubble->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::Show::create(), engine::BezierTo::create(kBubbleFlightSeconds, curve),
       engine::CallFunc::create([this, i] { bubbleArrived(i); }), engine::RemoveSelf::create()}));
}

void ItemLevelQuest::bubbleArrived(int i) {
  playSound(kArrivalSound, false);
  playLayoutEffectOnce(holder_.get(), getNameById(kSlotHitEffect), kBubbleEnd, kHitFrames);
  // The other bubbles only add their sound and hit effect; opening the tip again for each would
  // start the counting several times over.
  if (i != kFlyingBubbles - 1) return;
  // The first to land opens the tip and starts the counting.
  playLayoutEffectOnce(holder_.get(), getNameById(kSlotBurstEffect), kBubbleEnd, kBurstFrames);
  if (timeline_) timeline_->play(kTipOpenFrom, kTipOpenTo, false);
  tipOpen_ = true;
  runAfterDelay(this, engine::CallFunc::create([this] { countPendingIntoQuest(); }), kCountAfterLanding);
}

void ItemLevelQuest::scheduleStep(float seconds) {
  runAfterDelay(this, engine::CallFunc::create([this] { countPendingIntoQuest(); }), seconds);
}

void ItemLevelQuest::showProgress(int current, int target) {
  if (progressLabel_) progressLabel_->setString(std::to_string(current) + "/" + std::to_string(target));
  // The percentage is cut to a whole number, so 100 of 150 shows as 66. The test keeps a target of
  // 0 out of the division.
  if (bar_ && target > 0)
    bar_->setPercent(
        static_cast<float>(static_cast<int>(static_cast<float>(current) / static_cast<float>(target) * 100.0f)));
}

void ItemLevelQuest::closeTipLater() {
  runAfterDelay(this, engine::CallFunc::create([this] { hideBubbleTip(); }), kTipCloseAfterOvershoot);
}

// Shows one step per call and schedules the next call itself, until the steps run out.
void ItemLevelQuest::countPendingIntoQuest() {
  // Everything was stored at the win; the steps only show it.
  Counting* counting = winCounting().get();
  // A win whose last step is a plain Count ends here, on the call after that step. A Done step at
  // the end closes the counting itself, further down.
  if (!counting || !shown_ || counting->shown >= counting->steps.size()) {
    endCounting();
    closeTipLater();
    return;
  }
  // A copy, so the step does not depend on the counting, which endCounting() frees.
  const CountStep step = counting->steps[counting->shown++];
  const auto nextQuest = [this, &step] {
    shown_ = step.next;
    if (rewardHolder_) rewardHolder_->removeChildByName(kRewardIconName);
    refresh();
  };
  switch (step.kind) {
    case CountStep::Kind::Count:
      shown_->current = step.current;
      showProgress(step.current, shown_->target);
      scheduleStep(kStepSeconds);
      return;
    case CountStep::Kind::Skip:
      // This quest and the next one too are finished: this one is done at once.
      shown_->current = step.current;
      refresh();
      // The reward is only added here; the Done step that follows shows the popup with everything
      // gathered so far.
      addRewardToPopup(step.item, step.count);
      nextQuest();
      scheduleStep(kSkipStepSeconds);
      return;
    case CountStep::Kind::Done:
      // Without a parent there is no popup, yet the replay goes on, as the reward was stored with
      // the win.
      if (LayerQuestReward* popup = addRewardToPopup(step.item, step.count)) popup->show();
      refresh();
      nextQuest();
      // Read before endCounting(), after which the counting pointer is no longer valid.
      if (counting->shown < counting->steps.size()) {
        scheduleStep(kStepSeconds);
      } else {
        endCounting();
        closeTipLater();
      }
      return;
  }
}

void ItemLevelQuest::endCounting() {
  if (!replaying_) return;
  replaying_ = false;
  // Coins that no popup took over are released to the counters here, when their hold is destroyed.
  winCounting().reset();
  // Cleared before refresh(), so the panel returns to the stored quest.
  shown_.reset();
  refresh();
}

LayerQuestReward* ItemLevelQuest::addRewardToPopup(GameItem item, int count) {
  engine::Node* parent = getParent();
  if (!parent) return nullptr;
  const std::string name = getNameById(kSlotRewardPopup);
  // Looked up by name, so several rewards of one win land in the same popup.
  auto* popup = parent->getChildByName<LayerQuestReward>(name);
  if (!popup) {
    popup = LayerQuestReward::create();
    if (!popup) return nullptr;
    parent->addChild(popup, kRewardPopupZ, name);
  }
  // The reward starts from its place in the tip, or from the holder if the layout has no such
  // place.
  engine::Node* from = rewardHolder_ ? rewardHolder_.get() : holder_.get();
  const engine::Vec2 at = from ? from->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
  ENGINE_LOG_INFO("level quest: reward %d x %d into the reward popup", item, count);
  popup->addStoredRewardItem(item, count, at);
  Counting* counting = winCounting().get();
  // The first coin reward takes the hold for all of them: rewards of 2000 and 4000 pass over as
  // one hold of 6000, and the later one finds the pointer empty.
  if (item == ItemStore::kCoins && counting && counting->coins) popup->holdStoredCoins(std::move(counting->coins));
  return popup;
}

void ItemLevelQuest::refresh() {
  // While the win's counting shows, the panel shows the quest of that step.
  ShownQuest quest = shown_ ? *shown_ : storedQuest();
  if (quest.target == 0) return;
  long long left = static_cast<long long>(quest.endTime) - getNowSecs();
  // Not done during a replay: the steps carry their own quests, and starting a new one here would
  // change the stored quest behind them.
  if (!shown_ && (left < 0 || left > kDueAhead)) {
    startNextQuest();
    quest = storedQuest();
    left = static_cast<long long>(quest.endTime) - getNowSecs();
  }
  const int kind = quest.kind;
  // Each colour has its own title text, 119 to 122 in the order of the kinds.
  if (titleLabel_ && validKind(kind)) setLocalizedTextLines(titleLabel_.get(), kTitleTextBase + kind, kTitleLines);
  showProgress(quest.current, quest.target);
  if (countdownLabel_) countdownLabel_->setString(formatCountdown(static_cast<int>(left)));
  const std::string picture = iconPathOfKind(kind);
  for (const engine::RefPtr<engine::Node>& node : pictures_) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node.get());
    if (!sprite || picture.empty()) continue;
    sprite->setSpriteFrame(picture);
    sprite->setScale(kPictureScale);
  }
  // Runs every second, so the icon is kept while it hangs there; whoever changes the quest removes
  // it first.
  if (rewardHolder_ && !rewardHolder_->getChildByName(kRewardIconName)) {
    if (engine::Node* icon = ItemStore::createItemIcon(quest.item, quest.count, kRewardIconYOffset, true)) {
      icon->setScale(kRewardIconScale);
      rewardHolder_->addChild(icon, 0, kRewardIconName);
    }
  }
}

// Keeps the countdown moving and replaces a quest whose time has run out while the panel is open.
void ItemLevelQuest::onSecondTick(float) { refresh(); }

void ItemLevelQuest::showBubbleTip() {
  if (timeline_) timeline_->play(kTipOpenFrom, kTipOpenTo, false);
  tipOpen_ = true;
  if (!tip_) return;
  // Stops the timer of an earlier opening, which would close this one too soon.
  tip_->stopAllActions();
  tip_->runAction(engine::Sequence::create(engine::DelayTime::create(kTipShownSeconds),
                                           engine::CallFunc::create([this] { hideBubbleTip(); })));
}

void ItemLevelQuest::hideBubbleTip() {
  // Closing can be asked for by a press and by a timer; the flag lets the closing frames play once
  // for each opening.
  if (!tipOpen_) return;
  if (timeline_) timeline_->play(kTipCloseFrom, kTipCloseTo, false);
  tipOpen_ = false;
}

void ItemLevelQuest::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kTouchSound, false);
  if (tipOpen_) {
    // The automatic close is waiting on the tip node and is no longer needed.
    if (tip_) tip_->stopAllActions();
    hideBubbleTip();
  } else {
    showBubbleTip();
  }
}
