// The daily level quest's keys, targets and rewards, and its panel on the home
// scene: the bubbles' fly-in, the counting in, the reward and the tip.
#include "game/home/item_level_quest.h"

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
#include "game/home/item_store.h"
#include "game/level/level_store.h"
#include "game/play/layer_quest_reward.h"

namespace {

constexpr const char* kTypeKey = "quest_type";
constexpr const char* kCurrentKey = "quest_current_count";
constexpr const char* kTargetKey = "quest_finish_count";
constexpr const char* kNextTargetKey = "quest_next_finish_count";
constexpr const char* kEndTimeKey = "quest_end_time";
constexpr const char* kRewardItemKey = "quest_reward_item";
constexpr const char* kRewardCountKey = "quest_reward_item_count";
// The bubbles won in levels and not counted into the quest yet.
constexpr const char* kPendingKey = "quest_pending_count";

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

engine::ui::Text* textOf(engine::Node* node) { return node ? node->getChildByName<engine::ui::Text>(kTextChild) : nullptr; }

bool validKind(int kind) { return kind >= 0 && kind < kKinds; }

}  // namespace

int ItemLevelQuest::pendingCount = 0;
bool ItemLevelQuest::rewardPending = false;

const engine::Vec2 ItemLevelQuest::kBubbleStart(120, 43);
const engine::Vec2 ItemLevelQuest::kBubbleEnd(0, 20);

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
  if (bound_ == this) bound_ = nullptr;
  if (button_) button_->addTouchEventListener(nullptr);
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

std::string ItemLevelQuest::getTargetIconPath() {
  const BubbleColors colour = getTargetColor();
  if (colour == BubbleColors::None) return {};
  const char* path = Bubble::getBubbleSpritePath(colour);
  return path ? path : "";
}

int ItemLevelQuest::getCurrentCount() { return getIntSetting(kCurrentKey, 0); }
void ItemLevelQuest::setCurrentCount(int count) { setIntSetting(kCurrentKey, count); }

int ItemLevelQuest::getTarget() {
  const int target = getIntSetting(kTargetKey, 0);
  if (target < 1) return 0;
  // A quest of an unknown colour is no quest: a new one replaces it.
  if (!validKind(getType())) return 0;
  return target;
}
void ItemLevelQuest::setTarget(int target) { setIntSetting(kTargetKey, target); }

int ItemLevelQuest::getEndTime() { return getIntSetting(kEndTimeKey, 0); }

GameItem ItemLevelQuest::getRewardItem() {
  const int item = getIntSetting(kRewardItemKey, 0);
  return item < 0 ? kDefaultRewardItem : item;
}

int ItemLevelQuest::getRewardCount() {
  const int count = getIntSetting(kRewardCountKey, 0);
  return count < 1 ? kDefaultRewardCount : count;
}

bool ItemLevelQuest::isDue() {
  // A stored quest of no colour or no target is no quest: a new one is due.
  if (!validKind(getType()) || getIntSetting(kTargetKey, 0) < 1) return true;
  const long long left = static_cast<long long>(getEndTime()) - getNowSecs();
  return left <= 0 || left >= kDueAhead;
}

int ItemLevelQuest::getNextTarget(bool reset) {
  // A generator of its own: reseeding the shared one would replay every other user's draws.
  const auto seed = static_cast<std::uint32_t>(
      static_cast<std::uint64_t>(engine::Clock::processorSeconds() * kProcessorTicksPerSecond));
  std::mt19937 generator(seed);
  // Draws in the range of rand(): 0 .. 2^31 - 1.
  const auto draw = [&generator] { return static_cast<int>(generator() & static_cast<std::uint32_t>(engine::kRandMax)); };
  int next = getIntSetting(kNextTargetKey, 0);
  if (next == 0) {
    const int target = getTarget();
    if (isDue()) {
      next = target == 0 ? kFirstTarget : ((draw() & 1) != 0 ? kDueTargetHigh : kDueTargetLow);
    } else if (target > 100) {
      const int r = draw() % 100;
      const int s = draw();
      next = r > 64 ? 200 + 100 * (s % 5) : 100 + 50 * (s % 3);
    } else {
      next = target + kTargetStep;
    }
    setIntSetting(kNextTargetKey, next);
  }
  if (reset) setIntSetting(kNextTargetKey, 0);
  return next;
}

int ItemLevelQuest::rewardRowFor(int target, std::int64_t now) {
  const auto positive = [now](int modulo) { return static_cast<int>(((now % modulo) + modulo) % modulo); };
  if (target > 300) return 10 + positive(4);
  if (target > 200) return 7 + positive(3);
  return positive(7);
}

void ItemLevelQuest::startNextQuest() {
  const std::int32_t now = getNowSecs();
  if (isDue()) {
    const int extraHours = engine::Random::next() % kExtraHours;
    setIntSetting(kEndTimeKey, now + kQuestSeconds + kExtraHourSeconds * extraHours);
    const int kind = getType() == -1 ? kFirstKind : engine::Random::next() % kKinds;
    setIntSetting(kTypeKey, kind);
  }
  const int target = getNextTarget(true);
  setTarget(target);
  const Reward& reward = kRewardTable[static_cast<std::size_t>(rewardRowFor(target, now))];
  setIntSetting(kRewardItemKey, reward.item);
  setIntSetting(kRewardCountKey, reward.count);
  setCurrentCount(0);
  if (bound_ && bound_->rewardHolder_) bound_->rewardHolder_->removeChildByName(kRewardIconName);
  ENGINE_LOG_INFO("level quest: kind %d, target %d, reward %d x %d", getType(), target, reward.item, reward.count);
}

void ItemLevelQuest::storePendingCount() {
  if (getIntSetting(kPendingKey, 0) != pendingCount) setIntSetting(kPendingKey, pendingCount);
}

void ItemLevelQuest::loadPendingCount() { pendingCount = getIntSetting(kPendingKey, 0); }

bool ItemLevelQuest::addCollected(BubbleColors colour, int n) {
  if (colour == BubbleColors::None || colour != getTargetColor() || !shouldAutoShow()) return false;
  pendingCount += n;
  return true;
}

// --- The panel --------------------------------------------------------------

void ItemLevelQuest::bindNode(engine::Node* holder, engine::Node* parent) {
  holder_ = holder;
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

  if (gainLabel_) {
    gainLabel_->setString(std::to_string(pendingCount));
    gainLabel_->setVisible(false);
  }
  if (getTarget() == 0) startNextQuest();
  refresh();
  schedule(&ItemLevelQuest::onSecondTick, 1.0f);

  rewardPending = false;
  if (pendingCount <= 0) return;
  rewardPending = getCurrentCount() + pendingCount >= getTarget() && shouldAutoShow();
  ENGINE_LOG_INFO("level quest: %d bubbles to count in at %d/%d%s", pendingCount, getCurrentCount(), getTarget(),
                  rewardPending ? ", the reward is due" : "");
  showGain();
  for (int i = 0; i < kFlyingBubbles; ++i) flyBubble(i);
}

void ItemLevelQuest::showGain() {
  engine::ui::Text* label = gainLabel_.get();
  if (!label) return;
  label->setString("+" + std::to_string(pendingCount));
  label->runAction(engine::Sequence::create(
      {engine::DelayTime::create(kGainDelay), engine::Show::create(),
       engine::Spawn::create(engine::EaseCubicOut::create(engine::MoveBy::create(kGainSeconds, engine::Vec2(0, kGainRise))),
                             engine::Sequence::create(engine::DelayTime::create(kGainSeconds - kGainFade),
                                                      engine::FadeOut::create(kGainFade))),
       engine::Hide::create()}));
}

void ItemLevelQuest::flyBubble(int i) {
  if (!holder_) return;
  const float delay = static_cast<float>(kFlyingBubbles - i) * kBubbleStagger;
  engine::Sprite* bubble = engine::Sprite::createWithSpriteFrameName(getTargetIconPath());
  if (!bubble) {
    // Without its picture the bubble still lands on time, so the counting starts and the reward is paid.
    runAfterDelay(this, engine::CallFunc::create([this, i] { bubbleArrived(i); }), delay + kBubbleFlightSeconds);
    return;
  }
  bubble->setVisible(false);
  bubble->setPosition(kBubbleStart);
  bubble->setOpacity(static_cast<std::uint8_t>(kBubbleFirstOpacity + kBubbleOpacityStep * i));
  bubble->setScale(kBubbleScale);
  holder_->addChild(bubble);
  engine::BezierConfig curve;
  curve.controlPoint1 = getCurveControlPointRight(kBubbleStart, kBubbleEnd, kCurveBend, kCurveFirst);
  curve.controlPoint2 = getCurveControlPointRight(kBubbleStart, kBubbleEnd, kCurveBend, kCurveSecond);
  curve.endPosition = kBubbleEnd;
  bubble->runAction(engine::Sequence::create(
      {engine::DelayTime::create(delay), engine::Show::create(),
       engine::BezierTo::create(kBubbleFlightSeconds, curve), engine::CallFunc::create([this, i] { bubbleArrived(i); }),
       engine::RemoveSelf::create()}));
}

void ItemLevelQuest::bubbleArrived(int i) {
  playSound(kArrivalSound, false);
  playLayoutEffectOnce(holder_.get(), getNameById(kSlotHitEffect), kBubbleEnd, kHitFrames);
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
  if (bar_ && target > 0)
    bar_->setPercent(static_cast<float>(static_cast<int>(static_cast<float>(current) / static_cast<float>(target) * 100.0f)));
}

void ItemLevelQuest::closeTipLater() {
  runAfterDelay(this, engine::CallFunc::create([this] { hideBubbleTip(); }), kTipCloseAfterOvershoot);
}

void ItemLevelQuest::countPendingIntoQuest() {
  const int current = getCurrentCount();
  const int target = getTarget();
  const bool done = target > 0 && current >= target;
  // Nothing left (or a negative rest, carried into the next level): the tip closes a while later.
  // A step with nothing pending would count in a bubble that was never collected; a
  // quest that has reached its target still pays.
  if (pendingCount <= 0 && !done) {
    closeTipLater();
    return;
  }
  const int next = getNextTarget(false);
  if (pendingCount > 0 && target + next < current + pendingCount) {
    // This quest and the next one too are finished: this one is done at once,
    // its reward stored with the next quest and the bubbles it took.
    engine::KeyValueStore::getInstance()->transaction([&] {
      pendingCount = current + pendingCount - target;
      setCurrentCount(target);
      refresh();
      if (!addRewardToPopup()) ItemStore::addItem(getRewardItem(), getRewardCount());
      startNextQuest();
      storePendingCount();
    });
    refresh();
    scheduleStep(kSkipStepSeconds);
    return;
  }
  if (!done) {
    const int step = target < 100 ? 1 : target / 100;
    const int m = current + step > target ? 1 : step;
    // The bubbles move from the stored pending count into the quest in one step.
    engine::KeyValueStore::getInstance()->transaction([&] {
      setCurrentCount(current + m);
      pendingCount -= m;
      storePendingCount();
    });
    showProgress(current + m, target);
    scheduleStep(kStepSeconds);
    return;
  }
  // The quest is done: its reward is stored (and put into the popup) in the
  // store step that replaces it by the next quest.
  engine::KeyValueStore::getInstance()->transaction([&] {
    if (LayerQuestReward* popup = addRewardToPopup()) popup->show();
    else ItemStore::addItem(getRewardItem(), getRewardCount());
    refresh();
    startNextQuest();
  });
  refresh();
  if (pendingCount >= 1) scheduleStep(kStepSeconds);
  else closeTipLater();
}

LayerQuestReward* ItemLevelQuest::addRewardToPopup() {
  engine::Node* parent = getParent();
  if (!parent) return nullptr;
  const std::string name = getNameById(kSlotRewardPopup);
  auto* popup = parent->getChildByName<LayerQuestReward>(name);
  if (!popup) {
    popup = LayerQuestReward::create();
    if (!popup) return nullptr;
    parent->addChild(popup, kRewardPopupZ, name);
  }
  engine::Node* from = rewardHolder_ ? rewardHolder_.get() : holder_.get();
  const engine::Vec2 at = from ? from->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
  ENGINE_LOG_INFO("level quest: reward %d x %d into the reward popup", getRewardItem(), getRewardCount());
  popup->addRewardItem(getRewardItem(), getRewardCount(), at);
  return popup;
}

void ItemLevelQuest::refresh() {
  if (getTarget() == 0) return;
  long long left = static_cast<long long>(getEndTime()) - getNowSecs();
  if (left < 0 || left > kDueAhead) {
    startNextQuest();
    left = static_cast<long long>(getEndTime()) - getNowSecs();
  }
  const int kind = getType();
  if (titleLabel_ && validKind(kind)) setLocalizedTextLines(titleLabel_.get(), kTitleTextBase + kind, kTitleLines);
  const int current = getCurrentCount();
  const int target = getTarget();
  showProgress(current, target);
  if (countdownLabel_) countdownLabel_->setString(formatCountdown(static_cast<int>(left)));
  const std::string picture = getTargetIconPath();
  for (const engine::RefPtr<engine::Node>& node : pictures_) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node.get());
    if (!sprite || picture.empty()) continue;
    sprite->setSpriteFrame(picture);
    sprite->setScale(kPictureScale);
  }
  if (rewardHolder_ && !rewardHolder_->getChildByName(kRewardIconName)) {
    if (engine::Node* icon = ItemStore::createItemIcon(getRewardItem(), getRewardCount(), kRewardIconYOffset, true)) {
      icon->setScale(kRewardIconScale);
      rewardHolder_->addChild(icon, 0, kRewardIconName);
    }
  }
}

void ItemLevelQuest::onSecondTick(float) { refresh(); }

void ItemLevelQuest::showBubbleTip() {
  if (timeline_) timeline_->play(kTipOpenFrom, kTipOpenTo, false);
  tipOpen_ = true;
  if (!tip_) return;
  tip_->stopAllActions();
  tip_->runAction(engine::Sequence::create(engine::DelayTime::create(kTipShownSeconds),
                                           engine::CallFunc::create([this] { hideBubbleTip(); })));
}

void ItemLevelQuest::hideBubbleTip() {
  if (!tipOpen_) return;
  if (timeline_) timeline_->play(kTipCloseFrom, kTipCloseTo, false);
  tipOpen_ = false;
}

void ItemLevelQuest::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
  if (!showButtonPress(sender, type)) return;
  playSound(kTouchSound, false);
  if (tipOpen_) {
    if (tip_) tip_->stopAllActions();
    hideBubbleTip();
  } else {
    showBubbleTip();
  }
}
